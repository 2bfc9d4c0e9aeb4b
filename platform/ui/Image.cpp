/*
 * Draws a sprite or a plain colour into the element's rectangle. DrawGraphic settles the mapping
 * and the colour first, then handles the cases that need no sprite, then fits the rectangle to the
 * sprite's proportions, and last picks the draw call by image type.
 */
#include "ui/Image.h"

#include "render/Material.h"
#include "render/RenderContext.h"
#include "render/Sprite.h"
#include "resources/FieldReader.h"
#include "ui/RectTransform.h"

namespace platform {

void Image::SetNativeSize() {
    if (!sprite) return;
    if (RectTransform* rt = rectTransform()) {
        // 100 pixels per unit map one to one: a sprite of 200 x 80 at 50 pixels per unit gives k =
        // 2 and a size of 400 x 160.
        float k = 100.0f / sprite->pixelsPerUnit();
        rt->set_sizeDelta({sprite->rect().width * k, sprite->rect().height * k});
    }
}

void Image::DrawGraphic(RenderContext& ctx, const Affine2D& placed, float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    const bool rtl = rt->readsRightToLeft();
    Affine2D toPixels = placed;
    if (rtl && directional) {
        // Mirrored about the rectangle's middle.
        Affine2D flip;
        flip.a = -1;
        // For a rectangle from 10 to 50 this is 60, so x = 10 lands on 50 and 50 on 10, and the
        // picture stays inside its rectangle.
        flip.tx = r.x + r.xMax();
        toPixels = placed * flip;
    }
    Color c = DrawColor(alpha);
    if (c.a <= 0) return;
    // Tested before the sprite, which this effect does not draw.
    if (material && material->effect() == ShaderEffect::CircleHole) {
        Vec4 centre = material->GetVector("_Center");
        ctx.FillQuadWithHole(toPixels, r, c, {centre.x, centre.y}, material->GetFloat("_Slider"));
        return;
    }
    if (!sprite) {
        ctx.FillQuad(toPixels, r, c);
        return;
    }
    bool grey = IsGrey();
    if (preserveAspect && type != ImageType::Sliced) {
        float sw = sprite->rect().width, sh = sprite->rect().height;
        if (sw > 0 && sh > 0) {
            // The smaller ratio keeps the whole sprite inside: 100 x 50 in 200 x 200 gives k = 2
            // and a size of 200 x 100. The pivot shares out the spare 100 of height, so a pivot of
            // 0.5 leaves 50 below and 50 above.
            float k = std::min(r.width / sw, r.height / sh);
            float w = sw * k, h = sh * k;
            Vec2 pivot = rt->placedPivot();
            r = Rect(r.x + (r.width - w) * pivot.x, r.y + (r.height - h) * pivot.y, w, h);
        }
    }
    switch (type) {
        case ImageType::Simple:
            ctx.DrawSpriteQuad(*sprite, toPixels, r, Rect(0, 0, 1, 1), c, grey);
            break;
        case ImageType::Sliced:
            // A larger multiplier gives a smaller scale: 100 pixels per unit with a multiplier of
            // 2 gives 0.5.
            ctx.DrawSpriteSliced(*sprite, toPixels, r, c, grey,
                                 100.0f / sprite->pixelsPerUnit() / pixelsPerUnitMultiplier);
            break;
        case ImageType::Filled: {
            float f = Mathf::Clamp01(fillAmount);
            if (f <= 0) return;
            if (fillMethod == FillMethod::Radial360) {
                ctx.DrawSpriteRadial(*sprite, toPixels, r, f, fillClockwise, c, grey);
            } else if (fillMethod == FillMethod::Horizontal) {
                bool fromRight = (fillOrigin == 1) != rtl;
                // The rectangle and the texture part are cut alike, so the sprite is cropped, not
                // squeezed. With f = 0.25 from the right on a width of 200, the last 50 units show
                // the texture from 0.75 to 1.
                Rect part(fromRight ? r.xMax() - r.width * f : r.x, r.y, r.width * f, r.height);
                Rect uv(fromRight ? 1 - f : 0, 0, f, 1);
                ctx.DrawSpriteQuad(*sprite, toPixels, part, uv, c, grey);
            } else {
                bool fromTop = fillOrigin == 1;
                Rect part(r.x, fromTop ? r.yMax() - r.height * f : r.y, r.width, r.height * f);
                Rect uv(0, fromTop ? 1 - f : 0, 1, f);
                ctx.DrawSpriteQuad(*sprite, toPixels, part, uv, c, grey);
            }
            break;
        }
    }
}

void Image::Deserialize(FieldReader& f) {
    Graphic::Deserialize(f);
    f.ReadAsset("sprite", sprite);
    f.ReadEnum("imageType", type,
               {{"Simple", ImageType::Simple},
                {"Sliced", ImageType::Sliced},
                {"Filled", ImageType::Filled}});
    f.ReadEnum("fillMethod", fillMethod,
               {{"Horizontal", FillMethod::Horizontal},
                {"Vertical", FillMethod::Vertical},
                {"Radial360", FillMethod::Radial360}});
    f.Read("fillOrigin", fillOrigin);
    f.Read("fillAmount", fillAmount);
    f.Read("fillClockwise", fillClockwise);
    f.Read("preserveAspect", preserveAspect);
    f.Read("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
    f.Read("directional", directional);
    bool nativeSize = false;
    // Must follow the reading of the sprite, because SetNativeSize does nothing without one.
    if (f.Read("nativeSize", nativeSize) && nativeSize) SetNativeSize();
}

}  // namespace platform
