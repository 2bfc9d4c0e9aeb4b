// Which way the interface reads. Where it reads right to left the whole interface mirrors, as
// the phone platforms' right-to-left layouts do: every rectangle's horizontal anchors, pivot and
// anchored position are read mirrored (an element 40 units from its parent's left edge sits 40
// units from the right edge), so rows put their icon on the right and a bar of tabs runs from
// the right; texts aligned to one side align to the other; horizontal fills grow from the other
// side; pictures marked directional (arrows, a pointing hand) are drawn flipped. Other pictures
// stay as they are, and so do the values templates and code set: the mirroring is applied where
// the layout is read, so code that moves an element keeps working in the reading direction
// (adding to x moves it towards the end of a line).
//
// A rectangle whose template says "mirror": false keeps itself and everything under it left to
// right (things that follow a point of the world, a number pad).
#pragma once

#include <cstdint>

namespace platform {

class LayoutDirection {
  public:
    static bool RightToLeft();
    // Lays every rectangle of every loaded scene out again when the direction changes.
    static void SetRightToLeft(bool rtl);
    // Changes whenever what a rectangle's mirroring depends on may have changed (the direction,
    // a rectangle moved to another parent): rectangles keep their answer until it does.
    static std::uint32_t Generation();
    static void Invalidate();
};

}  // namespace platform
