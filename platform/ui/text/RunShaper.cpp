/*
 * Sets a shared font up for one run and has SDL_ttf measure or draw it. Both paths go through
 * PrepareRunFont, so a run is drawn with the same size, direction and script it was measured with.
 * Failures come back as a width of 0 or a null surface, never as an exception of their own.
 */
#include "ui/text/RunShaper.h"

#include <spdlog/spdlog.h>

#include "ui/text/Utf8.h"

namespace platform::text {

TTF_Font* PrepareRunFont(FontLibrary& fonts, const TextRun& run, int pixelSize, bool bold) {
    TTF_Font* font = fonts.Font(run.face, pixelSize, bold);
    if (font == nullptr) return nullptr;
    // The font is shared by every text, so each run sets the state it is shaped with.
    TTF_SetFontDirection(font, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, run.script);
    return font;
}

int MeasureRun(FontLibrary& fonts, const TextRun& run, int pixelSize, bool bold) {
    if (run.text.empty()) return 0;
    TTF_Font* font = PrepareRunFont(fonts, run, pixelSize, bold);
    if (font == nullptr) return 0;
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, EncodeUtf8(run.text).c_str(), &w, &h) != 0) {
        spdlog::warn("Text: cannot measure a run in '{}': {}", fonts.Face(run.face).family,
                     TTF_GetError());
        return 0;
    }
    return w;
}

SurfacePtr RenderRun(FontLibrary& fonts, const TextRun& run, int pixelSize, bool bold) {
    // A width of 0 also marks a run whose measuring failed, so the run must be measured before it
    // is drawn.
    if (run.text.empty() || run.width <= 0) return nullptr;
    TTF_Font* font = PrepareRunFont(fonts, run, pixelSize, bold);
    if (font == nullptr) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, EncodeUtf8(run.text).c_str(), white));
    if (!surface) {
        spdlog::warn("Text: cannot draw a run in '{}': {}", fonts.Face(run.face).family,
                     TTF_GetError());
        return nullptr;
    }
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        // The copy is made before reset frees the original; a failed conversion leaves the result
        // null.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    return surface;
}

}  // namespace platform::text
