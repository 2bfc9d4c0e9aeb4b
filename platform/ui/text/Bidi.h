// Text direction for interface strings: a simplified Unicode bidirectional algorithm.
//
// A paragraph whose first strong letter is Arabic or Hebrew reads right to left; inside it,
// Latin words and numbers keep their own left-to-right order, and the neutral characters
// between them (spaces, punctuation) follow their neighbours. This implements the weak and
// neutral type rules and the reordering of the Unicode algorithm (UAX #9) for one embedding
// level, which is all that interface strings need. Not handled: explicit embedding, override
// and isolate controls (they are treated as invisible), bracket pairs (rule N0) and the
// mirroring of brackets (the shaper mirrors characters inside right-to-left runs itself).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::text {

struct BidiParagraph {
    bool rtl = false;  // the first strong letter is right-to-left
    std::vector<std::uint8_t>
        levels;  // per code point: even reads left to right, odd right to left
};

BidiParagraph ResolveBidiLevels(std::u32string_view paragraph);

// For the levels of consecutive runs on one line (in reading order), the order in which the
// runs are placed from left to right.
std::vector<std::size_t> VisualOrder(const std::vector<std::uint8_t>& runLevels);

}  // namespace platform::text
