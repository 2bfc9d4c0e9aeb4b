#include "render/PixelImage.h"

#include <cmath>

#include <SDL.h>

namespace platform {

namespace {
inline std::uint32_t Premultiply(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    auto mul = [a](std::uint8_t c) { return static_cast<std::uint32_t>((c * a + 127) / 255); };
    return (static_cast<std::uint32_t>(a) << 24) | (mul(r) << 16) | (mul(g) << 8) | mul(b);
}
}  // namespace

MipChain MipChain::FromSurface(SDL_Surface* s, bool grey) {
    MipChain m;
    if (!s) return m;
    SDL_Surface* rgba = s->format->format == SDL_PIXELFORMAT_RGBA32
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return m;
    PixelLevel base{rgba->w, rgba->h, {}};
    base.pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    bool opaque = true;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            std::uint8_t r = row[4 * x], g = row[4 * x + 1], b = row[4 * x + 2], a = row[4 * x + 3];
            if (grey) {
                // Rec. 601 luminance, lifted a little so greyed art stays readable.
                int l = (r * 299 + g * 587 + b * 114) / 1000;
                l = 40 + l * 200 / 255;
                r = g = b = static_cast<std::uint8_t>(l);
            }
            opaque = opaque && a == 255;
            base.pixels[static_cast<std::size_t>(y) * rgba->w + x] = Premultiply(r, g, b, a);
        }
    }
    SDL_UnlockSurface(rgba);
    if (rgba != s) SDL_FreeSurface(rgba);
    m.opaque_ = opaque;
    m.levels_.push_back(std::move(base));
    m.BuildLevels();
    return m;
}

MipChain MipChain::OutlineOf(const MipChain& coverage, int radius) {
    MipChain m;
    if (coverage.empty() || radius < 1) return m;
    const PixelLevel& src = coverage.level(0);
    const int r = radius, d = static_cast<int>(std::lround(static_cast<float>(radius) * 0.7f));
    PixelLevel out{src.width + 2 * r, src.height + 2 * r, {}};
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    const int offsets[8][2] = {{-r, 0},  {r, 0},  {0, -r}, {0, r},
                               {-d, -d}, {d, -d}, {-d, d}, {d, d}};
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            std::uint32_t a = src.pixels[static_cast<std::size_t>(y) * src.width + x] >> 24;
            if (a == 0) continue;
            // Spreads this pixel's coverage to the eight places it reaches.
            for (const auto& o : offsets) {
                std::uint32_t& p =
                    out.pixels[static_cast<std::size_t>(y + r + o[1]) * out.width + (x + r + o[0])];
                if ((p >> 24) < a) p = (a << 24) | (a << 16) | (a << 8) | a;
            }
        }
    m.levels_.push_back(std::move(out));
    return m;
}

MipChain MipChain::FromCoverage(SDL_Surface* s) {
    MipChain m;
    if (!s) return m;
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return m;
    PixelLevel base{argb->w, argb->h, {}};
    base.pixels.resize(static_cast<std::size_t>(argb->w) * argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            std::uint32_t a = row[x] >> 24;
            base.pixels[static_cast<std::size_t>(y) * argb->w + x] =
                (a << 24) | (a << 16) | (a << 8) | a;
        }
    }
    SDL_UnlockSurface(argb);
    if (argb != s) SDL_FreeSurface(argb);
    m.levels_.push_back(std::move(base));
    // Text is drawn at its own size; no smaller copies needed.
    return m;
}

void MipChain::BuildLevels() {
    while (true) {
        const PixelLevel& src = levels_.back();
        if (src.width <= 1 && src.height <= 1) break;
        PixelLevel dst;
        dst.width = std::max(1, src.width / 2);
        dst.height = std::max(1, src.height / 2);
        dst.pixels.resize(static_cast<std::size_t>(dst.width) * dst.height);
        for (int y = 0; y < dst.height; ++y) {
            int y0 = std::min(2 * y, src.height - 1), y1 = std::min(2 * y + 1, src.height - 1);
            for (int x = 0; x < dst.width; ++x) {
                int x0 = std::min(2 * x, src.width - 1), x1 = std::min(2 * x + 1, src.width - 1);
                std::uint32_t p[4] = {src.at(x0, y0), src.at(x1, y0), src.at(x0, y1),
                                      src.at(x1, y1)};
                // Box filter, two channels at a time.
                std::uint32_t rb = 0, ag = 0;
                for (std::uint32_t q : p) {
                    rb += q & 0x00FF00FFu;
                    ag += (q >> 8) & 0x00FF00FFu;
                }
                rb = ((rb + 0x00020002u) >> 2) & 0x00FF00FFu;
                ag = ((ag + 0x00020002u) >> 2) & 0x00FF00FFu;
                dst.pixels[static_cast<std::size_t>(y) * dst.width + x] = rb | (ag << 8);
            }
        }
        levels_.push_back(std::move(dst));
    }
}

}  // namespace platform
