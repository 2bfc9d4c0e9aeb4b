// The arithmetic of one premultiplied ARGB pixel (alpha in the top byte) as the rasterizer
// does it: tinting, filtering between four texels, and blending over what is there. The span
// loops (PixelSpans.h) do the same several pixels at a time and must give the same values.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/Math.h"

namespace platform::pixel {

inline constexpr std::uint32_t kRB = 0x00FF00FFu;

// Two channels at a time (bits 0-7 and 16-23): a + (b - a) * w / 256.
inline std::uint32_t Lerp2(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    return ((a * (256 - w) + b * w) >> 8) & kRB;
}

// Between four texels, weights 0..255 along x and y.
inline std::uint32_t Bilinear(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01,
                              std::uint32_t p11, std::uint32_t wx, std::uint32_t wy) {
    std::uint32_t rb = Lerp2(Lerp2(p00 & kRB, p10 & kRB, wx), Lerp2(p01 & kRB, p11 & kRB, wx), wy);
    std::uint32_t ag = Lerp2(Lerp2((p00 >> 8) & kRB, (p10 >> 8) & kRB, wx),
                             Lerp2((p01 >> 8) & kRB, (p11 >> 8) & kRB, wx), wy);
    return rb | (ag << 8);
}

// A premultiplied tint: channel factors 0..256.
struct Tint {
    std::uint32_t r = 256, g = 256, b = 256, a = 256;
    bool identity = true;
    Tint() = default;
    explicit Tint(Color c) {
        auto f = [](float v) {
            return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 256.0f + 0.5f);
        };
        a = f(c.a);
        r = f(c.r * c.a);
        g = f(c.g * c.a);
        b = f(c.b * c.a);
        identity = r == 256 && g == 256 && b == 256 && a == 256;
    }
    std::uint32_t Apply(std::uint32_t p) const {
        if (identity) return p;
        std::uint32_t pa = (((p >> 24) & 0xFF) * a) >> 8;
        std::uint32_t pr = (((p >> 16) & 0xFF) * r) >> 8;
        std::uint32_t pg = (((p >> 8) & 0xFF) * g) >> 8;
        std::uint32_t pb = ((p & 0xFF) * b) >> 8;
        return (pa << 24) | (pr << 16) | (pg << 8) | pb;
    }
};

// Premultiplied source over the destination: each channel of the destination scaled by what
// the source leaves through, then the source added. (255 leaves nothing, 0 leaves all.)
inline std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
    std::uint32_t sa = src >> 24;
    if (sa == 255) return src;
    if (sa == 0 && (src & 0xFFFFFF) == 0) return dst;
    std::uint32_t k = 256 - sa - (sa >> 7);  // 255 -> 0, 0 -> 256
    std::uint32_t rb = (((dst & kRB) * k) >> 8) & kRB;
    std::uint32_t ag = ((((dst >> 8) & kRB) * k) >> 8) & kRB;
    std::uint32_t out = rb | (ag << 8);
    // Channels never overflow: a premultiplied colour is at most its alpha.
    return out + src;
}

// The same without a branch (what Over's two early answers give, the general sum gives too).
inline std::uint32_t OverAlways(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t sa = src >> 24;
    const std::uint32_t k = 256 - sa - (sa >> 7);
    const std::uint32_t rb = (((dst & kRB) * k) >> 8) & kRB;
    const std::uint32_t ag = ((((dst >> 8) & kRB) * k) >> 8) & kRB;
    return (rb | (ag << 8)) + src;
}

}  // namespace platform::pixel
