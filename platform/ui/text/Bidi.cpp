/*
 * FriBidi does the resolving: characters become bidi types, then bracket types, then levels, and
 * the end-of-line rule adjusts those levels in place. VisualOrder does not call it and works on
 * levels alone, so it can take one level per run or per character. IsRemovedByBidi tells which
 * characters have levels to be ignored.
 */
#include "ui/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace platform::text {

namespace {

FriBidiParType ParagraphType(BaseDirection base) {
    switch (base) {
        case BaseDirection::LeftToRight:
            return FRIBIDI_PAR_LTR;
        case BaseDirection::RightToLeft:
            return FRIBIDI_PAR_RTL;
        case BaseDirection::FirstStrong:
            break;
    }
    // Neutral: FriBidi looks for the first strong letter and falls back to left to right.
    return FRIBIDI_PAR_ON;
}

BidiParagraph LeftToRight(std::size_t n) {
    BidiParagraph p;
    p.levels.assign(n, 0);
    return p;
}

}  // namespace

BidiParagraph ResolveBidiLevels(std::u32string_view text, BaseDirection base) {
    const auto n = static_cast<FriBidiStrIndex>(text.size());
    BidiParagraph p;
    // There is no letter to decide, so only an explicit right-to-left base makes an empty
    // paragraph rtl.
    if (n == 0) {
        p.rtl = base == BaseDirection::RightToLeft;
        return p;
    }
    std::vector<FriBidiChar> chars(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    FriBidiParType direction = ParagraphType(base);
    // `direction` goes in as the request and comes back as the direction resolved, which the L1
    // step and `rtl` below rely on.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction,
                                            levels.data()) == 0)
        return LeftToRight(text.size());
    // Rule L1, for the paragraph as one line: trailing spaces and isolates, and tabs with the
    // spaces before them, take the paragraph's level. No map asked for, so nothing reorders.
    if (fribidi_reorder_line(0, types.data(), n, 0, direction, levels.data(), nullptr, nullptr) ==
        0)
        return LeftToRight(text.size());

    p.rtl = FRIBIDI_IS_RTL(direction);
    p.levels.assign(levels.begin(), levels.end());
    return p;
}

std::vector<std::size_t> VisualOrder(const std::vector<std::uint8_t>& levels) {
    std::vector<std::size_t> order(levels.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (levels.empty()) return order;

    const std::uint8_t highest = *std::max_element(levels.begin(), levels.end());
    // 255 stands for no odd level found; then nothing reads right to left and the reading order is
    // already the visual order.
    std::uint8_t lowestOdd = 255;
    for (std::uint8_t level : levels) {
        if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
    }
    if (lowestOdd == 255) return order;

    // L2: from the highest level down to the lowest odd one, reverse every stretch at that
    // level or above.
    for (int level = highest; level >= lowestOdd; --level) {
        // Levels are looked up through `order`, so each pass works on the result of the last. For
        // levels 1 2 2 1, the pass for level 2 turns 0 1 2 3 into 0 2 1 3, and the pass for level
        // 1 reverses the whole to 3 1 2 0.
        for (std::size_t i = 0; i < order.size();) {
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < order.size() && levels[order[j]] >= level)
                ++j;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    return order;
}

bool IsRemovedByBidi(char32_t cp) {
    switch (fribidi_get_bidi_type(static_cast<FriBidiChar>(cp))) {
        case FRIBIDI_TYPE_LRE:
        case FRIBIDI_TYPE_RLE:
        case FRIBIDI_TYPE_LRO:
        case FRIBIDI_TYPE_RLO:
        case FRIBIDI_TYPE_PDF:
        case FRIBIDI_TYPE_BN:
            // Isolate controls are not among these: rule X9 keeps them.
            return true;
        default:
            return false;
    }
}

}  // namespace platform::text
