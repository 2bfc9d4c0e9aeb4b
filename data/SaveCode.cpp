/*
 * Turns a map of saved keys into one line of text and back. Encode writes the keys as a flat JSON
 * object and takes both the base64 part and the checksum from that same payload. Decode works from
 * the outside in: blanks, prefix, format, checksum, JSON, then each key; the first step that fails
 * returns through Refuse. Neither side touches the settings store, so what happens to the values
 * is up to the caller.
 */
#include "data/SaveCode.h"

#include <cmath>
#include <cstdio>

#include "core/Base64.h"
#include "core/Crc32.h"
#include "core/OutsideJson.h"
#include "data/SavedJson.h"
#include "store/DatabaseAside.h"

namespace SaveCode {

namespace {

// Eight digits and the closing zero fill the nine bytes exactly. The padding keeps the length
// fixed, so 0x1a2b becomes "00001a2b"; Decode insists on eight characters.
std::string Hex8(std::uint32_t n) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", n);
    return buf;
}

// Starts from a fresh result, so keys Decode had already collected are dropped and `ok` stays
// false.
Decoded Refuse(std::string problem, Fault fault = Fault::Damaged) {
    Decoded d;
    d.fault = fault;
    d.problem = std::move(problem);
    return d;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string Encode(const platform::SettingsMap& values) {
    nlohmann::json keys = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (platform::IsDamagedAsideKey(key)) continue;
        // Decode tells text from numbers by the JSON type alone. Widening a float to double is
        // exact, so narrowing it again gives back the same float.
        if (const auto* text = std::get_if<std::string>(&value))
            keys[key] = *text;
        else
            keys[key] = static_cast<double>(std::get<float>(value));
    }
    const std::string payload = keys.dump();
    return std::string(kPrefix) + std::to_string(kFormat) + ":" + platform::Base64Encode(payload) +
           ":" + Hex8(platform::Crc32(payload));
}

Decoded Decode(std::string_view text) {
    // Measured on the raw text, blanks included, so an oversized input is refused before it is
    // copied.
    if (text.size() > kMaxCodeBytes)
        return Refuse("the text is " + std::to_string(text.size()) +
                      " bytes long, far longer than any save code");
    std::string code;
    code.reserve(text.size());
    for (char c : text)
        if (!IsBlank(c)) code += c;
    if (code.empty()) return Refuse("there is no save code: the text is empty", Fault::Empty);
    if (code.rfind(kPrefix, 0) != 0)
        return Refuse("this is not a save code of the game: it does not begin with \"" +
                          std::string(kPrefix) + "\"",
                      Fault::NotACode);

    // The prefix has 15 characters, so in "SCRAPLINE-SAVE-1:" this colon is at 16 and the version
    // is "1". Without a colon the whole rest is taken as the version; if that is a valid number,
    // the code is refused further down as cut short.
    const std::size_t versionEnd = code.find(':', kPrefix.size());
    const std::string version =
        code.substr(kPrefix.size(), versionEnd == std::string::npos ? std::string::npos
                                                                    : versionEnd - kPrefix.size());
    // Six digits allow at most 999999, so std::stoi can neither throw nor overflow.
    if (version.empty() || version.size() > 6 ||
        version.find_first_not_of("0123456789") != std::string::npos)
        return Refuse("the save code's format number is missing or damaged");
    const int format = std::stoi(version);
    // Comes before the checksum and contents are looked at, since a later format may lay them out
    // differently; the player is told to update instead of hearing of damage.
    if (format > kFormat)
        return Refuse("the save code was made by a newer version of the game (format " + version +
                          "); this version reads format " + std::to_string(kFormat) +
                          ". Update the game to import it",
                      Fault::Newer);
    if (format < 1) return Refuse("the save code's format number is damaged");

    // Base64 has no colon, so the last one must start the checksum. If it is also the first, the
    // checksum part is not there.
    const std::size_t sumStart = code.rfind(':');
    if (versionEnd == std::string::npos || sumStart == versionEnd)
        return Refuse("the save code is cut short: its checksum is missing");
    const std::string body = code.substr(versionEnd + 1, sumStart - versionEnd - 1);
    const std::string sum = code.substr(sumStart + 1);
    if (sum.size() != 8 || sum.find_first_not_of("0123456789abcdef") != std::string::npos)
        return Refuse("the save code's checksum is damaged or cut short");
    const auto payload = platform::Base64Decode(body);
    if (!payload)
        return Refuse(
            "the save code is damaged: it holds characters or a length no save code has (a "
            "character changed, lost or added?)");
    if (Hex8(platform::Crc32(*payload)) != sum)
        return Refuse(
            "the save code is damaged: its checksum does not match (a character changed, lost or "
            "added?)");

    // The keys are a flat object: one level of nesting at most.
    const platform::OutsideJson parsed =
        platform::ParseOutsideJson(*payload, {.maxBytes = kMaxCodeBytes, .maxDepth = 1});
    if (!parsed.value || !parsed.value->is_object())
        return Refuse("the save code's contents are not a saved game (" +
                      (parsed.value ? std::string("not a list of keys") : parsed.problem) + ")");
    const nlohmann::json& keys = *parsed.value;
    if (keys.size() > kMaxKeys)
        return Refuse("the save code holds " + std::to_string(keys.size()) +
                      " keys, far more than a saved game");
    Decoded d;
    for (const auto& [key, value] : keys.items()) {
        if (key.empty() || key.size() > kMaxKeyBytes)
            return Refuse("the save code holds a key of " + std::to_string(key.size()) +
                          " bytes, which no saved game has");
        if (value.is_string()) {
            const auto& s = value.get_ref<const std::string&>();
            if (s.size() > SavedJson::kMaxBytes)
                return Refuse("the save code's \"" + key + "\" is " + std::to_string(s.size()) +
                              " bytes long, far beyond any save");
            d.values.emplace(key, s);
        } else if (value.is_number()) {
            // Tested after narrowing: 1e39 is a finite double but lies beyond the range of a
            // float.
            const float number = static_cast<float>(value.get<double>());
            if (!std::isfinite(number))
                return Refuse("the save code's \"" + key + "\" is a number out of range");
            d.values.emplace(key, number);
        } else {
            return Refuse("the save code's \"" + key + "\" is neither text nor a number");
        }
    }
    d.ok = true;
    return d;
}

}  // namespace SaveCode
