#pragma once

#include <filesystem>
#include <string_view>

#include "platform/storage.h"

namespace boots {

/// The system calls that writing a record is made of, one by one, so that a test can fail each of them.
class Disk {
public:
    virtual ~Disk() = default;

    /// The descriptor, or -1. Each call that fails leaves the reason in errno.
    virtual int open(const std::filesystem::path& path, int flags);

    /// How many bytes went out, which may be fewer than asked, or -1.
    virtual std::ptrdiff_t write(int descriptor, std::string_view bytes);

    virtual bool sync(int descriptor);
    virtual bool close(int descriptor);
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

/// One file a record: "Save" is Save.json. The folder is made by the first write.
class FileStorage final : public Storage {
public:
    explicit FileStorage(std::filesystem::path folder);
    FileStorage(std::filesystem::path folder, Disk& disk);

    std::optional<std::string> read(const std::string& record) override;
    [[nodiscard]] bool write(const std::string& record, const std::string& text) override;

    /// Save.json becomes Save.damaged-1.json, or takes the next number that is free. One gone counts as kept.
    SetAside setAside(const std::string& record) override;

private:
    std::filesystem::path fileOf(const std::string& record) const;
    bool writeAndFlush(const std::filesystem::path& file, std::string_view text);
    void flushFolder();

    std::filesystem::path folder;
    Disk& disk;
};

}  // namespace boots
