/*
 * Turns requests to draw sprites, pictures and plain quads into commands on a display list; no
 * pixel is touched here. Callers' rectangles have y up, while commands have y down, so every quad
 * passes through QuadOf, which transforms and flips it. Each command also carries the clip in
 * force when it was added, so a clip must be pushed before the draws it limits and popped after
 * them. Sliced sprites are broken into parts that take the same path as whole ones.
 */
#include "render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "render/PixelImage.h"
#include "render/Sprite.h"

namespace platform {

// An affine map keeps parallel edges parallel, so three corners fix the quad. The top edge is at
// yMax because local y points up; with a height of 600, a point at y = 100 lands at 500.
ScreenQuad RenderContext::QuadOf(const Affine2D& m, Rect local) const {
    auto toScreen = [&](float x, float y) {
        Vec2 p = m.Apply({x, y});
        return Vec2{p.x, static_cast<float>(height_) - p.y};
    };
    Vec2 topLeft = toScreen(local.xMin(), local.yMax());
    Vec2 topRight = toScreen(local.xMax(), local.yMax());
    Vec2 bottomLeft = toScreen(local.xMin(), local.yMin());
    return {topLeft, topRight - topLeft, bottomLeft - topLeft};
}

void RenderContext::DrawSpriteQuad(const Sprite& sprite, const Affine2D& toPixels, Rect local,
                                   Rect uv, Color color, bool grey) {
    if (color.a <= 0 || local.width == 0 || local.height == 0) return;
    auto& tex = sprite.texture();
    if (!tex) return;
    const Rect& r = sprite.rect();
    // uv counts from the bottom of the sprite, src from the top. For a sprite 100 texels high, v
    // from 0 to 0.25 gives the rows from 75 to 100.
    Rect src(r.x + uv.x * r.width, r.y + (1 - uv.yMax()) * r.height, uv.width * r.width,
             uv.height * r.height);
    AddImage(tex->Mips(grey), src, QuadOf(toPixels, local), color);
    ++drawCalls_;
}

void RenderContext::DrawSpriteSliced(const Sprite& sprite, const Affine2D& toPixels, Rect local,
                                     Color color, bool grey, float borderScale) {
    const SpriteBorder& b = sprite.border();
    const Rect& r = sprite.rect();
    // Besides handling plain sprites, this keeps the divisions by r.width and r.height below from
    // meeting zero.
    if (!b.any() || r.width <= 0 || r.height <= 0) {
        DrawSpriteQuad(sprite, toPixels, local, Rect(0, 0, 1, 1), color, grey);
        return;
    }
    // Border widths in local units, shrunk evenly when the rectangle is smaller than them.
    float l = b.left * borderScale, rt = b.right * borderScale;
    float bt = b.bottom * borderScale, tp = b.top * borderScale;
    // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, leaving no middle. Their share
    // of the picture is unchanged, so corners are squeezed, not cut off.
    if (l + rt > local.width && l + rt > 0) {
        float k = local.width / (l + rt);
        l *= k;
        rt *= k;
    }
    if (bt + tp > local.height && bt + tp > 0) {
        float k = local.height / (bt + tp);
        bt *= k;
        tp *= k;
    }
    float xs[4] = {local.xMin(), local.xMin() + l, local.xMax() - rt, local.xMax()};
    float ys[4] = {local.yMin(), local.yMin() + bt, local.yMax() - tp, local.yMax()};
    // Fractions of the sprite, so borderScale plays no part: a border of 10 on a sprite 40 wide
    // ends at 0.25.
    float us[4] = {0, b.left / r.width, 1 - b.right / r.width, 1};
    float vs[4] = {0, b.bottom / r.height, 1 - b.top / r.height, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect part(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
            // Drops the columns and rows that a missing border or a shrunken middle leaves empty.
            // Each part that remains counts as a draw call of its own.
            if (part.width <= 0 || part.height <= 0) continue;
            DrawSpriteQuad(sprite, toPixels, part,
                           Rect(us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]), color, grey);
        }
}

void RenderContext::DrawSpriteRadial(const Sprite& sprite, const Affine2D& toPixels, Rect local,
                                     float amount, bool clockwise, Color color, bool grey) {
    auto& tex = sprite.texture();
    if (!tex || color.a <= 0) return;
    const MipChain& image = tex->Mips(grey);
    DrawCommand c;
    c.kind = DrawKind::Radial;
    c.image = &image;
    c.imageId = image.id();
    c.src = sprite.rect();
    c.quad = QuadOf(toPixels, local);
    c.tint = color;
    // Clamping lets the test for a full turn catch larger amounts too. As an Image, the command
    // can also count as opaque cover, which Rasterizer::OpaqueCover refuses to a Radial.
    c.amount = Mathf::Clamp01(amount);
    c.clockwise = clockwise;
    c.clip = CurrentClip();
    // A full turn is the whole picture.
    if (c.amount >= 1) c.kind = DrawKind::Image;
    list_.Add(c);
    ++drawCalls_;
}

void RenderContext::DrawImage(const MipChain& image, int imageW, int imageH,
                              const Affine2D& toPixels, Rect local, Color color) {
    if (image.empty() || color.a <= 0) return;
    AddImage(image, Rect(0, 0, static_cast<float>(imageW), static_cast<float>(imageH)),
             QuadOf(toPixels, local), color);
    ++drawCalls_;
}

void RenderContext::FillQuad(const Affine2D& toPixels, Rect local, Color color) {
    if (color.a <= 0) return;
    DrawCommand c;
    c.kind = DrawKind::Fill;
    c.quad = QuadOf(toPixels, local);
    c.tint = color;
    c.clip = CurrentClip();
    list_.Add(c);
    ++drawCalls_;
}

void RenderContext::FillQuadWithHole(const Affine2D& toPixels, Rect local, Color color, Vec2 centre,
                                     float radius) {
    if (color.a <= 0) return;
    Vec2 c = toPixels.Apply(centre);
    // The radius is measured by transforming a point on the hole's edge, so it follows scale and
    // rotation: at a scale of 2, a radius of 10 becomes 20 pixels. It is taken along local x
    // alone.
    Vec2 edge = toPixels.Apply({centre.x + radius, centre.y});
    float pixels = std::hypot(edge.x - c.x, edge.y - c.y);
    DrawCommand d;
    d.kind = DrawKind::FillHole;
    d.quad = QuadOf(toPixels, local);
    d.tint = color;
    d.centre = {c.x, static_cast<float>(height_) - c.y};
    d.radius = pixels;
    d.clip = CurrentClip();
    list_.Add(d);
    ++drawCalls_;
}

void RenderContext::AddImage(const MipChain& image, Rect src, const ScreenQuad& quad, Color tint) {
    DrawCommand c;
    c.kind = DrawKind::Image;
    // The command refers to the picture by address, so the picture must outlive the command.
    c.image = &image;
    c.imageId = image.id();
    c.src = src;
    c.quad = quad;
    c.tint = tint;
    c.clip = CurrentClip();
    list_.Add(c);
}

// The flip swaps the vertical edges: yMax gives the top row. With a height of 600, y from 10.5 to
// 50.2 becomes rows 549 up to, but not including, 590.
PixelBox RenderContext::CurrentClip() const {
    if (clipDepth_ == 0) return {0, 0, width_, height_};
    const Rect& c = clipStack_[clipDepth_ - 1];
    // The rasterizer's clip: whole pixels, the rectangle's edges rounded outwards.
    PixelBox box{static_cast<int>(std::floor(c.xMin())),
                 static_cast<int>(std::floor(static_cast<float>(height_) - c.yMax())),
                 static_cast<int>(std::ceil(c.xMax())),
                 static_cast<int>(std::ceil(static_cast<float>(height_) - c.yMin()))};
    PixelBox screen{0, 0, width_, height_};
    box = box.Intersect(screen);
    // An inverted box, as a clip beyond the screen could give, is made an empty one.
    if (box.x1 < box.x0) box.x1 = box.x0;
    if (box.y1 < box.y0) box.y1 = box.y0;
    return box;
}

void RenderContext::PushClip(Rect px) {
    if (clipDepth_ >= static_cast<int>(clipStack_.size())) return;
    // Each entry is stored already cut down by the one below it, so CurrentClip need read only the
    // top. Rectangles that don't meet give a size of zero, which draws nothing.
    if (clipDepth_ > 0) {
        const Rect& o = clipStack_[clipDepth_ - 1];
        float x0 = std::max(o.xMin(), px.xMin()), y0 = std::max(o.yMin(), px.yMin());
        float x1 = std::min(o.xMax(), px.xMax()), y1 = std::min(o.yMax(), px.yMax());
        px = Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
    }
    clipStack_[clipDepth_++] = px;
}

// The entry below already holds its own full intersection, so nothing is recomputed. With no clip
// left, the whole screen applies again.
void RenderContext::PopClip() {
    if (clipDepth_ == 0) return;
    --clipDepth_;
}

}  // namespace platform
