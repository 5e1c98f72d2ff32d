/*
 * Tests the native file storage by putting a disk that fails on purpose between it and the real
 * file system. Each test gets a fresh temporary root, and what a faulty disk left behind is read
 * back through a storage on the ordinary one. The last test goes through the career functions, to
 * show that saving resumes once a damaged record is out of the way.
 */
#include "hosts/native/file_storage.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "state/saved_career.h"
#include "support/fixtures.h"

namespace boots {
namespace {

namespace fs = std::filesystem;

const std::string kOld = "the old career";
const std::string kNew = "the new career, which is longer";

// The folder lies two levels below the root and does not exist yet, so the first write has to
// create both levels.
class FileStorageTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern must be a modifiable string.
        std::string pattern = (fs::temp_directory_path() / "boots-storage-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        folder = root / "not" / "yet";
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    fs::path folder;
};

/// Writes a few bytes at a time and fails one call. Before every call it looks at what a crash would leave.
class FailingDisk final : public Disk {
public:
    FailingDisk(const fs::path& folder, int failingCall) : afterCrash(folder), callsLeft(failingCall) {}

    // The count goes below zero only once the chosen call is reached. From 2, the calls see 2, 1
    // and 0, and the third one fails.
    bool hasFailed() const { return callsLeft < 0; }

    int open(const fs::path& path, int flags) override { return fails() ? -1 : Disk::open(path, flags); }

    std::ptrdiff_t write(int descriptor, std::string_view bytes) override {
        flushed = false;
        // Short writes make the storage loop: the 31 bytes of kNew go out as 12, 12 and 7.
        return fails() ? -1 : Disk::write(descriptor, bytes.substr(0, 12));
    }

    bool sync(int descriptor) override { return flushed = !fails() && Disk::sync(descriptor); }
    // The descriptor is really closed before the failure is reported, so a failing run leaks none.
    bool close(int descriptor) override { return Disk::close(descriptor) && !fails(); }

    bool rename(const fs::path& from, const fs::path& to) override {
        // A write clears the flag and only a successful sync sets it, so the draft must be flushed
        // after its last write, before it takes the record's name.
        EXPECT_TRUE(flushed);
        return !fails() && Disk::rename(from, to);
    }

private:
    bool fails() {
        const std::optional<std::string> left = afterCrash.read("Save");
        EXPECT_TRUE(left == kOld || left == kNew) << left.value_or("nothing");
        return callsLeft-- == 0;
    }

    FileStorage afterCrash;
    int callsLeft;
    bool flushed = false;
};

/// Refuses every rename, with the reason given.
struct RefusingDisk final : Disk {
    explicit RefusingDisk(int reason) : reason(reason) {}
    bool rename(const fs::path&, const fs::path&) override {
        // The return value only says that the rename failed; the reason travels in errno.
        errno = reason;
        return false;
    }
    int reason;
};

}  // namespace

TEST_F(FileStorageTest, WhicheverStepFailsTheOldRecordOrTheNewIsLeft) {
    int refusals = 0;
    for (int failingCall = 0;; ++failingCall) {
        // Puts the old record back, since the run before may have replaced it.
        ASSERT_TRUE(FileStorage(folder).write("Save", kOld));
        FailingDisk disk(folder, failingCall);
        const bool written = FileStorage(folder, disk).write("Save", kNew);

        EXPECT_EQ(FileStorage(folder).read("Save"), written ? kNew : kOld) << failingCall;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "a draft was left behind";
        refusals += written ? 0 : 1;
        // Calls 0 to 6 each fail in their turn; with 7 no call is left to fail, and the loop ends.
        if (!disk.hasFailed()) break;
    }
    EXPECT_EQ(refusals, 7) << "open, three writes, sync, close and rename";
}

TEST_F(FileStorageTest, TellsAMissingRecordFromOneThatCannotBeRead) {
    FileStorage storage(folder);
    EXPECT_EQ(storage.read("Save"), std::nullopt);
    // A folder in the record's place exists but has no text to read, which gives an empty string
    // instead of nullopt.
    fs::create_directories(folder / "Save.json");
    EXPECT_EQ(storage.read("Save"), "");
}

TEST_F(FileStorageTest, ReportsAFolderThatCannotBeMade) {
    std::ofstream(root / "not") << "a file in the way";
    EXPECT_FALSE(FileStorage(folder).write("Save", kNew));
}

TEST_F(FileStorageTest, ARecordSetAsideIsNeverOverwritten) {
    FileStorage storage(folder);
    for (const std::string& text : {kOld, kNew}) {
        ASSERT_TRUE(storage.write("Save", text));
        ASSERT_EQ(storage.setAside("Save"), SetAside::Kept);
    }
    EXPECT_EQ(storage.read("Save"), std::nullopt);
    EXPECT_EQ(storage.read("Save.damaged-1"), kOld);
    EXPECT_EQ(storage.read("Save.damaged-2"), kNew);
}

TEST_F(FileStorageTest, ARecordThatCannotBeSetAsideSaysWhyAndStays) {
    for (const auto& [reason, outcome] : {std::pair{ENOSPC, SetAside::NoRoom},
                                          {EDQUOT, SetAside::NoRoom},
                                          {EACCES, SetAside::Refused},
                                          {EROFS, SetAside::Refused}}) {
        ASSERT_TRUE(FileStorage(folder).write("Save", kOld));
        RefusingDisk disk(reason);
        EXPECT_EQ(FileStorage(folder, disk).setAside("Save"), outcome) << reason;
        EXPECT_EQ(FileStorage(folder).read("Save"), kOld);
    }
}

TEST_F(FileStorageTest, ADamagedCareerMovedAwayByHandNoLongerStopsSaving) {
    // Either the record alone is moved away or the whole folder with it.
    for (const fs::path& movedAway : {folder / "Save.json", folder}) {
        Game game = careerAtHub(true);
        ASSERT_TRUE(FileStorage(folder).write("Save", kOld));
        RefusingDisk lockedFolder(EACCES);
        FileStorage locked(folder, lockedFolder);
        ASSERT_EQ(setAsideDamagedCareer(game, locked), SetAside::Refused);

        fs::rename(movedAway, root / "moved");
        FileStorage freed(folder);
        EXPECT_TRUE(saveGame(game, freed)) << movedAway;
        EXPECT_EQ(previewSavedCareer(game.database, freed).state, SaveState::Sound);
        EXPECT_EQ(freed.read("Save.damaged-1"), std::nullopt) << "nothing was there to keep";
        // Frees the name for the next round, where a folder could not be renamed onto the file
        // moved here.
        fs::remove_all(root / "moved");
    }
}

}  // namespace boots
