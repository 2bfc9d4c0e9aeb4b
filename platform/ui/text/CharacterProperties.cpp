#include "ui/text/CharacterProperties.h"

#include <algorithm>
#include <iterator>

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
    const auto* it =
        std::upper_bound(std::begin(table), std::end(table), cp,
                         [](char32_t c, const Range<Value>& r) { return c < r.first; });
    if (it == std::begin(table)) return nullptr;
    --it;
    return cp <= it->last ? it : nullptr;
}

using B = BidiClass;

// Everything not listed here is a left-to-right letter.
constexpr Range<BidiClass> kBidi[] = {
    {0x0000, 0x0008, B::ON},   {0x0009, 0x0009, B::WS},  {0x000A, 0x001F, B::ON},
    {0x0020, 0x0020, B::WS},   {0x0021, 0x0022, B::ON},  {0x0023, 0x0025, B::ET},
    {0x0026, 0x002A, B::ON},   {0x002B, 0x002B, B::ES},  {0x002C, 0x002C, B::CS},
    {0x002D, 0x002D, B::ES},   {0x002E, 0x002F, B::CS},  {0x0030, 0x0039, B::EN},
    {0x003A, 0x003A, B::CS},   {0x003B, 0x0040, B::ON},  {0x005B, 0x0060, B::ON},
    {0x007B, 0x007E, B::ON},   {0x007F, 0x009F, B::ON},  {0x00A0, 0x00A0, B::CS},
    {0x00A1, 0x00A1, B::ON},   {0x00A2, 0x00A5, B::ET},  {0x00A6, 0x00A9, B::ON},
    {0x00AB, 0x00AC, B::ON},   {0x00AD, 0x00AD, B::NSM}, {0x00AE, 0x00AF, B::ON},
    {0x00B0, 0x00B1, B::ET},   {0x00B2, 0x00B3, B::EN},  {0x00B4, 0x00B4, B::ON},
    {0x00B6, 0x00B8, B::ON},   {0x00B9, 0x00B9, B::EN},  {0x00BB, 0x00BF, B::ON},
    {0x00D7, 0x00D7, B::ON},   {0x00F7, 0x00F7, B::ON},  {0x0300, 0x036F, B::NSM},
    {0x0483, 0x0489, B::NSM},  {0x0591, 0x05BD, B::NSM}, {0x05BE, 0x05BE, B::R},
    {0x05BF, 0x05BF, B::NSM},  {0x05C0, 0x05C0, B::R},   {0x05C1, 0x05C2, B::NSM},
    {0x05C3, 0x05C3, B::R},    {0x05C4, 0x05C5, B::NSM}, {0x05C6, 0x05C6, B::R},
    {0x05C7, 0x05C7, B::NSM},  {0x05C8, 0x05FF, B::R},   {0x0600, 0x0605, B::AN},
    {0x0606, 0x0607, B::ON},   {0x0608, 0x0608, B::AL},  {0x0609, 0x060A, B::ET},
    {0x060B, 0x060B, B::AL},   {0x060C, 0x060C, B::CS},  {0x060D, 0x060D, B::AL},
    {0x060E, 0x060F, B::ON},   {0x0610, 0x061A, B::NSM}, {0x061B, 0x064A, B::AL},
    {0x064B, 0x065F, B::NSM},  {0x0660, 0x0669, B::AN},  {0x066A, 0x066A, B::ET},
    {0x066B, 0x066C, B::AN},   {0x066D, 0x066F, B::AL},  {0x0670, 0x0670, B::NSM},
    {0x0671, 0x06D5, B::AL},   {0x06D6, 0x06DC, B::NSM}, {0x06DD, 0x06DD, B::AN},
    {0x06DE, 0x06DE, B::ON},   {0x06DF, 0x06E4, B::NSM}, {0x06E5, 0x06E6, B::AL},
    {0x06E7, 0x06E8, B::NSM},  {0x06E9, 0x06E9, B::ON},  {0x06EA, 0x06ED, B::NSM},
    {0x06EE, 0x06EF, B::AL},   {0x06F0, 0x06F9, B::EN},  {0x06FA, 0x07BF, B::AL},
    {0x07C0, 0x085F, B::R},    {0x0860, 0x08D2, B::AL},  {0x08D3, 0x08FF, B::NSM},
    {0x1AB0, 0x1AFF, B::NSM},  {0x1DC0, 0x1DFF, B::NSM}, {0x2000, 0x200A, B::WS},
    {0x200B, 0x200D, B::NSM},  {0x200E, 0x200E, B::L},   {0x200F, 0x200F, B::R},
    {0x2010, 0x2027, B::ON},   {0x2028, 0x2028, B::WS},  {0x2029, 0x202E, B::ON},
    {0x202F, 0x202F, B::CS},   {0x2030, 0x2034, B::ET},  {0x2035, 0x2043, B::ON},
    {0x2044, 0x2044, B::CS},   {0x2045, 0x205E, B::ON},  {0x205F, 0x205F, B::WS},
    {0x2060, 0x206F, B::NSM},  {0x2070, 0x2070, B::EN},  {0x2074, 0x2079, B::EN},
    {0x207A, 0x207B, B::ES},   {0x207C, 0x207E, B::ON},  {0x2080, 0x2089, B::EN},
    {0x208A, 0x208B, B::ES},   {0x208C, 0x208E, B::ON},  {0x20A0, 0x20CF, B::ET},
    {0x20D0, 0x20FF, B::NSM},  {0x2100, 0x2101, B::ON},  {0x2103, 0x2106, B::ON},
    {0x2108, 0x2109, B::ON},   {0x2114, 0x2114, B::ON},  {0x2116, 0x2118, B::ON},
    {0x211E, 0x2123, B::ON},   {0x2125, 0x2125, B::ON},  {0x2127, 0x2127, B::ON},
    {0x2129, 0x2129, B::ON},   {0x212E, 0x212E, B::ET},  {0x2140, 0x2144, B::ON},
    {0x214A, 0x214D, B::ON},   {0x2150, 0x215F, B::ON},  {0x2189, 0x2211, B::ON},
    {0x2212, 0x2212, B::ES},   {0x2213, 0x2213, B::ET},  {0x2214, 0x2335, B::ON},
    {0x237B, 0x2394, B::ON},   {0x2396, 0x2487, B::ON},  {0x2488, 0x249B, B::EN},
    {0x24EA, 0x26AB, B::ON},   {0x26AD, 0x27FF, B::ON},  {0x2900, 0x2BFF, B::ON},
    {0x2E00, 0x2E7F, B::ON},   {0x3000, 0x3000, B::WS},  {0x3001, 0x3004, B::ON},
    {0x3008, 0x3020, B::ON},   {0x302A, 0x302D, B::NSM}, {0x3030, 0x3030, B::ON},
    {0x303D, 0x303F, B::ON},   {0x3099, 0x309A, B::NSM}, {0x309B, 0x309C, B::ON},
    {0x30A0, 0x30A0, B::ON},   {0x30FB, 0x30FB, B::ON},  {0xFB1D, 0xFB1D, B::R},
    {0xFB1E, 0xFB1E, B::NSM},  {0xFB1F, 0xFB28, B::R},   {0xFB29, 0xFB29, B::ES},
    {0xFB2A, 0xFB4F, B::R},    {0xFB50, 0xFD3D, B::AL},  {0xFD3E, 0xFD3F, B::ON},
    {0xFD40, 0xFDFF, B::AL},   {0xFE00, 0xFE0F, B::NSM}, {0xFE10, 0xFE19, B::ON},
    {0xFE20, 0xFE2F, B::NSM},  {0xFE30, 0xFE4F, B::ON},  {0xFE50, 0xFE50, B::CS},
    {0xFE51, 0xFE51, B::ON},   {0xFE52, 0xFE52, B::CS},  {0xFE54, 0xFE54, B::ON},
    {0xFE55, 0xFE55, B::CS},   {0xFE56, 0xFE5E, B::ON},  {0xFE5F, 0xFE5F, B::ET},
    {0xFE60, 0xFE61, B::ON},   {0xFE62, 0xFE63, B::ES},  {0xFE64, 0xFE68, B::ON},
    {0xFE69, 0xFE6A, B::ET},   {0xFE6B, 0xFE6B, B::ON},  {0xFE70, 0xFEFE, B::AL},
    {0xFEFF, 0xFEFF, B::NSM},  {0xFF01, 0xFF02, B::ON},  {0xFF03, 0xFF05, B::ET},
    {0xFF06, 0xFF0A, B::ON},   {0xFF0B, 0xFF0B, B::ES},  {0xFF0C, 0xFF0C, B::CS},
    {0xFF0D, 0xFF0D, B::ES},   {0xFF0E, 0xFF0F, B::CS},  {0xFF10, 0xFF19, B::EN},
    {0xFF1A, 0xFF1A, B::CS},   {0xFF1B, 0xFF20, B::ON},  {0xFF3B, 0xFF40, B::ON},
    {0xFF5B, 0xFF65, B::ON},   {0xFFE0, 0xFFE1, B::ET},  {0xFFE2, 0xFFE4, B::ON},
    {0xFFE5, 0xFFE6, B::ET},   {0xFFE8, 0xFFEE, B::ON},  {0xFFF9, 0xFFFD, B::ON},
    {0x1F000, 0x1FAFF, B::ON},
};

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
        if (i > 0 && table[i - 1].last >= table[i].first) return false;
    }
    return true;
}

static_assert(SortedAndDisjoint(kBidi), "the bidi table must be sorted for its binary search");
static_assert(SortedAndDisjoint(kScripts), "the script table must be sorted for its binary search");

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

BidiClass BidiClassOf(char32_t cp) {
    const auto* r = Find(kBidi, cp);
    return r ? r->value : BidiClass::L;
}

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
    return BidiClassOf(cp) == BidiClass::NSM;
}

bool IsBreakingSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x3000 || cp == 0x200B ||
           (cp >= 0x2000 && cp <= 0x2006) || (cp >= 0x2008 && cp <= 0x200A) || cp == 0x205F;
}

bool IsKana(char32_t cp) {
    return (cp >= 0x3041 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF) ||
           (cp >= 0xFF66 && cp <= 0xFF9F);
}

bool IsHangul(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) ||
           (cp >= 0xA960 && cp <= 0xA97F) || (cp >= 0xAC00 && cp <= 0xD7FF) ||
           (cp >= 0xFFA0 && cp <= 0xFFDC);
}

bool IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x2FDF) || (cp >= 0x3001 && cp <= 0x303F) || IsKana(cp) ||
           IsHangul(cp) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF01 && cp <= 0xFF60) ||
           (cp >= 0x20000 && cp <= 0x3FFFF);
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsMarkOrJoiner(after)) return false;
    if (InList(after, kNoBreakBefore) || InList(before, kNoBreakAfter)) return false;
    return IsCjk(before) || IsCjk(after);
}

}  // namespace platform::text
