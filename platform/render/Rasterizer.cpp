#include "render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/DrawCommand.h"
#include "render/PixelImage.h"
#include "render/PixelSpans.h"

namespace platform {

namespace {

using pixel::kRB;
using pixel::Over;
using pixel::Tint;

// Room for one row of texels gathered (grown once, kept).
struct RowScratch {
    std::vector<std::uint32_t> colours;
    void Fit(int n) {
        if (colours.size() < static_cast<std::size_t>(n))
            colours.resize(static_cast<std::size_t>(n));
    }
};
RowScratch& Scratch() {
    static thread_local RowScratch s;
    return s;
}

// Chooses the halved copy whose texels are nearest the drawn pixels without being smaller.
int ChooseLevel(const MipChain& m, float texelsPerPixel) {
    int level = 0;
    while (level + 1 < m.levelCount() && texelsPerPixel >= 2.0f) {
        texelsPerPixel *= 0.5f;
        ++level;
    }
    return level;
}

}  // namespace

Rasterizer::Rasterizer(std::uint32_t* pixels, int pitchInPixels, int width, int height)
    : pixels_(pixels), pitch_(pitchInPixels), width_(width), height_(height) {
    ResetClip();
}

void Rasterizer::SetClip(int x0, int y0, int x1, int y1) {
    cx0_ = std::clamp(x0, 0, width_);
    cy0_ = std::clamp(y0, 0, height_);
    cx1_ = std::clamp(x1, cx0_, width_);
    cy1_ = std::clamp(y1, cy0_, height_);
}

void Rasterizer::ResetClip() {
    SetClip(0, 0, width_, height_);
}

// Walks the rows of the quad, calling row(y, xb, xe, xn, un, vn, dudx, dvdx): pixels [xb, xe)
// of row y are to be drawn, and (un, vn), the quad's own coordinates (0..1 along across and
// down), are those at the centre of pixel xn, where the row would begin without the clip. A
// pixel's coordinates are worked out from xn whatever the clip, so drawing a quad in parts
// (the compositor redraws only what changed) gives the same pixels as drawing it whole.
template <class RowFn>
void Rasterizer::Spans(const ScreenQuad& q, RowFn&& row) {
    float det = q.across.x * q.down.y - q.down.x * q.across.y;
    if (std::fabs(det) < 1e-6f) return;
    // Inverse of [across down]: screen offset -> (u, v).
    float iax = q.down.y / det, iay = -q.down.x / det;
    float ibx = -q.across.y / det, iby = q.across.x / det;
    Vec2 c[4] = {q.origin, q.origin + q.across, q.origin + q.down, q.origin + q.across + q.down};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (auto& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    int y0 = std::max(cy0_, static_cast<int>(std::floor(minY)));
    int y1 = std::min(cy1_, static_cast<int>(std::ceil(maxY)));
    int nx0 = std::max(0, static_cast<int>(std::floor(minX)));
    int nx1 = std::min(width_, static_cast<int>(std::ceil(maxX)));
    if (y0 >= y1 || std::max(nx0, cx0_) >= std::min(nx1, cx1_)) return;
    for (int y = y0; y < y1; ++y) {
        float py = static_cast<float>(y) + 0.5f - q.origin.y;
        // u(x) = iax * px + iay * py, v(x) = ibx * px + iby * py, px = x + 0.5 - origin.x
        float uAt0 = iay * py, vAt0 = iby * py;
        // Solve 0 <= u <= 1 and 0 <= v <= 1 for px.
        float lo = -1e30f, hi = 1e30f;
        auto bound = [&](float base, float slope) {
            if (std::fabs(slope) < 1e-12f) {
                if (base < 0 || base > 1) hi = lo - 1;
                return;
            }
            float a = (0 - base) / slope, b = (1 - base) / slope;
            if (a > b) std::swap(a, b);
            lo = std::max(lo, a);
            hi = std::min(hi, b);
        };
        bound(uAt0, iax);
        bound(vAt0, ibx);
        if (hi < lo) continue;
        // Pixel centres x + 0.5 - origin.x within [lo, hi].
        int xn = static_cast<int>(std::ceil(lo + q.origin.x - 0.5f));
        int xe = static_cast<int>(std::floor(hi + q.origin.x - 0.5f)) + 1;
        xn = std::max(xn, nx0);
        xe = std::min(xe, nx1);
        if (xn >= xe) continue;
        const int xb = std::max(xn, cx0_);
        xe = std::min(xe, cx1_);
        if (xb >= xe) continue;
        float px = static_cast<float>(xn) + 0.5f - q.origin.x;
        row(y, xb, xe, xn, uAt0 + iax * px, vAt0 + ibx * px, iax, ibx);
    }
}

void Rasterizer::DrawImage(const MipChain& image, Rect src, const ScreenQuad& quad, Color tint) {
    if (image.empty() || tint.a <= 0.002f) return;
    // Texels of level 0 per screen pixel, along the picture's own axes.
    float acrossLen = quad.across.Length(), downLen = quad.down.Length();
    if (acrossLen < 1e-3f || downLen < 1e-3f) return;
    float tppX = src.width / acrossLen, tppY = src.height / downLen;
    int level = ChooseLevel(image, std::min(tppX, tppY));
    const PixelLevel& levelPixels = image.level(level);
    // The texels sampled from: the level, or a resampled copy of the part.
    const std::uint32_t* tex = levelPixels.pixels.data();
    int texW = levelPixels.width;
    float scale = 1.0f / static_cast<float>(1 << level);
    // Texel space of the level: the source rectangle's corner and size.
    float sx = src.x * scale, sy = src.y * scale, sw = src.width * scale, sh = src.height * scale;
    // Clamp sampling to the source rectangle so neighbours on a sheet never bleed in.
    int minTx = std::clamp(static_cast<int>(std::floor(sx)), 0, levelPixels.width - 1);
    int maxTx = std::clamp(static_cast<int>(std::ceil(sx + sw)) - 1, minTx, levelPixels.width - 1);
    int minTy = std::clamp(static_cast<int>(std::floor(sy)), 0, levelPixels.height - 1);
    int maxTy = std::clamp(static_cast<int>(std::ceil(sy + sh)) - 1, minTy, levelPixels.height - 1);
    Tint t(tint);
    const bool blend = !(image.opaque() && t.a == 256);

    // Upright includes mirrored (a wall's art on the right, a flipped sprite): the texels are
    // walked backwards, the same copies used.
    const float acrossX = std::fabs(quad.across.x), downY = std::fabs(quad.down.y);
    bool upright = std::fabs(quad.across.y) < 1e-4f && std::fabs(quad.down.x) < 1e-4f &&
                   acrossX > 0 && downY > 0;
    bool oneToOne =
        upright && std::fabs(sw - acrossX) < 0.02f * sw && std::fabs(sh - downY) < 0.02f * sh;
    // A part of one colour (the middle of a nine-slice) needs no sampling at all.
    if (std::uint32_t colour = 0;
        (maxTx - minTx + 1) * (maxTy - minTy + 1) >= 64 &&
        image.UniformPart(level, minTx, minTy, maxTx - minTx + 1, maxTy - minTy + 1, &colour)) {
        if (colour == 0) return;
        std::uint32_t p = t.Apply(colour);
        const bool over = (p >> 24) != 255;
        long long filled = 0;
        Spans(quad, [&](int y, int xb, int xe, int, float, float, float, float) {
            std::uint32_t* out = pixels_ + static_cast<std::size_t>(y) * pitch_;
            if (over)
                pixel::FillOver(out + xb, p, xe - xb);
            else
                std::fill(out + xb, out + xe, p);
            filled += xe - xb;
        });
        pixelsDrawn_ += filled;
        return;
    }
    if (upright && !oneToOne) {
        // Drawn upright at another size than the level: the part, resampled once to that size
        // and kept, is copied pixel for pixel from then on.
        const float kx = acrossX / sw, ky = downY / sh;
        const int w = maxTx - minTx + 1, h = maxTy - minTy + 1;
        const int outW = static_cast<int>(std::lround(static_cast<float>(w) * kx));
        const int outH = static_cast<int>(std::lround(static_cast<float>(h) * ky));
        const PixelView part = kx > 0.25f && kx < 4.0f && ky > 0.25f && ky < 4.0f
                                   ? image.ResampledPart(level, minTx, minTy, w, h, outW, outH)
                                   : PixelView{};
        if (part.pixels) {
            const float rx = static_cast<float>(part.width) / static_cast<float>(w);
            const float ry = static_cast<float>(part.height) / static_cast<float>(h);
            tex = part.pixels;
            texW = part.width;
            sx = (sx - static_cast<float>(minTx)) * rx;
            sy = (sy - static_cast<float>(minTy)) * ry;
            sw *= rx;
            sh *= ry;
            minTx = minTy = 0;
            maxTx = part.width - 1;
            maxTy = part.height - 1;
            oneToOne = std::fabs(sw - acrossX) < 0.02f * sw + 0.5f &&
                       std::fabs(sh - downY) < 0.02f * sh + 0.5f;
        }
    }
    long long drawn = 0;
    RowScratch& scratch = Scratch();
    scratch.Fit(width_);
    std::uint32_t* colours = scratch.colours.data();
    // The row's texel colours are made first, then tinted and laid down together.
    auto layDown = [&](std::uint32_t* out, int n) {
        if (blend)
            pixel::TintOver(out, colours, n, t);
        else
            pixel::TintCopy(out, colours, n, t);
    };
    Spans(quad, [&](int y, int xb, int xe, int xn, float u, float v, float dudx, float dvdx) {
        std::uint32_t* out = pixels_ + static_cast<std::size_t>(y) * pitch_ + xb;
        const int n = xe - xb;
        drawn += n;
        if (oneToOne) {
            int ty = std::clamp(static_cast<int>(sy + v * sh), minTy, maxTy);
            const std::uint32_t* trow = tex + static_cast<std::size_t>(ty) * texW;
            float tx = sx + u * sw, dtx = dudx * sw;
            for (int x = xn; x < xb; ++x)
                tx += dtx;
            for (int i = 0; i < n; ++i, tx += dtx)
                colours[i] = trow[std::clamp(static_cast<int>(tx), minTx, maxTx)];
            layDown(out, n);
            return;
        }
        // Fixed point 16.16 texel coordinates, shifted half a texel so centres line up.
        float fx = (sx + u * sw - 0.5f) * 65536.0f, fy = (sy + v * sh - 0.5f) * 65536.0f;
        float dfx = dudx * sw * 65536.0f, dfy = dvdx * sh * 65536.0f;
        long long dux = static_cast<long long>(dfx), duy = static_cast<long long>(dfy);
        long long ux = static_cast<long long>(fx) + dux * (xb - xn);
        long long uy = static_cast<long long>(fy) + duy * (xb - xn);
        const pixel::TexelWalk walk{tex, texW, minTx, maxTx, minTy, maxTy, ux, uy, dux, duy};
        pixel::FilteredRow(out, n, walk, t, blend);
    });
    pixelsDrawn_ += drawn;
}

void Rasterizer::DrawImageRadial(const MipChain& image, Rect src, const ScreenQuad& quad,
                                 Color tint, float amount, bool clockwise) {
    amount = Mathf::Clamp01(amount);
    if (amount >= 1) {
        DrawImage(image, src, quad, tint);
        return;
    }
    if (amount <= 0 || image.empty()) return;
    const PixelLevel& L = image.level(0);
    Tint t(tint);
    const float limit = amount * 2 * Mathf::PI;
    Spans(quad, [&](int y, int xb, int xe, int xn, float u, float v, float dudx, float dvdx) {
        std::uint32_t* out = pixels_ + static_cast<std::size_t>(y) * pitch_;
        for (int x = xn; x < xb; ++x) {
            u += dudx;
            v += dvdx;
        }
        for (int x = xb; x < xe; ++x, u += dudx, v += dvdx) {
            // Angle from the top, measured clockwise on screen (v grows downwards).
            float dx = u - 0.5f, dy = 0.5f - v;
            float a = std::atan2(clockwise ? dx : -dx, dy);
            if (a < 0) a += 2 * Mathf::PI;
            if (a > limit) continue;
            int tx = std::clamp(static_cast<int>(src.x + u * src.width), 0, L.width - 1);
            int ty = std::clamp(static_cast<int>(src.y + v * src.height), 0, L.height - 1);
            out[x] = Over(t.Apply(L.at(tx, ty)), out[x]);
        }
    });
}

void Rasterizer::Fill(const ScreenQuad& quad, Color color) {
    Tint t(color);
    std::uint32_t p = t.Apply(0xFFFFFFFFu);
    if ((p >> 24) == 0) return;
    Spans(quad, [&](int y, int xb, int xe, int, float, float, float, float) {
        pixel::FillOver(pixels_ + static_cast<std::size_t>(y) * pitch_ + xb, p, xe - xb);
        pixelsDrawn_ += xe - xb;
    });
}

void Rasterizer::FillWithHole(const ScreenQuad& quad, Color color, Vec2 centre, float radius) {
    Tint t(color);
    std::uint32_t p = t.Apply(0xFFFFFFFFu);
    if ((p >> 24) == 0) return;
    const float inner = std::max(radius - 0.5f, 0.0f), outer = radius + 0.5f;
    const float inner2 = inner * inner, outer2 = outer * outer;
    Spans(quad, [&](int y, int xb, int xe, int, float, float, float, float) {
        std::uint32_t* out = pixels_ + static_cast<std::size_t>(y) * pitch_;
        const float dy = static_cast<float>(y) + 0.5f - centre.y;
        for (int x = xb; x < xe; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - centre.x;
            const float d2 = dx * dx + dy * dy;
            if (d2 <= inner2) continue;
            if (d2 >= outer2) {
                out[x] = Over(p, out[x]);
                continue;
            }
            // On the edge: the colour scaled by how far out of the hole the pixel lies.
            const auto k = static_cast<std::uint32_t>((std::sqrt(d2) - inner) * 256.0f);
            const std::uint32_t rb = (((p & kRB) * k) >> 8) & kRB;
            const std::uint32_t ag = ((((p >> 8) & kRB) * k) >> 8) & kRB;
            out[x] = Over(rb | (ag << 8), out[x]);
        }
        pixelsDrawn_ += xe - xb;
    });
}

void Rasterizer::Draw(const DrawCommand& c) {
    switch (c.kind) {
        case DrawKind::Image:
            DrawImage(*c.image, c.src, c.quad, c.tint);
            break;
        case DrawKind::Radial:
            DrawImageRadial(*c.image, c.src, c.quad, c.tint, c.amount, c.clockwise);
            break;
        case DrawKind::Fill:
            Fill(c.quad, c.tint);
            break;
        case DrawKind::FillHole:
            FillWithHole(c.quad, c.tint, c.centre, c.radius);
            break;
    }
}

namespace {
// The pixels whose centres lie inside an upright quad, a hair inside its edges.
PixelBox InsideUpright(const ScreenQuad& q) {
    constexpr float kHair = 1e-3f;
    const float x0 = q.origin.x, x1 = q.origin.x + q.across.x;
    const float y0 = q.origin.y, y1 = q.origin.y + q.down.y;
    return {static_cast<int>(std::ceil(x0 - 0.5f + kHair)),
            static_cast<int>(std::ceil(y0 - 0.5f + kHair)),
            static_cast<int>(std::floor(x1 - 0.5f - kHair)) + 1,
            static_cast<int>(std::floor(y1 - 0.5f - kHair)) + 1};
}
}  // namespace

PixelBox Rasterizer::OpaqueCover(const DrawCommand& c) {
    const ScreenQuad& q = c.quad;
    // Turned or mirrored quads are left out: only exactly upright ones are worked out here.
    if (!(q.across.y == 0 && q.down.x == 0 && q.across.x > 0 && q.down.y > 0)) return {};
    const Tint t(c.tint);
    if (t.a != 256) return {};
    if (c.kind == DrawKind::Fill) return InsideUpright(q).Intersect(c.clip);
    if (c.kind != DrawKind::Image || !c.image || c.image->empty()) return {};
    const MipChain& image = *c.image;
    // The same level and texel range as DrawImage samples from.
    const Rect& src = c.src;
    float tppX = src.width / q.across.x, tppY = src.height / q.down.y;
    int level = ChooseLevel(image, std::min(tppX, tppY));
    const PixelLevel& L = image.level(level);
    float scale = 1.0f / static_cast<float>(1 << level);
    float sx = src.x * scale, sy = src.y * scale, sw = src.width * scale, sh = src.height * scale;
    int minTx = std::clamp(static_cast<int>(std::floor(sx)), 0, L.width - 1);
    int maxTx = std::clamp(static_cast<int>(std::ceil(sx + sw)) - 1, minTx, L.width - 1);
    int minTy = std::clamp(static_cast<int>(std::floor(sy)), 0, L.height - 1);
    int maxTy = std::clamp(static_cast<int>(std::ceil(sy + sh)) - 1, minTy, L.height - 1);
    const MipChain::TexelBox inside =
        image.OpaqueInside(level, minTx, minTy, maxTx - minTx + 1, maxTy - minTy + 1);
    if (inside.empty()) return {};
    // The whole part opaque: every pixel of the quad is.
    if (inside.x0 == minTx && inside.y0 == minTy && inside.x1 == maxTx + 1 &&
        inside.y1 == maxTy + 1)
        return InsideUpright(q).Intersect(c.clip);
    // Else the box's pixels, kept two texels clear of its edges (filtering reaches a texel
    // out, and a part drawn resized a little further) and a pixel more on screen.
    constexpr float kTexels = 2;
    const float x0 = q.origin.x + (static_cast<float>(inside.x0) + kTexels - sx) / sw * q.across.x;
    const float x1 = q.origin.x + (static_cast<float>(inside.x1) - kTexels - sx) / sw * q.across.x;
    const float y0 = q.origin.y + (static_cast<float>(inside.y0) + kTexels - sy) / sh * q.down.y;
    const float y1 = q.origin.y + (static_cast<float>(inside.y1) - kTexels - sy) / sh * q.down.y;
    if (!(x1 > x0 && y1 > y0)) return {};
    const PixelBox box{static_cast<int>(std::ceil(x0)) + 1, static_cast<int>(std::ceil(y0)) + 1,
                       static_cast<int>(std::floor(x1)) - 1, static_cast<int>(std::floor(y1)) - 1};
    return box.Intersect(InsideUpright(q)).Intersect(c.clip);
}

}  // namespace platform
