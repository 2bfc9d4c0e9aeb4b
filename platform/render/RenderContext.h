// Drawing primitives for renderers and interface graphics: sprites and pictures placed by an
// affine transform from their own units to screen pixels (y up), nine-sliced and partly
// filled sprites, plain colour, and clipping to rectangles. Each becomes a step of the frame's
// display list; the compositor draws the list into the frame image.
#pragma once

#include <array>
#include <cstdint>

#include "core/Math.h"
#include "render/DisplayList.h"

namespace platform {

class MipChain;
class Sprite;

class RenderContext {
  public:
    // Records into `list`, begun for a frame of its size.
    explicit RenderContext(DisplayList& list)
        : list_(list), width_(list.width()), height_(list.height()) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // The part `uv` (0..1 of the sprite, y up) of a sprite stretched over `local` (the
    // object's own units, y up), placed by `toPixels`.
    void DrawSpriteQuad(const Sprite& sprite, const Affine2D& toPixels, Rect local, Rect uv,
                        Color color, bool grey);
    // Nine-sliced when the sprite has a border; `borderScale` turns its border pixels into
    // local units.
    void DrawSpriteSliced(const Sprite& sprite, const Affine2D& toPixels, Rect local, Color color,
                          bool grey, float borderScale);
    // A pie-shaped part from the top, `amount` of a full turn.
    void DrawSpriteRadial(const Sprite& sprite, const Affine2D& toPixels, Rect local, float amount,
                          bool clockwise, Color color, bool grey);
    // A whole picture (rendered text) over `local`.
    void DrawImage(const MipChain& image, int imageW, int imageH, const Affine2D& toPixels,
                   Rect local, Color color);
    void FillQuad(const Affine2D& toPixels, Rect local, Color color);
    // The same with a round hole; centre and radius in the same local units.
    void FillQuadWithHole(const Affine2D& toPixels, Rect local, Color color, Vec2 centre,
                          float radius);

    // Clipping to a pixel rectangle (y up), nested clips intersecting.
    void PushClip(Rect pixels);
    void PopClip();

    int drawCalls() const { return drawCalls_; }

  private:
    ScreenQuad QuadOf(const Affine2D& toPixels, Rect local) const;
    PixelBox CurrentClip() const;
    void AddImage(const MipChain& image, Rect src, const ScreenQuad& quad, Color tint);
    DisplayList& list_;
    int width_, height_;
    int drawCalls_ = 0;
    std::array<Rect, 16> clipStack_{};
    int clipDepth_ = 0;
};

}  // namespace platform
