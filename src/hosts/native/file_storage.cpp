/*
 * Keeps records as files that are replaced whole: the new text goes to a draft, is flushed, and is
 * then renamed over the old file, so a write that fails halfway leaves the old record as it was.
 * Reading tells a record that is absent from one that is there but cannot be read. The steps of a
 * write whose failure matters go through the Disk that was handed in.
 */
#include "hosts/native/file_storage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace boots {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = std::uintmax_t{16}
                                        << 20;  ///< bytes; a larger one is no record of ours

Disk& realDisk() {
    static Disk disk;
    return disk;
}

/// A link counts even when it leads nowhere.
bool isTaken(const fs::path& path) {
    std::error_code unknown;
    return fs::exists(fs::symlink_status(path, unknown));
}

}  // namespace

int Disk::open(const fs::path& path, int flags) {
    // The mode is narrowed by the process's umask, and O_CLOEXEC keeps the descriptor out of
    // programs started later.
    return ::open(path.c_str(), flags | O_CLOEXEC, 0666);
}

std::ptrdiff_t Disk::write(int descriptor, std::string_view bytes) {
    while (true) {
        const std::ptrdiff_t written = ::write(descriptor, bytes.data(), bytes.size());
        // A signal that arrives before any byte is written gives EINTR, and the write is simply
        // tried again; a short count goes back to the caller, who sends the rest.
        if (written >= 0 || errno != EINTR) return written;
    }
}

bool Disk::sync(int descriptor) {
    return ::fsync(descriptor) == 0;
}

bool Disk::close(int descriptor) {
    return ::close(descriptor) == 0;
}

bool Disk::rename(const fs::path& from, const fs::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

FileStorage::FileStorage(fs::path folder) : FileStorage(std::move(folder), realDisk()) {}

FileStorage::FileStorage(fs::path folder, Disk& disk) : folder(std::move(folder)), disk(disk) {}

std::optional<std::string> FileStorage::read(const std::string& record) {
    const fs::path file = fileOf(record);
    // Absent is nullopt, everything else that goes wrong below is an empty string. A link that
    // leads nowhere passes here, then fails in file_size and so reads as empty.
    if (!isTaken(file)) return std::nullopt;

    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    // Checked before the string is allocated; a file of exactly 16,777,216 bytes is still read.
    if (error || size > kLargestFile) return std::string();

    std::string text(size, '\0');
    std::ifstream in(file, std::ios::binary);
    // A file that has shrunk since its size was taken fails here, so half a record is never
    // returned.
    return in.read(text.data(), static_cast<std::streamsize>(size)) ? text : std::string();
}

bool FileStorage::write(const std::string& record, const std::string& text) {
    // Not looked at: without the folder, opening the draft fails and the write reports it.
    std::error_code shownByOpen;
    fs::create_directories(folder, shownByOpen);

    const fs::path file = fileOf(record);
    // In the record's own folder, since a rename cannot cross file systems: Save.json is drafted
    // as Save.json.tmp.
    const fs::path draft = fs::path(file) += ".tmp";
    if (!writeAndFlush(draft, text) || !disk.rename(draft, file)) {
        ::unlink(draft.c_str());
        return false;
    }
    flushFolder();
    return true;
}

SetAside FileStorage::setAside(const std::string& record) {
    for (int number = 1;; ++number) {
        const fs::path aside = fileOf(fmt::format("{}.damaged-{}", record, number));
        if (isTaken(aside)) continue;
        // A record that has gone, say moved away by hand, can no longer be saved over.
        if (disk.rename(fileOf(record), aside) || errno == ENOENT) return SetAside::Kept;
        // Still the errno of the rename above, so no other call may come between them.
        return errno == ENOSPC || errno == EDQUOT ? SetAside::NoRoom : SetAside::Refused;
    }
}

fs::path FileStorage::fileOf(const std::string& record) const {
    return folder / (record + ".json");
}

bool FileStorage::writeAndFlush(const fs::path& file, std::string_view text) {
    const int descriptor = disk.open(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (descriptor < 0) return false;
    while (!text.empty()) {
        const std::ptrdiff_t written = disk.write(descriptor, text);
        // Zero counts as a failure too, or the loop could go round for ever; the text left over
        // then makes the result false.
        if (written <= 0) break;
        text.remove_prefix(written);
    }
    const bool flushed = text.empty() && disk.sync(descriptor);
    // Close comes first in the condition so that it runs even when the flush has failed.
    return disk.close(descriptor) && flushed;
}

/// Makes the new name outlast a power cut. Not every file system can, and the record is whole either way.
void FileStorage::flushFolder() {
    const int descriptor = disk.open(folder, O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    disk.sync(descriptor);
    disk.close(descriptor);
}

}  // namespace boots
