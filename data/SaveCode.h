// The whole saved game as one line of text a player can copy, mail or keep:
//
//     SCRAPLINE-SAVE-1:<base64 of the saved keys as a JSON object>:<CRC-32, 8 hex digits>
//
// "1" is the code's format; a game reads the formats up to its own and refuses a newer one by
// name. The checksum covers the decoded keys, so a code with any character changed, dropped
// or added is refused. Blanks and line breaks are ignored wherever they are (mail and chat
// wrap long lines). Reading a code is bounded: its length, the number of keys, each key's
// length and each value's length have limits far above any save and far below what could
// cost memory or time.
//
// Only the form of the code is checked here; whether the game can load what it holds is
// SaveCheck's question.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "store/SettingValue.h"

namespace SaveCode {

inline constexpr int kFormat = 1;
inline constexpr std::string_view kPrefix = "SCRAPLINE-SAVE-";
inline constexpr std::size_t kMaxCodeBytes = 8 * 1024 * 1024;
inline constexpr std::size_t kMaxKeys = 512;
inline constexpr std::size_t kMaxKeyBytes = 256;

// The saved game as a code: every key of the store except those set aside as damaged.
std::string Encode(const platform::SettingsMap& values);

// What kind of wrong a refused code is, for a short message in the player's language.
enum class Fault { None, Empty, NotACode, Newer, Damaged, Unloadable, Unwritable };

struct Decoded {
    bool ok = false;
    Fault fault = Fault::None;
    platform::SettingsMap values;  // when ok
    std::string problem;           // when not: what is wrong, for the player
};
Decoded Decode(std::string_view text);

}  // namespace SaveCode
