// An interface text: laid out in the element's rectangle by its alignment, wrapped at the
// rectangle's width, drawn in any of the scripts the installed fonts cover (right-to-left
// shaping included), optionally shrunk to fit, outlined or shadowed. Rendered texts are kept in
// a shared cache, so a counter that shows a value again draws it without laying it out anew.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Graphic.h"
#include "ui/text/TextRequest.h"

namespace platform {

struct RenderedText;
class MipChain;
class TextCache;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };

class Text : public Graphic {
  public:
    Text();
    ~Text() override;

    // The text as set, markup included. A <color=#RRGGBB> or <color=#RRGGBBAA> tag (closed by
    // </color>) colours the text in place of `color`; the tags themselves are not shown.
    const std::string& text() const { return text_; }
    void set_text(std::string t);
    // The text as drawn: without its markup.
    const std::string& shownText() const { return shown_; }

    int fontSize = 36;
    bool bold = true;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    float lineSpacing = 1;
    // Shrinks the size (down to the minimum) until the text fits the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // An outline of this width in canvas units (0: none), and a drop shadow (offset 0: none).
    Color outlineColor = Color(0, 0, 0, 0.8f);
    float outlineWidth = 0;
    Color shadowColor = Color(0, 0, 0, 0.5f);
    Vec2 shadowOffset;

    // The size the text takes at its font size, in canvas units (no wrapping).
    float preferredWidth() const;
    float preferredHeight() const;

    void DrawGraphic(RenderContext& ctx, const Affine2D& toPixels, float alpha) override;
    void Deserialize(FieldReader& fields) override;

    // The fonts and the rendered-text cache every text shares.
    static TextCache& Cache();
    // Which regional glyph forms CJK texts use ("ja", "ko", "zh-cn"; "" guesses per text).
    static void SetLanguageHint(std::string language);

    // The size a best-fit text takes in a box of width x height canvas units drawn at `scale`
    // screen pixels per unit (kept from the last time while nothing of that changed).
    int FittedSize(float scale, float width, float height) const;

  private:
    int FitNow(float scale, float width, float height) const;
    // The last fitted size and what it was fitted for: laying a text out again each frame is
    // the dearest part of drawing it.
    struct Fit {
        std::string text;
        float scale = 0, width = 0, height = 0;
        int lo = 0, hi = 0, size = 0;
        bool bold = false;
        std::string language;
    };
    mutable Fit fit_;
    // The sizes the fit has measured the shown text at: a text whose scale changes every frame
    // (a pulsing button) is fitted again each frame, mostly at sizes measured before.
    struct MeasuredSize {
        int pixelSize = 0, maxWidth = 0;
        int width = 0, height = 0, boxHeight = 0, lines = 0;
    };
    struct MeasureMemo {
        std::string text;
        bool bold = false;
        std::string language;
        TextAlign align = TextAlign::Left;
        float lineSpacing = 1;
        std::vector<MeasuredSize> sizes;
    };
    MeasuredSize Measured(int pixelSize, int maxWidth) const;
    mutable MeasureMemo measured_;
    TextRequest drawRequest_;
    std::string text_;
    std::string shown_;
    std::optional<Color> markupColor_;
    std::shared_ptr<const RenderedText> rendered_;
    std::unique_ptr<MipChain> image_;
    // The outline drawn under the text, made from the text's own picture.
    std::unique_ptr<MipChain> outline_;
    int outlinePixels_ = 0;
    // The scale the text is laid out and rendered at. A text whose scale wavers by a few
    // percent from frame to frame (a pulsing button) keeps the picture it has and is drawn
    // from it scaled, rather than laid out and rendered anew each frame; a scale that settles
    // elsewhere, or moves further, is rendered at exactly.
    float RenderScaleFor(float scale);
    float renderScale_ = 0;
    float lastScale_ = 0;
    int steadyFrames_ = 0;
};

}  // namespace platform
