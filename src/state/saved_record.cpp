/*
 * Holds one JSON object and moves single values between it and the caller's variables, in the
 * direction that `reading` sets. A SavedRecord finds or creates the value of a key and hands out a
 * SavedField, which is a pair of bare pointers to the record and that value. Failed checks end in
 * require(), which throws while reading but lets everything pass while writing, so a variable out
 * of range is still written.
 */
#include "state/saved_record.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/text.h"

namespace boots {
namespace {

using Json = nlohmann::ordered_json;

// Far beyond any record of ours, and far short of what would exhaust the stack, the screen or the patience.
constexpr int kDeepestNesting = 16;
constexpr int kMostKeys = 256;
constexpr std::size_t kLongestText = 512;  ///< bytes

bool isWithin(double number, Range range) {
    return number >= range.low && number <= range.high;
}

/// The parser itself refuses broken UTF-8 and numbers beyond a double.
Json parsed(std::string_view text) {
    // Counts over the whole document, nested objects included, so key 257 throws from inside the
    // parser. A syntax error does not throw: it yields a discarded value, which the constructor
    // refuses because it is no object.
    int keys = 0;
    const auto keepWithinBounds = [&keys](int depth, Json::parse_event_t event, Json&) {
        if (event == Json::parse_event_t::key) ++keys;
        if (depth > kDeepestNesting || keys > kMostKeys) throw DamagedRecord();
        return true;
    };
    return Json::parse(text, keepWithinBounds, /*allow_exceptions=*/false);
}

}  // namespace

std::int64_t SavedField::wholeNumber(std::int64_t current, Range range) const {
    if (!record->reading) {
        *value = current;
        return current;
    }
    double number = 0;
    real(number, range);
    // Refuses fractions: 3.0 passes as 3, 3.5 does not.
    record->require(number == std::trunc(number));
    return static_cast<std::int64_t>(number);
}

// When writing, the range test comes before the cast to an integer, which is undefined for a
// double too large for it.
void SavedField::real(double& variable, Range range) const {
    if (!record->reading) {
        // A whole value is written as one: 100, not 100.0.
        const bool isWhole = isWithin(variable, range) && variable == std::trunc(variable);
        *value = isWhole ? Json(static_cast<std::int64_t>(variable)) : Json(variable);
        return;
    }
    record->require(value->is_number() && isWithin(value->get<double>(), range));
    variable = value->get<double>();
}

void SavedField::boolean(bool& variable) const {
    if (!record->reading) *value = variable;
    record->require(value->is_boolean());
    variable = value->get<bool>();
}

void SavedField::text(std::string& variable) const {
    if (!record->reading) *value = variable;
    record->require(value->is_string() && value->get_ref<std::string&>().size() <= kLongestText);
    variable = record->reading ? composed(value->get_ref<std::string&>()) : value->get_ref<std::string&>();
}

int SavedField::listOfLength(std::size_t length, Range allowed) const {
    // Fills the list with nulls, so that operator[] finds an entry to overwrite at each index.
    if (!record->reading) *value = Json::array_t(length);
    record->require(value->is_array() && isWithin(static_cast<double>(value->size()), allowed));
    return static_cast<int>(value->size());
}

SavedField SavedField::list(int length, int optional) const {
    listOfLength(length, {static_cast<double>(length - optional), static_cast<double>(length)});
    return *this;
}

// A missing index throws the library's own exception, not DamagedRecord, so check the length
// first, as list() does.
SavedField SavedField::operator[](int index) const {
    return {*record, value->at(index)};
}

std::optional<SavedField> SavedField::ifPresent(int index) const {
    if (index < static_cast<int>(value->size())) return (*this)[index];
    record->lacking = true;
    return std::nullopt;
}

bool SavedField::isFilled(bool filled) const {
    if (!record->reading) *value = Json::array();
    record->require(value->is_array());
    return record->reading ? !value->empty() : filled;
}

SavedRecord::SavedRecord() : root(std::make_unique<Json>(Json::object())) {}

SavedRecord::SavedRecord(std::string_view text) : root(std::make_unique<Json>(parsed(text))), reading(true) {
    require(root->is_object());
}

// Defined here because the unique_ptr needs the complete JSON type, which the header only
// declares.
SavedRecord::~SavedRecord() = default;

bool SavedRecord::isEmpty() const {
    return root->empty();
}

// When writing, a new key is appended. The ordered object is a vector inside, so growing it can
// move the earlier values away from under their fields.
SavedField SavedRecord::operator[](const char* key) {
    require(root->contains(key));
    return {*this, (*root)[key]};
}

std::optional<SavedField> SavedRecord::ifPresent(const char* key) {
    if (!reading || root->contains(key)) return (*this)[key];
    lacking = true;
    return std::nullopt;
}

void SavedRecord::require(bool condition) const {
    if (reading && !condition) throw DamagedRecord();
}

std::string SavedRecord::text() const {
    return root->dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace boots
