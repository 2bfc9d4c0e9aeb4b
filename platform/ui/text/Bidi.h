// Text direction for interface strings: the Unicode bidirectional algorithm (UAX #9) in full,
// from FriBidi, which passes every case of Unicode's conformance file (ICU 72 gets 31 of its
// override-and-isolate cases wrong, so it is used for case mapping only). Inside a right-to-left paragraph, Latin words and numbers keep their own order;
// explicit embeddings, overrides, isolates and bracket pairs are honoured. The layout resolves
// one paragraph at a time (it splits text at newlines itself) and reorders the runs of each
// line by their levels.
//
// Should FriBidi fail (it only can for want of memory) a paragraph reads left to right, at
// level 0.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::text {

enum class BaseDirection {
    FirstStrong,  // the paragraph's first strong letter decides; left to right without one
    LeftToRight,
    RightToLeft,
};

struct BidiParagraph {
    bool rtl = false;  // the paragraph's own level is odd
    std::vector<std::uint8_t>
        levels;  // per code point: even reads left to right, odd right to left
};

BidiParagraph ResolveBidiLevels(std::u32string_view paragraph,
                                BaseDirection base = BaseDirection::FirstStrong);

// For the levels of consecutive runs (or characters) on one line, in reading order: the order in
// which they are placed from left to right (rule L2).
std::vector<std::size_t> VisualOrder(const std::vector<std::uint8_t>& levels);

// Characters the algorithm takes out before resolving (rule X9): embedding and override
// controls and boundary neutrals. Their levels mean nothing; they are never drawn.
bool IsRemovedByBidi(char32_t cp);

}  // namespace platform::text
