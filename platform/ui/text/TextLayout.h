// The measured shape of a text: lines, and on each line the runs of one font and direction,
// placed left to right as they will be drawn.
#pragma once

#include <SDL2/SDL_surface.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/text/FontFace.h"

namespace platform {

struct TextRun {
    std::u32string text;  // reading order; the shaper lays right-to-left runs out itself
    FaceId face = kNoFace;
    bool rtl = false;
    const char* script = "Zyyy";  // ISO 15924 tag handed to the shaper
    int x = 0;                    // left edge within the line
    int width = 0;
};

struct TextLine {
    int x = 0;         // left edge within the text's box (alignment)
    int baseline = 0;  // from the top of the box
    int width = 0;
    int ascent = 0;             // above the baseline
    int descent = 0;            // below the baseline
    int lineSkip = 0;           // natural distance from this baseline to the next, before spacing
    bool rtl = false;           // belongs to a right-to-left paragraph
    std::vector<TextRun> runs;  // left to right
};

struct TextLayout {
    int width = 0;
    int height = 0;
    // The height the lines would take in the primary face's line boxes. Arabic and CJK faces
    // reserve more room above and below their letters than Latin does; a text fitted to a box
    // by this height gets the size Latin text would, and its letters read as large.
    int boxHeight = 0;
    std::vector<TextLine> lines;
    int missingGlyphs = 0;  // code points no installed font has; drawn as the primary's box

    int LineCount() const { return static_cast<int>(lines.size()); }
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A rendered text: white glyphs whose alpha is the coverage, in SDL_PIXELFORMAT_ARGB8888 with
// blending on, so the caller tints it with colour and alpha modulation. The surface is null
// when the text has no area (empty text, no fonts).
struct RenderedText {
    TextLayout layout;
    SurfacePtr surface;

    int width() const { return layout.width; }
    int height() const { return layout.height; }
    std::size_t PixelBytes() const;
};

}  // namespace platform
