/*
 * Collects the draw commands of a frame. Begin empties the list and sets the frame size that Add
 * clips against, so it has to run first. Add drops commands that would show nothing and stores the
 * others with their bounds, opaque area and hash already worked out.
 */
#include "render/DisplayList.h"

#include <bit>
#include <cmath>

#include "render/PixelImage.h"

namespace platform {

namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    // One round of a 64-bit multiply-xorshift mix per value.
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 31);
}

std::uint64_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

std::uint64_t HashOf(const DrawCommand& c) {
    // The direction flag sits in bit 8, clear of the kind as long as kinds stay below 256.
    std::uint64_t h = static_cast<std::uint64_t>(c.kind) | (c.clockwise ? 0x100u : 0u);
    h = Mix(h, c.imageId);
    // Goes over the same fields as SameDrawing, so a new field that affects the picture belongs in
    // both. The bounds are left out because they follow from quad and clip.
    for (float f : {c.src.x, c.src.y, c.src.width, c.src.height, c.quad.origin.x, c.quad.origin.y,
                    c.quad.across.x, c.quad.across.y, c.quad.down.x, c.quad.down.y, c.tint.r,
                    c.tint.g, c.tint.b, c.tint.a, c.amount, c.centre.x, c.centre.y, c.radius})
        h = Mix(h, Bits(f));
    for (int v : {c.clip.x0, c.clip.y0, c.clip.x1, c.clip.y1})
        h = Mix(h, static_cast<std::uint32_t>(v));
    return h;
}

// Looks at all four corners because across and down may be turned or mirrored. Rounding goes
// outward so that partly covered pixels count: 2.3 to 5.1 becomes 2 to 6.
PixelBox BoundsOf(const ScreenQuad& q) {
    const Vec2 c[4] = {q.origin, q.origin + q.across, q.origin + q.down,
                       q.origin + q.across + q.down};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec2& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Far outside the frame the conversion to int would overflow; nothing is drawn there.
    auto clampf = [](float v) { return std::clamp(v, -1e6f, 1e6f); };
    return {static_cast<int>(std::floor(clampf(minX))), static_cast<int>(std::floor(clampf(minY))),
            static_cast<int>(std::ceil(clampf(maxX))), static_cast<int>(std::ceil(clampf(maxY)))};
}

bool DrawsNothing(const DrawCommand& c) {
    switch (c.kind) {
        case DrawKind::Image:
            return !c.image || c.image->empty() || c.tint.a <= 0.002f;
        case DrawKind::Radial:
            return !c.image || c.image->empty() || c.amount <= 0;
        // The alpha becomes a weight from 0 to 256, and a weight of 1 still gives 255, below 256.
        // So 0.005 (weight 1) is dropped and 0.006 (weight 2) is kept.
        case DrawKind::Fill:
        case DrawKind::FillHole:
            // The same test as the rasterizer's: an alpha that rounds to nothing.
            return static_cast<std::uint32_t>(std::clamp(c.tint.a, 0.0f, 1.0f) * 256.0f + 0.5f) *
                       255 <
                   256;
    }
    return true;
}

}  // namespace

bool DrawCommand::SameDrawing(const DrawCommand& o) const {
    return kind == o.kind && clockwise == o.clockwise && imageId == o.imageId && src == o.src &&
           quad.origin == o.quad.origin && quad.across == o.quad.across &&
           quad.down == o.quad.down && tint == o.tint && amount == o.amount && centre == o.centre &&
           radius == o.radius && clip == o.clip;
}

void DisplayList::Begin(int width, int height) {
    commands_.clear();
    width_ = width;
    height_ = height;
}

void DisplayList::Add(DrawCommand c) {
    if (DrawsNothing(c)) return;
    // The order matters: bounds are cut to this clip, the opaque area to the bounds, and the hash
    // includes the clip. Clips that differ only outside the frame become equal here.
    c.clip = c.clip.Intersect({0, 0, width_, height_});
    c.bounds = BoundsOf(c.quad).Intersect(c.clip);
    if (c.bounds.empty()) return;
    c.opaque = Rasterizer::OpaqueCover(c).Intersect(c.bounds);
    c.hash = HashOf(c);
    commands_.push_back(c);
}

}  // namespace platform
