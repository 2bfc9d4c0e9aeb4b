// Lays out and draws interface text in any mix of the scripts the fonts cover.
//
//   FontLibrary fonts;                 // once, at start
//   TextRasterizer text(fonts);
//   RenderedText label = text.Render({.text = "收集", .pixelSize = 48, .bold = true});
//   // label.surface: white glyphs, alpha = coverage (SDL_PIXELFORMAT_ARGB8888); tint it with
//   // SDL_SetTextureColorMod after making a texture of it.
//
// Lines wrap at spaces, and between any two Chinese, Japanese or Korean characters (never before
// closing punctuation or after opening brackets); a word wider than the line breaks between its
// characters. Right-to-left paragraphs follow the simplified bidirectional rules of Bidi.h.
// Main thread only.
#pragma once

#include "ui/text/FontLibrary.h"
#include "ui/text/TextLayout.h"
#include "ui/text/TextLayouter.h"
#include "ui/text/TextRequest.h"

namespace platform {

class TextRasterizer {
  public:
    explicit TextRasterizer(FontLibrary& fonts) : fonts_(fonts), layouter_(fonts) {}

    // The size and lines the text would have, without drawing it (for layout and best fit).
    TextLayout Measure(const TextRequest& request);

    // The text drawn; its layout equals Measure's for the same request.
    RenderedText Render(const TextRequest& request);

    FontLibrary& fonts() { return fonts_; }

  private:
    SurfacePtr RenderSingleRun(const TextRequest& request, const TextLayout& layout);

    FontLibrary& fonts_;
    text::TextLayouter layouter_;
};

}  // namespace platform
