#pragma once

#include <map>
#include <vector>

#include "platform/storage.h"

namespace boots {

/// Storage that a test can look into, fill and break.
struct MemoryStorage final : Storage {
    std::map<std::string, std::string> records;
    std::vector<std::string> textsSetAside;
    bool full = false;  ///< every write fails
    int writes = 0;     ///< failed ones included

    std::optional<std::string> read(const std::string& record) override {
        const auto found = records.find(record);
        return found == records.end() ? std::nullopt : std::optional(found->second);
    }

    bool write(const std::string& record, const std::string& text) override {
        ++writes;
        if (!full) records[record] = text;
        return !full;
    }

    bool setAside(const std::string& record) override {
        auto entry = records.extract(record);
        if (entry) textsSetAside.push_back(std::move(entry.mapped()));
        return !entry.empty();
    }
};

}  // namespace boots
