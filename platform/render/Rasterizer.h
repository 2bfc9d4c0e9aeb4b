// Draws pictures into the frame image: a rectangle of a picture mapped onto any parallelogram
// of the screen (so moved, scaled, turned and mirrored), bilinear-filtered from the halved copy
// nearest its drawn size, tinted, and blended over what is there. Pictures drawn at their own
// size and upright take a fast path that copies texels one to one.
//
// Our own, because SDL's software renderer maps textures wrongly on triangles that cross the
// edge of its target (and can crash on some), and filters only by skipping texels.
#pragma once

#include <cstdint>

#include "core/Math.h"

#include "render/PixelBox.h"

namespace platform {

class MipChain;
struct DrawCommand;

// Where a picture lands: the screen point (pixels, y down) of its top-left corner, and the
// screen vectors along its top edge (left to right) and its left edge (top to bottom).
struct ScreenQuad {
    Vec2 origin;
    Vec2 across;
    Vec2 down;
};

class Rasterizer {
  public:
    Rasterizer(std::uint32_t* pixels, int pitchInPixels, int width, int height);

    // Drawing stays inside [x0, x1) x [y0, y1), screen pixels, y down.
    void SetClip(int x0, int y0, int x1, int y1);
    void ResetClip();

    // Draws the part `src` (level-0 texels, y down) of the picture over the quad, tinted by
    // `tint` (straight colour and alpha).
    void DrawImage(const MipChain& image, Rect src, const ScreenQuad& quad, Color tint);
    // Only the pie slice from the top of the quad, `amount` of a full turn, going clockwise
    // when asked (a radial fill).
    void DrawImageRadial(const MipChain& image, Rect src, const ScreenQuad& quad, Color tint,
                         float amount, bool clockwise);
    // A quad of one colour.
    void Fill(const ScreenQuad& quad, Color color);
    // A quad of one colour with a round hole (centre and radius in screen pixels), its edge
    // smoothed over a pixel.
    void FillWithHole(const ScreenQuad& quad, Color color, Vec2 centre, float radius);

    // One step of a display list, within the clip set.
    void Draw(const DrawCommand& command);
    // The pixels the step surely covers with opaque colour whatever lies under them (within
    // its clip); empty when that cannot be told cheaply.
    static PixelBox OpaqueCover(const DrawCommand& command);

    long long pixelsDrawn() const { return pixelsDrawn_; }

  private:
    template <class PixelFn>
    void Spans(const ScreenQuad& quad, PixelFn&& row);

    std::uint32_t* pixels_;
    int pitch_;
    int width_, height_;
    int cx0_, cy0_, cx1_, cy1_;
    long long pixelsDrawn_ = 0;
};

}  // namespace platform
