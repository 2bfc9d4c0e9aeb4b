#include "ui/text/TextRasterizer.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "ui/text/RunShaper.h"

namespace platform {

namespace {

// Transparent white, so that filtering the texture at glyph edges never pulls in black.
constexpr std::uint32_t kClearWhite = 0x00FFFFFFu;

// Copies the run's coverage into the text's surface at (x, y); where glyphs of neighbouring
// runs overlap, the stronger coverage wins.
void CopyCoverage(const SDL_Surface& run, SDL_Surface& target, int x, int y) {
    const int x0 = std::max(0, -x);
    const int y0 = std::max(0, -y);
    const int x1 = std::min(run.w, target.w - x);
    const int y1 = std::min(run.h, target.h - y);
    for (int sy = y0; sy < y1; ++sy) {
        const auto* src =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(run.pixels) +
                                                   static_cast<std::ptrdiff_t>(sy) * run.pitch);
        auto* dst =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                             static_cast<std::ptrdiff_t>(sy + y) * target.pitch);
        // Both pixels are white, so the larger value is the one with more coverage.
        for (int sx = x0; sx < x1; ++sx) {
            dst[sx + x] = std::max(dst[sx + x], src[sx] | 0x00FFFFFFu);
        }
    }
}

}  // namespace

std::size_t RenderedText::PixelBytes() const {
    return surface ? static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h)
                   : 0;
}

SurfacePtr TextRasterizer::RenderSingleRun(const TextRequest& r, const TextLayout& layout) {
    // Most labels are one line in one font: SDL_ttf's drawing of that run (white, coverage in
    // alpha, ARGB8888) already is the whole text when it fills the box exactly.
    if (layout.lines.size() != 1 || layout.lines[0].runs.size() != 1) return nullptr;
    const TextLine& line = layout.lines[0];
    const TextRun& run = line.runs[0];
    TTF_Font* font = fonts_.Font(run.face, r.pixelSize, r.bold);
    if (font == nullptr || line.x != 0 || line.baseline != TTF_FontAscent(font)) return nullptr;
    SurfacePtr drawn = text::RenderRun(fonts_, run, r.pixelSize, r.bold);
    if (!drawn || drawn->w != layout.width || drawn->h != layout.height) return nullptr;
    SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_BLEND);
    return drawn;
}

TextLayout TextRasterizer::Measure(const TextRequest& request) {
    return layouter_.Layout(Sanitized(request));
}

RenderedText TextRasterizer::Render(const TextRequest& request) {
    const TextRequest r = Sanitized(request);
    RenderedText result;
    result.layout = layouter_.Layout(r);
    const TextLayout& layout = result.layout;
    if (layout.width <= 0 || layout.height <= 0) return result;

    if (SurfacePtr whole = RenderSingleRun(r, layout)) {
        result.surface = std::move(whole);
        return result;
    }
    result.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32,
                                                        SDL_PIXELFORMAT_ARGB8888));
    if (!result.surface) {
        spdlog::error("Text: cannot make a {}x{} surface: {}", layout.width, layout.height,
                      SDL_GetError());
        return result;
    }
    SDL_Surface& target = *result.surface;
    SDL_FillRect(&target, nullptr, kClearWhite);
    SDL_SetSurfaceBlendMode(&target, SDL_BLENDMODE_BLEND);

    for (const TextLine& line : layout.lines) {
        for (const TextRun& run : line.runs) {
            SurfacePtr drawn = text::RenderRun(fonts_, run, r.pixelSize, r.bold);
            if (!drawn) continue;
            TTF_Font* font = fonts_.Font(run.face, r.pixelSize, r.bold);
            const int ascent = font ? TTF_FontAscent(font) : line.ascent;
            if (SDL_MUSTLOCK(drawn.get())) SDL_LockSurface(drawn.get());
            CopyCoverage(*drawn, target, line.x + run.x, line.baseline - ascent);
            if (SDL_MUSTLOCK(drawn.get())) SDL_UnlockSurface(drawn.get());
        }
    }
    return result;
}

}  // namespace platform
