/*
 * Reads typed fields out of parsed JSON and remembers the first thing that was wrong. Each reader
 * looks its field up through Member, checks type and then range or length, and returns an empty
 * result after calling Fail. The problem text is shared state: once it is set it is never cleared,
 * and an absent optional field then no longer yields its fallback. A caller can therefore read
 * several fields in a row and test ok() at the end, as long as it does not use an empty result
 * before that.
 */
#include "data/SavedFieldReader.h"

#include <cmath>

#include "data/DecimalText.h"

using platform::BigInteger;

namespace {

std::string Quoted(std::string_view field) {
    return "\"" + std::string(field) + "\"";
}

// A short picture of a wrong value for the message; lists and objects only by their kind.
std::string Shown(const nlohmann::json& value) {
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    // The strict default of dump() throws on text that is not valid UTF-8; replacing the bad bytes
    // lets a damaged value still be reported.
    return DecimalText::Excerpt(
        value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

// With key "LevelData", where "[3]" and what "is not an object" the problem reads "LevelData [3]:
// is not an object". An empty `where` leaves out the middle part.
void SavedFieldReader::Fail(std::string_view where, std::string_view what) {
    if (!problem_.empty()) return;  // the first problem tells what happened
    problem_ = key_;
    if (!where.empty()) problem_ += " " + std::string(where);
    problem_ += ": " + std::string(what);
}

// Null has two meanings: something was wrong and Fail was called, or an optional field is absent
// and nothing was recorded. Callers that pass `required` as false must ask ok() to tell them
// apart. The pointer leads into `obj` and is valid only while that value lives unchanged.
const nlohmann::json* SavedFieldReader::Member(const json& obj, std::string_view field,
                                               std::string_view where, bool required) {
    if (!obj.is_object()) {
        Fail(where, "is not an object");
        return nullptr;
    }
    auto it = obj.find(field);
    if (it == obj.end()) {
        if (required) Fail(where, Quoted(field) + " is missing");
        return nullptr;
    }
    return &*it;
}

std::optional<std::int64_t> SavedFieldReader::Integer(const json& obj, std::string_view field,
                                                      std::string_view where, std::int64_t min,
                                                      std::int64_t max,
                                                      std::optional<std::int64_t> fallback) {
    const json* v = Member(obj, field, where, !fallback);
    // ok() is needed because a fallback must not hide an `obj` that is not an object.
    if (!v) return ok() ? fallback : std::nullopt;
    // A number written with a fraction is refused even when it is whole, such as 3.0.
    if (!v->is_number_integer()) {
        Fail(where, Quoted(field) + " is not a whole number: " + Shown(*v));
        return std::nullopt;
    }
    // A value past the signed range is stored unsigned: out of range either way.
    if (v->is_number_unsigned() && v->get<std::uint64_t>() > static_cast<std::uint64_t>(max)) {
        Fail(where, Quoted(field) + " is out of range: " + Shown(*v));
        return std::nullopt;
    }
    // With a `max` of 0 or more, an unsigned value that gets here fits the signed type. Without
    // the test above, 18446744073709551615 would turn into -1 and pass where `min` is -1.
    std::int64_t value = v->get<std::int64_t>();
    if (value < min || value > max) {
        Fail(where, Quoted(field) + " is out of range (" + std::to_string(min) + " to " +
                        std::to_string(max) + "): " + Shown(*v));
        return std::nullopt;
    }
    return value;
}

std::optional<int> SavedFieldReader::Int(const json& obj, std::string_view field,
                                         std::string_view where, int min, int max,
                                         std::optional<int> fallback) {
    // The bounds are ints, so a value that passes them narrows back without loss.
    std::optional<std::int64_t> wide;
    if (fallback)
        wide = Integer(obj, field, where, min, max, static_cast<std::int64_t>(*fallback));
    else
        wide = Integer(obj, field, where, min, max);
    if (!wide) return std::nullopt;
    return static_cast<int>(*wide);
}

std::optional<float> SavedFieldReader::Float(const json& obj, std::string_view field,
                                             std::string_view where, float min, float max) {
    const json* v = Member(obj, field, where, true);
    if (!v) return std::nullopt;
    if (!v->is_number()) {
        Fail(where, Quoted(field) + " is not a number: " + Shown(*v));
        return std::nullopt;
    }
    double d = v->get<double>();
    // Compared as a double, before rounding: with a `max` of 1, 1.0000000001 is refused, though as
    // a float it would become exactly 1. NaN needs its own test, as both comparisons are false for
    // it.
    if (!std::isfinite(d) || d < min || d > max) {
        Fail(where, Quoted(field) + " is out of range: " + Shown(*v));
        return std::nullopt;
    }
    return static_cast<float>(d);
}

std::optional<bool> SavedFieldReader::Bool(const json& obj, std::string_view field,
                                           std::string_view where, std::optional<bool> fallback) {
    const json* v = Member(obj, field, where, !fallback);
    if (!v) return ok() ? fallback : std::nullopt;
    if (!v->is_boolean()) {
        Fail(where, Quoted(field) + " is not true or false: " + Shown(*v));
        return std::nullopt;
    }
    return v->get<bool>();
}

std::optional<std::string> SavedFieldReader::Text(const json& obj, std::string_view field,
                                                  std::string_view where, std::size_t maxLength) {
    const json* v = Member(obj, field, where, true);
    if (!v) return std::nullopt;
    if (!v->is_string()) {
        Fail(where, Quoted(field) + " is not text: " + Shown(*v));
        return std::nullopt;
    }
    const auto& text = v->get_ref<const std::string&>();
    // Counts bytes, so a letter outside ASCII takes up more than one.
    if (text.size() > maxLength) {
        Fail(where, Quoted(field) + " is too long: " + Shown(*v));
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> SavedFieldReader::TextOrNull(const json& obj, std::string_view field,
                                                        std::string_view where,
                                                        std::size_t maxLength) {
    const json* v = Member(obj, field, where, false);
    // Must come before the null test, or an earlier problem would be answered with an empty string
    // as if the field were absent.
    if (!ok()) return std::nullopt;
    if (!v || v->is_null()) return std::string();
    return Text(obj, field, where, maxLength);
}

std::optional<BigInteger> SavedFieldReader::Amount(const json& obj, std::string_view field,
                                                   std::string_view where, bool positive,
                                                   std::optional<std::string_view> fallback,
                                                   bool emptyIsFallback) {
    const json* v = Member(obj, field, where, !fallback);
    if (!ok()) return std::nullopt;
    std::string_view text;
    if (!v) {
        // The fallback is there: without one, the absent field was required, Member failed and the
        // line above returned.
        text = *fallback;
    } else if (!v->is_string()) {
        Fail(where, Quoted(field) + " is not an amount written as text: " + Shown(*v));
        return std::nullopt;
    } else {
        text = v->get_ref<const std::string&>();
        if (text.empty() && emptyIsFallback && fallback) text = *fallback;
    }
    // A fallback passes through the same checks as a saved amount, so a fallback of "0" is refused
    // when `positive` is set.
    if (!DecimalText::IsWholeNumber(text)) {
        Fail(where, Quoted(field) + " is not a whole non-negative amount: \"" +
                        DecimalText::Excerpt(text) + "\"");
        return std::nullopt;
    }
    // Limits the length before the parse, so its cost stays bounded: 1000 digits pass, 1001 do
    // not.
    if (text.size() > kMaxAmountDigits) {
        Fail(where, Quoted(field) + " has " + std::to_string(text.size()) +
                        " digits, more than any play can reach");
        return std::nullopt;
    }
    auto value = BigInteger::Parse(text);
    if (!value || (positive && value->IsZero())) {
        Fail(where, Quoted(field) + " must be above 0: \"" + DecimalText::Excerpt(text) + "\"");
        return std::nullopt;
    }
    return value;
}

// An empty object passes; its fields are for the caller to check. The result points into `obj`,
// not to a copy.
const nlohmann::json* SavedFieldReader::Object(const json& obj, std::string_view field,
                                               std::string_view where) {
    const json* v = Member(obj, field, where, true);
    if (!v) return nullptr;
    if (!v->is_object()) {
        Fail(where, Quoted(field) + " is not an object: " + Shown(*v));
        return nullptr;
    }
    return v;
}
