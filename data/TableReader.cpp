/*
 * Turns JSON fields into typed optionals or pointers and collects a line of text for each failure
 * instead of stopping at the first. Apart from OptionalString, the field readers go through
 * Member, which reports a row that is no object or a field that is absent; they then check type
 * and range and report a wrong value themselves. One read therefore adds at most one problem.
 * Problems are only ever added, so a caller can read a whole table and ask ok() once at the end.
 */
#include "data/TableReader.h"

#include <cmath>
#include <limits>

#include "data/DecimalText.h"

namespace {

// A short picture of a wrong value for the message; lists and objects only by their kind.
std::string Shown(const nlohmann::json& value) {
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    // The replace handler is needed because dump throws on invalid UTF-8 by default, and a badly
    // encoded value should end up in the message rather than raise an exception.
    return DecimalText::Excerpt(
        value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

// Gives lines such as "Configs/WorldBallData [3]: is not an object". An empty `where` drops its
// space too, which suits a problem of the whole table.
void TableReader::Fail(std::string_view where, std::string_view what) {
    std::string line = resource_;
    if (!where.empty()) line += " " + std::string(where);
    line += ": " + std::string(what);
    problems_.push_back(std::move(line));
}

// The result points into `row`, so it is usable only while that document lives unchanged. A member
// holding null is found like any other; the caller's type check has to reject it.
const nlohmann::json* TableReader::Member(const json& row, std::string_view field,
                                          std::string_view where) {
    if (!row.is_object()) {
        Fail(where, "is not an object");
        return nullptr;
    }
    auto it = row.find(field);
    if (it == row.end()) {
        Fail(where, "\"" + std::string(field) + "\" is missing");
        return nullptr;
    }
    return &*it;
}

std::optional<float> TableReader::TextFloat(const json& row, std::string_view field,
                                            std::string_view where) {
    const json* v = Member(row, field, where);
    if (!v) return std::nullopt;
    std::optional<float> value;
    if (v->is_string()) {
        value = DecimalText::ParseFloat(v->get_ref<const std::string&>());
    } else if (v->is_number()) {
        double d = v->get<double>();
        // The range is tested as a double because casting a value outside float's range is
        // undefined. 1e39 is finite as a double but above the float maximum of about 3.4e38, so it
        // is reported.
        if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
            value = static_cast<float>(d);
    }
    if (!value) Fail(where, "\"" + std::string(field) + "\" is not a number: " + Shown(*v));
    return value;
}

// A JSON number has to be written as an integer: 5 is accepted, but 5.0 is a float to the parser
// and gets reported.
std::optional<int> TableReader::TextInt(const json& row, std::string_view field,
                                        std::string_view where) {
    const json* v = Member(row, field, where);
    if (!v) return std::nullopt;
    std::optional<int> value;
    if (v->is_string()) {
        value = DecimalText::ParseInt(v->get_ref<const std::string&>());
    } else if (v->is_number_integer()) {
        auto i = v->get<std::int64_t>();
        // Compared in 64 bits before narrowing, so 3000000000 is reported instead of being turned
        // into some other int.
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
            value = static_cast<int>(i);
    }
    if (!value) Fail(where, "\"" + std::string(field) + "\" is not a whole number: " + Shown(*v));
    return value;
}

// Stricter than TextFloat: a number in quotes is reported here.
std::optional<float> TableReader::NumberFloat(const json& row, std::string_view field,
                                              std::string_view where) {
    const json* v = Member(row, field, where);
    if (!v) return std::nullopt;
    if (v->is_number()) {
        double d = v->get<double>();
        if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
            return static_cast<float>(d);
    }
    Fail(where, "\"" + std::string(field) + "\" is not a JSON number: " + Shown(*v));
    return std::nullopt;
}

// Keeps the same limits as TextInt but reports a number in quotes.
std::optional<int> TableReader::NumberInt(const json& row, std::string_view field,
                                          std::string_view where) {
    const json* v = Member(row, field, where);
    if (!v) return std::nullopt;
    if (v->is_number_integer()) {
        auto i = v->get<std::int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
            return static_cast<int>(i);
    }
    Fail(where, "\"" + std::string(field) + "\" is not a whole JSON number: " + Shown(*v));
    return std::nullopt;
}

// Returns a copy, which may outlive the document. An empty string counts as text and passes.
std::optional<std::string> TableReader::String(const json& row, std::string_view field,
                                               std::string_view where) {
    const json* v = Member(row, field, where);
    if (!v) return std::nullopt;
    if (v->is_string()) return v->get<std::string>();
    Fail(where, "\"" + std::string(field) + "\" is not text: " + Shown(*v));
    return std::nullopt;
}

// Does not use Member, which would record an absent field as a problem. A row that is no object
// also gives nothing without a report, so the caller has to check the row itself, for instance
// with IsObjectRow.
std::optional<std::string> TableReader::OptionalString(const json& row, std::string_view field,
                                                       std::string_view where) {
    if (!row.is_object()) return std::nullopt;
    auto it = row.find(field);
    if (it == row.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    Fail(where, "\"" + std::string(field) + "\" is not text: " + Shown(*it));
    return std::nullopt;
}

// The pointer refers into `parent`. An empty list is accepted, so callers must be ready for no
// elements.
const nlohmann::json* TableReader::Array(const json& parent, std::string_view field,
                                         std::string_view where) {
    const json* v = Member(parent, field, where);
    if (!v) return nullptr;
    if (v->is_array()) return v;
    Fail(where, "\"" + std::string(field) + "\" is not a list");
    return nullptr;
}

const nlohmann::json* TableReader::Object(const json& parent, std::string_view field,
                                          std::string_view where) {
    const json* v = Member(parent, field, where);
    if (!v) return nullptr;
    if (v->is_object()) return v;
    Fail(where, "\"" + std::string(field) + "\" is not an object");
    return nullptr;
}

bool TableReader::IsObjectRow(const json& row, std::string_view where) {
    if (row.is_object()) return true;
    Fail(where, "is not an object");
    return false;
}
