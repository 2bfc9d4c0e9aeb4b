// What the layout needs to know about a code point: its script, whether it is a mark, and
// where a line may break. The script table covers the scripts the engine is expected to show
// (Latin, Greek, Cyrillic, Arabic, Hebrew, Thai, Chinese, Japanese, Korean); marks come from
// ICU's character database.
#pragma once

namespace platform::text {

// ISO 15924 tag of the code point's script ("Latn", "Arab", "Hani", ...), or nullptr for
// characters shared by every script (digits, punctuation, spaces) and for combining marks.
const char* ScriptTagOf(char32_t cp);

// Characters a shaper shows as nothing (joiners, direction marks, variation selectors, the
// byte-order mark); they never need a glyph of their own.
bool IsDefaultIgnorable(char32_t cp);

// Combining marks (every general category M) and the zero-width joiners, which stay in the run of the character before them.
bool IsMarkOrJoiner(char32_t cp);

// A space where a line may wrap; the space itself is dropped at the wrap.
bool IsBreakingSpace(char32_t cp);

// Chinese characters, kana and Hangul: a line may break between any two of them.
bool IsCjk(char32_t cp);

// Kana and Hangul tell Japanese and Korean text apart from Chinese.
bool IsKana(char32_t cp);
bool IsHangul(char32_t cp);

// Whether a line may break between two neighbouring code points (ignoring spaces, which
// LineBreaker handles itself): between CJK characters, except before closing punctuation
// and small kana or after opening brackets.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace platform::text
