#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A record that is described once and then either written or read: each call names a variable and what it
// may hold. Writing stores the variable; reading checks the stored value and puts it into the variable.
namespace boots {

/// Reading met something that the description does not allow.
class DamagedRecord : public std::runtime_error {
public:
    DamagedRecord() : std::runtime_error("damaged record") {}
};

/// Both ends are allowed.
struct Range {
    double low;
    double high;
};

class SavedRecord;

/// One value of a record.
class SavedField {
public:
    SavedField(SavedRecord& record, nlohmann::ordered_json& value) : record(&record), value(&value) {}

    /// A whole number, a flag kept as 0 or 1, or an enumerator.
    template <class T>
    void whole(T& variable, Range range) const {
        variable = static_cast<T>(wholeNumber(static_cast<std::int64_t>(variable), range));
    }

    void real(double& variable, Range range) const;
    void boolean(bool& variable) const;
    void text(std::string& variable) const;

    /// A list that is written with `length` entries and may be read with any `allowed` number, which is
    /// returned.
    int listOfLength(std::size_t length, Range allowed) const;

    /// This field, as a list of `length` entries, the last `optional` of which a record may lack.
    SavedField list(int length, int optional = 0) const;

    SavedField operator[](int index) const;
    std::optional<SavedField> ifPresent(int index) const;

    /// Whether there is something in a list that is either filled or empty; `filled` says so for writing.
    bool isFilled(bool filled) const;

private:
    std::int64_t wholeNumber(std::int64_t current, Range range) const;

    SavedRecord* record;
    nlohmann::ordered_json* value;
};

class SavedRecord {
public:
    /// An empty record, to be written.
    SavedRecord();

    /// A stored record, to be read. Throws DamagedRecord, as all reading does.
    explicit SavedRecord(std::string_view text);

    ~SavedRecord();

    bool isReading() const { return reading; }
    bool isEmpty() const;

    /// Whether reading has passed over something optional that was not there.
    bool lacksSomething() const { return lacking; }

    /// A field holds until the next key is asked for.
    SavedField operator[](const char* key);
    std::optional<SavedField> ifPresent(const char* key);

    /// Something that must be true of a record that is read.
    void require(bool condition) const;

    std::string text() const;

private:
    friend class SavedField;

    std::unique_ptr<nlohmann::ordered_json> root;
    bool reading = false;
    bool lacking = false;
};

}  // namespace boots
