#pragma once

#include <map>
#include <vector>

#include "platform/storage.h"

namespace boots {

/// Storage that a test can look into, fill and break.
struct MemoryStorage final : Storage {
    std::map<std::string, std::string> records;
    std::vector<std::string> textsSetAside;
    bool full = false;           ///< every write fails, and so does every setting aside
    bool noRoomForCopy = false;  ///< setting aside fails, though a write in place may not
    int writes = 0;              ///< failed ones included

    std::optional<std::string> read(const std::string& record) override {
        const auto found = records.find(record);
        return found == records.end() ? std::nullopt : std::optional(found->second);
    }

    bool write(const std::string& record, const std::string& text) override {
        ++writes;
        if (!full) records[record] = text;
        return !full;
    }

    SetAside setAside(const std::string& record) override {
        if (full || noRoomForCopy) return SetAside::NoRoom;
        auto entry = records.extract(record);
        if (entry) textsSetAside.push_back(std::move(entry.mapped()));
        return SetAside::Kept;
    }
};

}  // namespace boots
