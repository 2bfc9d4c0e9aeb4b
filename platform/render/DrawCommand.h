// One drawing step of a frame as the display list keeps it: what is drawn, where, and the
// pixel boxes the compositor reasons with. Drawing a step is a pure function of the step and
// of the pixels under it, so a step that is the same as last frame's changes nothing where
// nothing under it changed.
#pragma once

#include <cstdint>

#include "core/Math.h"
#include "render/PixelBox.h"
#include "render/Rasterizer.h"

namespace platform {

class MipChain;

enum class DrawKind : std::uint8_t { Image, Radial, Fill, FillHole };

struct DrawCommand {
    DrawKind kind = DrawKind::Fill;
    bool clockwise = false;           // Radial
    const MipChain* image = nullptr;  // Image, Radial
    std::uint64_t imageId = 0;        // which pixels the picture holds (MipChain::id)
    Rect src;                         // Image, Radial: texels of level 0
    ScreenQuad quad;
    Color tint;
    float amount = 0;  // Radial: part of a full turn
    Vec2 centre;       // FillHole, screen pixels
    float radius = 0;  // FillHole
    PixelBox clip;

    // Derived when the step is added.
    PixelBox bounds;  // the pixels it may change
    PixelBox opaque;  // pixels it surely covers with opaque colour, whatever lies below
    std::uint64_t hash = 0;

    // Whether the two draw the same pixels (all but the derived boxes are alike).
    bool SameDrawing(const DrawCommand& o) const;
};

}  // namespace platform
