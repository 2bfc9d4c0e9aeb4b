/*
 * Answers questions about single code points, and one about a pair, without keeping state. Scripts
 * come from a sorted range table found by binary search, marks from ICU, and the other classes
 * from ranges written out in each test. CanBreakBetween combines the mark test, the CJK test and
 * two lists of exceptions. The script table and the class tests hold their ranges separately, so a
 * change to one does not reach the other.
 */
#include "ui/text/CharacterProperties.h"

#include <algorithm>
#include <iterator>

#include <unicode/uchar.h>

namespace platform::text {

namespace {

template <class Value>
struct Range {
    char32_t first;
    char32_t last;
    Value value;
};

// Looks a code point up in a table of disjoint ranges sorted by their first code point.
template <class Value, std::size_t N>
const Range<Value>* Find(const Range<Value> (&table)[N], char32_t cp) {
    // upper_bound gives the first range that starts after `cp`, so only the one before it can hold
    // `cp`. U+0042 lands on the range from 0x0061 and steps back to 0x0041-0x005A, a hit; U+005B
    // steps back to the same range but lies past its end, so the answer is null.
    const auto* it =
        std::upper_bound(std::begin(table), std::end(table), cp,
                         [](char32_t c, const Range<Value>& r) { return c < r.first; });
    if (it == std::begin(table)) return nullptr;
    --it;
    return cp <= it->last ? it : nullptr;
}

// Scripts that change how a run is shaped or which font draws it.
constexpr Range<const char*> kScripts[] = {
    {0x0041, 0x005A, "Latn"}, {0x0061, 0x007A, "Latn"}, {0x00AA, 0x00AA, "Latn"},
    {0x00BA, 0x00BA, "Latn"}, {0x00C0, 0x00D6, "Latn"}, {0x00D8, 0x00F6, "Latn"},
    {0x00F8, 0x024F, "Latn"}, {0x0250, 0x02AF, "Latn"}, {0x0370, 0x03FF, "Grek"},
    {0x0400, 0x052F, "Cyrl"}, {0x0590, 0x05FF, "Hebr"}, {0x0600, 0x06FF, "Arab"},
    {0x0750, 0x077F, "Arab"}, {0x08A0, 0x08FF, "Arab"}, {0x0E00, 0x0E7F, "Thai"},
    {0x1100, 0x11FF, "Hang"}, {0x1C80, 0x1C8F, "Cyrl"}, {0x1D00, 0x1DBF, "Latn"},
    {0x1E00, 0x1EFF, "Latn"}, {0x1F00, 0x1FFF, "Grek"}, {0x2C60, 0x2C7F, "Latn"},
    {0x2DE0, 0x2DFF, "Cyrl"}, {0x2E80, 0x2FDF, "Hani"}, {0x3005, 0x3005, "Hani"},
    {0x3007, 0x3007, "Hani"}, {0x3021, 0x3029, "Hani"}, {0x3038, 0x303B, "Hani"},
    {0x3041, 0x3096, "Hira"}, {0x309D, 0x309F, "Hira"}, {0x30A1, 0x30FA, "Kana"},
    {0x30FC, 0x30FF, "Kana"}, {0x3131, 0x318E, "Hang"}, {0x31F0, 0x31FF, "Kana"},
    {0x3400, 0x4DBF, "Hani"}, {0x4E00, 0x9FFF, "Hani"}, {0xA640, 0xA69F, "Cyrl"},
    {0xA720, 0xA7FF, "Latn"}, {0xA960, 0xA97F, "Hang"}, {0xAB30, 0xAB6F, "Latn"},
    {0xAC00, 0xD7AF, "Hang"}, {0xD7B0, 0xD7FF, "Hang"}, {0xF900, 0xFAFF, "Hani"},
    {0xFB00, 0xFB06, "Latn"}, {0xFB1D, 0xFB4F, "Hebr"}, {0xFB50, 0xFDFF, "Arab"},
    {0xFE70, 0xFEFE, "Arab"}, {0xFF21, 0xFF3A, "Latn"}, {0xFF41, 0xFF5A, "Latn"},
    {0xFF66, 0xFF9D, "Kana"}, {0xFFA0, 0xFFDC, "Hang"}, {0x20000, 0x3FFFF, "Hani"},
};

template <class Value, std::size_t N>
constexpr bool SortedAndDisjoint(const Range<Value> (&table)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i].first > table[i].last) return false;
        // Ranges may touch, as those meeting at 0x024F and 0x0250 do, but not share a code point.
        if (i > 0 && table[i - 1].last >= table[i].first) return false;
    }
    return true;
}

static_assert(SortedAndDisjoint(kScripts), "the script table must be sorted for its binary search");

// A linear search, so the lists below need no order.
bool InList(char32_t cp, std::u32string_view list) {
    return list.find(cp) != std::u32string_view::npos;
}

// Japanese and Chinese rules: these never begin a line...
constexpr std::u32string_view kNoBreakBefore =
    U"!%),.:;?]}\u00A2\u00B0\u00BB\u2019\u201D\u2030\u2032\u2033\u2103\u3001\u3002\u3005"
    U"\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301F\u3041\u3043\u3045\u3047\u3049"
    U"\u3063\u3083\u3085\u3087\u308E\u3095\u3096\u309B\u309C\u309D\u309E\u30A0\u30A1\u30A3"
    U"\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u30FB\u30FC\u30FD\u30FE"
    U"\u31F0\u31F1\u31F2\u31F3\u31F4\u31F5\u31F6\u31F7\u31F8\u31F9\u31FA\u31FB\u31FC\u31FD"
    U"\u31FE\u31FF\uFF01\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60\uFF61"
    U"\uFF63\uFF64\uFF67\uFF68\uFF69\uFF6A\uFF6B\uFF6C\uFF6D\uFF6E\uFF6F\uFF70";
// ...and these never end one.
constexpr std::u32string_view kNoBreakAfter =
    U"$([{\u00A3\u00A5\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018"
    U"\u301D\uFF04\uFF08\uFF3B\uFF5B\uFF5F\uFF62\uFFE1\uFFE5";

}  // namespace

const char* ScriptTagOf(char32_t cp) {
    const auto* r = Find(kScripts, cp);
    return r ? r->value : nullptr;
}

bool IsDefaultIgnorable(char32_t cp) {
    return cp == 0x00AD || cp == 0x034F || cp == 0x061C || (cp >= 0x180B && cp <= 0x180E) ||
           (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2060 && cp <= 0x206F) || (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF ||
           (cp >= 0xE0000 && cp <= 0xE0FFF);
}

bool IsMarkOrJoiner(char32_t cp) {
    // The joiners are format characters by category, not marks, so the mask misses them and they
    // are named here.
    return (U_GET_GC_MASK(static_cast<UChar32>(cp)) & U_GC_M_MASK) != 0 || cp == 0x200C ||
           cp == 0x200D;
}

// The no-break spaces U+00A0, U+2007 and U+202F are not included, since a line must not wrap at
// them; this is why the range from U+2000 is split around U+2007.
bool IsBreakingSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x3000 || cp == 0x200B ||
           (cp >= 0x2000 && cp <= 0x2006) || (cp >= 0x2008 && cp <= 0x200A) || cp == 0x205F;
}

// Wider than the kana in the script table: the middle dot U+30FB counts here but has no script
// tag.
bool IsKana(char32_t cp) {
    return (cp >= 0x3041 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF) ||
           (cp >= 0xFF66 && cp <= 0xFF9F);
}

bool IsHangul(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) ||
           (cp >= 0xA960 && cp <= 0xA97F) || (cp >= 0xAC00 && cp <= 0xD7FF) ||
           (cp >= 0xFFA0 && cp <= 0xFFDC);
}

// The ideographic space U+3000 is left out; IsBreakingSpace covers it. Full-width forms count, so
// a full-width Latin A is CJK here though its script tag is "Latn".
bool IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x2FDF) || (cp >= 0x3001 && cp <= 0x303F) || IsKana(cp) ||
           IsHangul(cp) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF01 && cp <= 0xFF60) ||
           (cp >= 0x20000 && cp <= 0x3FFFF);
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // A mark belongs to the character before it; a break here would tear the two apart.
    if (IsMarkOrJoiner(after)) return false;
    if (InList(after, kNoBreakBefore) || InList(before, kNoBreakAfter)) return false;
    // One CJK side is enough: U+6F22 and "a" may be parted in either order, "a" and "b" may not.
    // U+6F22 followed by U+3002 has already been refused by the list above.
    return IsCjk(before) || IsCjk(after);
}

}  // namespace platform::text
