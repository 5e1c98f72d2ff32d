#pragma once

#include <optional>
#include <string>

namespace boots {

/// How setting a damaged record aside went.
enum class SetAside {
    Kept,     ///< it is under a name of its own
    NoRoom,   ///< the storage is full, and a copy needs room for a second one
    Refused,  ///< the storage would not move it
};

/// The device's local storage: named records of text.
class Storage {
public:
    virtual ~Storage() = default;

    /// Nothing when there is no such record. One that is there but cannot be read gives empty text.
    virtual std::optional<std::string> read(const std::string& record) = 0;

    /// All or nothing: after a failure or a crash the record holds its old text or the new.
    [[nodiscard]] virtual bool write(const std::string& record, const std::string& text) = 0;

    /// Moves a damaged record to a name of its own, where nothing overwrites it.
    virtual SetAside setAside(const std::string& record) = 0;
};

}  // namespace boots
