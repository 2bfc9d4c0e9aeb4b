// UTF-8 <-> code points for the text engine. Text reaches us from data files and players, so a
// bad byte must never break a label: each ill-formed stretch becomes one U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace platform::text {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes UTF-8. Every maximal ill-formed subsequence (a stray continuation byte, a truncated
// sequence, an overlong form, a surrogate or a value above U+10FFFF) becomes one U+FFFD, the way
// the Unicode standard recommends, so the rest of the text still shows.
std::u32string DecodeUtf8(std::string_view bytes);

void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace platform::text
