// Reads the fields of one saved key (JSON the game wrote itself) strictly: each field must be
// there with the type the game writes and a value the game can reach. The first field that is
// not so makes the whole key damaged; problem() then names the key and the field.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/BigInteger.h"

class SavedFieldReader {
  public:
    using json = nlohmann::json;

    explicit SavedFieldReader(std::string key) : key_(std::move(key)) {}

    bool ok() const { return problem_.empty(); }
    // "LevelData [3] "_mlebelPrice": ..." for the first field that was wrong.
    const std::string& problem() const { return problem_; }
    void Fail(std::string_view where, std::string_view what);

    // Whole numbers within [min, max]. When `fallback` is given an absent field reads as it.
    std::optional<std::int64_t> Integer(const json& obj, std::string_view field,
                                        std::string_view where, std::int64_t min, std::int64_t max,
                                        std::optional<std::int64_t> fallback = std::nullopt);
    std::optional<int> Int(const json& obj, std::string_view field, std::string_view where, int min,
                           int max, std::optional<int> fallback = std::nullopt);
    // A finite number within [min, max].
    std::optional<float> Float(const json& obj, std::string_view field, std::string_view where,
                               float min, float max);
    std::optional<bool> Bool(const json& obj, std::string_view field, std::string_view where,
                             std::optional<bool> fallback = std::nullopt);
    // Text; `maxLength` guards against values no game could have written.
    std::optional<std::string> Text(const json& obj, std::string_view field, std::string_view where,
                                    std::size_t maxLength);
    // Text or null (null and absent read as empty).
    std::optional<std::string> TextOrNull(const json& obj, std::string_view field,
                                          std::string_view where, std::size_t maxLength);
    // A non-negative amount as decimal text, at most kMaxAmountDigits digits; `positive`
    // also refuses 0. `fallback` is used when the field is absent (and, with
    // `emptyIsFallback`, when it is the empty string).
    std::optional<platform::BigInteger> Amount(const json& obj, std::string_view field,
                                               std::string_view where, bool positive,
                                               std::optional<std::string_view> fallback = {},
                                               bool emptyIsFallback = false);
    // A member that must be an object.
    const json* Object(const json& obj, std::string_view field, std::string_view where);

    // Amounts grow without bound in principle, but no play reaches 1000 decimal digits (the
    // amount type holds at least 2240 bits, 675 digits); longer text is damage.
    static constexpr std::size_t kMaxAmountDigits = 1000;

  private:
    const json* Member(const json& obj, std::string_view field, std::string_view where,
                       bool required);
    std::string key_;
    std::string problem_;
};
