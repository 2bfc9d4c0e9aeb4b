#include "ui/text/Bidi.h"

#include <algorithm>

#include "ui/text/CharacterProperties.h"

namespace platform::text {

namespace {

using B = BidiClass;

bool IsStrong(BidiClass c) {
    return c == B::L || c == B::R || c == B::AL;
}
bool IsNeutral(BidiClass c) {
    return c == B::WS || c == B::ON;
}

// For the neutral rules, numbers count as right-to-left.
BidiClass DirectionForNeutrals(BidiClass c) {
    return c == B::L ? B::L : B::R;
}

}  // namespace

BidiParagraph ResolveBidiLevels(std::u32string_view text) {
    const std::size_t n = text.size();
    std::vector<BidiClass> t(n);
    for (std::size_t i = 0; i < n; ++i)
        t[i] = BidiClassOf(text[i]);

    BidiParagraph result;
    const auto firstStrong = std::find_if(t.begin(), t.end(), IsStrong);
    result.rtl = firstStrong != t.end() && *firstStrong != B::L;
    const BidiClass sos = result.rtl ? B::R : B::L;  // also the end-of-sequence type

    // W1: marks take the type of what precedes them.
    BidiClass previous = sos;
    for (auto& c : t) {
        if (c == B::NSM) c = previous;
        previous = c;
    }
    // W2: digits after an Arabic letter are Arabic numbers. W3: Arabic letters are then R.
    BidiClass lastStrong = sos;
    for (auto& c : t) {
        if (IsStrong(c)) {
            lastStrong = c;
        } else if (c == B::EN && lastStrong == B::AL) {
            c = B::AN;
        }
    }
    for (auto& c : t) {
        if (c == B::AL) c = B::R;
    }
    // W4: one separator between two numbers of the same kind joins them ("1,250", "3.5").
    for (std::size_t i = 1; i + 1 < n; ++i) {
        if (t[i] == B::ES && t[i - 1] == B::EN && t[i + 1] == B::EN) {
            t[i] = B::EN;
        } else if (t[i] == B::CS && t[i - 1] == t[i + 1] &&
                   (t[i - 1] == B::EN || t[i - 1] == B::AN)) {
            t[i] = t[i - 1];
        }
    }
    // W5: currency and percent signs stick to the digits beside them.
    for (std::size_t i = 0; i < n;) {
        if (t[i] != B::ET) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < n && t[j] == B::ET)
            ++j;
        if ((i > 0 && t[i - 1] == B::EN) || (j < n && t[j] == B::EN)) {
            std::fill(t.begin() + static_cast<std::ptrdiff_t>(i),
                      t.begin() + static_cast<std::ptrdiff_t>(j), B::EN);
        }
        i = j;
    }
    // W6: leftover separators are plain neutrals.
    for (auto& c : t) {
        if (c == B::ES || c == B::ET || c == B::CS) c = B::ON;
    }
    // W7: digits in left-to-right text are simply left-to-right.
    lastStrong = sos;
    for (auto& c : t) {
        if (c == B::L || c == B::R) {
            lastStrong = c;
        } else if (c == B::EN && lastStrong == B::L) {
            c = B::L;
        }
    }
    // N1, N2: a stretch of neutrals between two sides of one direction takes that direction;
    // otherwise the paragraph's.
    for (std::size_t i = 0; i < n;) {
        if (!IsNeutral(t[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < n && IsNeutral(t[j]))
            ++j;
        const BidiClass before = i > 0 ? DirectionForNeutrals(t[i - 1]) : sos;
        const BidiClass after = j < n ? DirectionForNeutrals(t[j]) : sos;
        const BidiClass resolved = before == after ? before : sos;
        std::fill(t.begin() + static_cast<std::ptrdiff_t>(i),
                  t.begin() + static_cast<std::ptrdiff_t>(j), resolved);
        i = j;
    }
    // I1, I2: levels from the resolved types.
    result.levels.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (result.rtl) {
            result.levels[i] = t[i] == B::R ? 1 : 2;
        } else {
            result.levels[i] = t[i] == B::L ? 0 : (t[i] == B::R ? 1 : 2);
        }
    }
    return result;
}

std::vector<std::size_t> VisualOrder(const std::vector<std::uint8_t>& runLevels) {
    std::vector<std::size_t> order(runLevels.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    if (runLevels.empty()) return order;

    const std::uint8_t highest = *std::max_element(runLevels.begin(), runLevels.end());
    std::uint8_t lowestOdd = 255;
    for (std::uint8_t level : runLevels) {
        if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
    }
    if (lowestOdd == 255) return order;

    // L2: from the highest level down to the lowest odd one, reverse every stretch of runs at
    // that level or above.
    for (int level = highest; level >= lowestOdd; --level) {
        for (std::size_t i = 0; i < order.size();) {
            if (runLevels[order[i]] < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < order.size() && runLevels[order[j]] >= level)
                ++j;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    return order;
}

}  // namespace platform::text
