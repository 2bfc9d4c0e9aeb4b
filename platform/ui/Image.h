// An interface picture: a sprite drawn over the element's rectangle, plainly, nine-sliced, or
// partly filled (a progress bar, a radial cool-down). Without a sprite it is a plain
// rectangle of its colour. Where the interface reads right to left (ui/LayoutDirection.h),
// horizontal fills start from the other side and a directional picture is drawn flipped.
#pragma once

#include <memory>

#include "ui/Graphic.h"

namespace platform {

class Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // For horizontal fills 0 starts at the left, 1 at the right; for vertical 0 at the
    // bottom, 1 at the top.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1;
    // The picture points one way (an arrow, a hand): right to left, it is drawn flipped.
    bool directional = false;

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void DrawGraphic(RenderContext& ctx, const Affine2D& toPixels, float alpha) override;
    void Deserialize(FieldReader& fields) override;
};

}  // namespace platform
