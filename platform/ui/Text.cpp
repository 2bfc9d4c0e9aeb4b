/*
 * Strips colour tags from a text, lays it out through services shared by all texts, and draws the
 * resulting picture with its shadow and outline. set_text prepares the shown characters;
 * DrawGraphic then picks a render scale, fits the size if asked, fetches the picture from the
 * cache and places it in the rectangle. Layout works in screen pixels and placement in canvas
 * units, so values are multiplied or divided by the render scale on the way. Several memos keep
 * the work of earlier frames, and each is dropped when what it was made from changes.
 */
#include "ui/Text.h"

#include <cmath>

#include "render/PixelImage.h"
#include "render/RenderContext.h"
#include "resources/FieldReader.h"
#include "ui/RectTransform.h"
#include "ui/text/FontLibrary.h"
#include "ui/text/TextCache.h"
#include "ui/text/TextRasterizer.h"

namespace platform {

namespace {
// The order of the members matters: the rasterizer is built on the fonts and the cache on the
// rasterizer, and they are destroyed in reverse.
struct TextServices {
    FontLibrary fonts;
    TextRasterizer rasterizer{fonts};
    TextCache cache{rasterizer};
    std::string language;
};
// Built at first use, so a text created during static start-up still finds the services ready.
TextServices& Services() {
    static TextServices s;
    return s;
}

TextAlign HorizontalOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return TextAlign::Left;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return TextAlign::Right;
        default:
            return TextAlign::Center;
    }
}
// Where the interface reads right to left, a text aligned to one side aligns to the other.
TextAlign Mirrored(TextAlign a) {
    if (a == TextAlign::Left) return TextAlign::Right;
    if (a == TextAlign::Right) return TextAlign::Left;
    return a;
}
// Relies on TextAnchor listing its values in rows of three from the top: MiddleRight is 5, and 5 /
// 3 gives 1.
int VerticalOf(TextAnchor a) {  // 0 upper, 1 middle, 2 lower
    return static_cast<int>(a) / 3;
}
}  // namespace

Text::Text() {
    raycastTarget = false;
}

// Defined here because the header only forward-declares MipChain, and unique_ptr needs the whole
// type to delete it.
Text::~Text() = default;

TextCache& Text::Cache() {
    return Services().cache;
}

namespace {

int HexValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view s) {
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return std::nullopt;
    float ch[4] = {1, 1, 1, 1};
    // Runs three times for seven characters and four times for nine; without the last pair, alpha
    // stays 1. The pair "80" gives 128 / 255, about 0.5.
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        int hi = HexValue(s[1 + i * 2]), lo = HexValue(s[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color(ch[0], ch[1], ch[2], ch[3]);
}

}  // namespace

// Rebuilds shown_ and the markup colour from nothing, so no colour of the previous text remains. A
// colour tag that is unclosed or holds no valid hex colour is copied as ordinary text.
void Text::set_text(std::string t) {
    text_ = std::move(t);
    markupColor_.reset();
    shown_.clear();
    shown_.reserve(text_.size());
    // Colour tags are taken out; the first one colours the whole text.
    for (std::size_t i = 0; i < text_.size();) {
        if (text_.compare(i, 7, "<color=") == 0) {
            std::size_t close = text_.find('>', i);
            if (close != std::string::npos) {
                auto colour = ParseHexColor(std::string_view(text_).substr(i + 7, close - i - 7));
                if (colour) {
                    // Later valid tags are removed too, but do not change the colour.
                    if (!markupColor_) markupColor_ = colour;
                    i = close + 1;
                    continue;
                }
            }
        } else if (text_.compare(i, 8, "</color>") == 0) {
            // Closing tags are dropped wherever they stand, even without an opening one.
            i += 8;
            continue;
        }
        shown_ += text_[i++];
    }
}

void Text::SetLanguageHint(std::string language) {
    Services().language = std::move(language);
}

// Measures at fontSize with one pixel per canvas unit. The maximum width of 0 means no wrapping,
// and best fit is not considered.
float Text::preferredWidth() const {
    TextRequest r{shown_,      fontSize,           bold, 0, HorizontalOf(alignment),
                  lineSpacing, Services().language};
    return static_cast<float>(Services().rasterizer.Measure(r).width);
}

float Text::preferredHeight() const {
    TextRequest r{shown_,      fontSize,           bold, 0, HorizontalOf(alignment),
                  lineSpacing, Services().language};
    return static_cast<float>(Services().rasterizer.Measure(r).height);
}

int Text::FittedSize(float scale, float width, float height) const {
    const Fit& f = fit_;
    // A size of 0 marks a memo that has not been filled. Floats are compared exactly, so the
    // smallest change of scale or box fits again.
    if (f.size > 0 && f.text == shown_ && f.scale == scale && f.width == width &&
        f.height == height && f.lo == resizeTextMinSize && f.hi == resizeTextMaxSize &&
        f.bold == bold && f.language == Services().language)
        return f.size;
    int size = FitNow(scale, width, height);
    fit_ = {shown_,
            scale,
            width,
            height,
            resizeTextMinSize,
            resizeTextMaxSize,
            size,
            bold,
            Services().language};
    return size;
}

// Looks a size up before laying the text out. The result is a copy, since a later call may clear
// or grow the list.
Text::MeasuredSize Text::Measured(int pixelSize, int maxWidth) const {
    MeasureMemo& m = measured_;
    const TextAlign align = HorizontalOf(alignment);
    const std::string& language = Services().language;
    // These values hold for the whole list, so a change in one makes every stored size stale;
    // pixel size and width are kept per entry.
    if (m.text != shown_ || m.bold != bold || m.language != language || m.align != align ||
        m.lineSpacing != lineSpacing) {
        m.text = shown_;
        m.bold = bold;
        m.language = language;
        m.align = align;
        m.lineSpacing = lineSpacing;
        m.sizes.clear();
    }
    for (const MeasuredSize& s : m.sizes)
        if (s.pixelSize == pixelSize && s.maxWidth == maxWidth) return s;
    TextLayout layout = Services().rasterizer.Measure(
        TextRequest{shown_, pixelSize, bold, maxWidth, align, lineSpacing, language});
    // A text that keeps changing its scale tries few sizes again and again; a bound keeps the
    // list short for one that does not.
    if (m.sizes.size() >= 64) m.sizes.clear();
    m.sizes.push_back(
        {pixelSize, maxWidth, layout.width, layout.height, layout.boxHeight, layout.LineCount()});
    return m.sizes.back();
}

int Text::FitNow(float scale, float width, float height) const {
    // The largest size from the range whose layout fits the rectangle.
    int lo = resizeTextMinSize, hi = std::max(resizeTextMinSize, resizeTextMaxSize);
    // The answer when even the smallest size does not fit.
    int best = lo;
    // Halves the range each time, taking it that a size below a fitting one fits too. From 10 to
    // 40 it tries 25 first, then 33 if that fits or 17 if not.
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        // Measured in the pixels it will be drawn at: size 20 at scale 1.5 is laid out at 30. A
        // width of 0 lets the lines run on.
        const MeasuredSize layout =
            Measured(std::max(1, static_cast<int>(std::lround(static_cast<float>(mid) * scale))),
                     horizontalOverflow == HorizontalWrapMode::Wrap
                         ? std::max(1, static_cast<int>(width * scale))
                         : 0);
        // A line in a taller face may stand out of the box a little: its letters are no
        // taller. Several such lines add up, so wrapped text must also fit by its own height
        // (with a little of that room to spare), or it runs out of its box.
        const float room = height * scale + 0.5f;
        // The half pixel allows for rounding. For a box 40 high at scale 2, room is 80.5, and text
        // of several lines may be up to about 88.5 high.
        bool fits = static_cast<float>(layout.width) <= width * scale + 0.5f &&
                    static_cast<float>(layout.boxHeight) <= room &&
                    (layout.lines <= 1 || static_cast<float>(layout.height) <= room * 1.1f);
        if (fits) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

// Counts calls as frames, so it should be called once per drawn frame; an extra call would settle
// the scale sooner.
float Text::RenderScaleFor(float scale) {
    // A pulse stays within this share of the scale it started at.
    constexpr float kWaver = 0.08f;
    // Frames at one scale after which the text is rendered at it, picture or not.
    constexpr int kSettleFrames = 20;
    if (scale == lastScale_) {
        ++steadyFrames_;
    } else {
        lastScale_ = scale;
        steadyFrames_ = 0;
    }
    // Compared with the rendered scale and not the last one, so a slow drift cannot creep away
    // unnoticed. Rendered at 1.0, a scale of 1.05 keeps the picture and 1.10 replaces it.
    const bool wavering = renderScale_ > 0 && std::fabs(scale / renderScale_ - 1) <= kWaver;
    if (!wavering || steadyFrames_ >= kSettleFrames) renderScale_ = scale;
    return renderScale_;
}

void Text::DrawGraphic(RenderContext& ctx, const Affine2D& toPixels, float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt || shown_.empty()) return;
    Color c = DrawColor(alpha);
    // The markup replaces the colour but is still multiplied by the drawn alpha, so such a text
    // fades with the rest.
    if (markupColor_)
        c = Color(markupColor_->r, markupColor_->g, markupColor_->b, markupColor_->a * c.a);
    if (c.a <= 0) return;
    if (IsGrey()) {
        // Weighs the channels by perceived brightness and squeezes the result into 0.2 to 0.8, so
        // black becomes dark grey and white light grey.
        float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        c = Color(0.2f + 0.6f * l, 0.2f + 0.6f * l, 0.2f + 0.6f * l, c.a);
    }
    Rect rect = rt->rect();
    // Screen pixels per canvas unit: the text is drawn at the size it shows at.
    float scale = std::sqrt(std::fabs(toPixels.Determinant()));
    // A flattened transform shows nothing, and the divisions below need a scale above zero.
    if (scale <= 0) return;
    // From here at is the scale of the layout and scale the one on screen. Fitting and rendering
    // use at, so a pulsing text keeps its size and line breaks while the transform stretches it.
    const float at = RenderScaleFor(scale);
    int size = resizeTextForBestFit ? FittedSize(at, rect.width, rect.height) : fontSize;
    const TextAlign align =
        rt->readsRightToLeft() ? Mirrored(HorizontalOf(alignment)) : HorizontalOf(alignment);
    // Filled in place: the request keeps the room of its texts from frame to frame.
    TextRequest& req = drawRequest_;
    req.text = shown_;
    // Size 36 at scale 1.5 asks for 54 pixels; the floor of 1 keeps tiny scales valid.
    req.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * at)));
    req.bold = bold;
    req.maxWidth = horizontalOverflow == HorizontalWrapMode::Wrap
                       ? std::max(1, static_cast<int>(rect.width * at))
                       : 0;
    req.align = align;
    req.lineSpacing = lineSpacing;
    req.language = Services().language;
    auto rendered = Services().cache.Get(req);
    if (!rendered || !rendered->surface) return;

    const int outlinePixels =
        outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * at))) : 0;
    // Comparing pointers is enough to see a new picture. Holding rendered_ also keeps the old one
    // alive, so its address cannot be reused by another.
    if (rendered != rendered_ || !image_) {
        image_ = std::make_unique<MipChain>(MipChain::FromCoverage(rendered->surface.get()));
        rendered_ = rendered;
        // The outline was made from the old picture and must be made again.
        outline_.reset();
    }
    if (outlinePixels > 0 && (!outline_ || outlinePixels != outlinePixels_)) {
        outline_ = std::make_unique<MipChain>(MipChain::OutlineOf(*image_, outlinePixels));
        outlinePixels_ = outlinePixels;
    }

    // Back to canvas units: a picture 108 pixels wide at 1.5 takes 72 units.
    float w = static_cast<float>(rendered->width()) / at;
    float h = static_cast<float>(rendered->height()) / at;
    float x = rect.x, y = rect.y;
    switch (align) {
        case TextAlign::Left:
            x = rect.x;
            break;
        case TextAlign::Center:
            x = rect.x + (rect.width - w) / 2;
            break;
        case TextAlign::Right:
            x = rect.xMax() - w;
            break;
    }
    switch (VerticalOf(alignment)) {
        // The y axis points up, so upper text hangs from yMax.
        case 0:
            y = rect.yMax() - h;
            break;
        case 1:
            y = rect.y + (rect.height - h) / 2;
            break;
        default:
            y = rect.y;
            break;
    }
    // Whole pixels keep glyphs crisp when nothing is rotated.
    if (toPixels.b == 0 && toPixels.c == 0) {
        Vec2 p = toPixels.Apply({x, y});
        Vec2 snapped{std::round(p.x), std::round(p.y)};
        // The shift is in screen pixels, so it is divided by the true scale and not by at: 10.4
        // rounds to 10, which at scale 2 moves x by -0.2.
        x += (snapped.x - p.x) / scale;
        y += (snapped.y - p.y) / scale;
    }
    int tw = rendered->width(), th = rendered->height();
    // Shadow, outline and letters are drawn in this order so that the letters end on top. The
    // first two take the text's alpha as well, so all three fade together.
    if (shadowOffset.x != 0 || shadowOffset.y != 0) {
        Color sc = shadowColor;
        sc.a *= c.a;
        ctx.DrawImage(*image_, tw, th, toPixels, Rect(x + shadowOffset.x, y + shadowOffset.y, w, h),
                      sc);
    }
    if (outlinePixels > 0 && outline_ && !outline_->empty()) {
        Color oc = outlineColor;
        oc.a *= c.a;
        // The outline picture is larger by outlinePixels on each side; growing the rectangle by
        // the same amount in canvas units keeps it lined up with the letters.
        const float o = static_cast<float>(outlinePixels) / at;
        ctx.DrawImage(*outline_, tw + 2 * outlinePixels, th + 2 * outlinePixels, toPixels,
                      Rect(x - o, y - o, w + 2 * o, h + 2 * o), oc);
    }
    ctx.DrawImage(*image_, tw, th, toPixels, Rect(x, y, w, h), c);
}

void Text::Deserialize(FieldReader& f) {
    Graphic::Deserialize(f);
    // Goes through set_text, since text_ alone would leave the shown text and markup colour unset.
    if (std::string t; f.Read("text", t)) set_text(std::move(t));
    f.Read("fontSize", fontSize);
    f.Read("bold", bold);
    f.ReadEnum("alignment", alignment,
               {{"UpperLeft", TextAnchor::UpperLeft},
                {"UpperCenter", TextAnchor::UpperCenter},
                {"UpperRight", TextAnchor::UpperRight},
                {"MiddleLeft", TextAnchor::MiddleLeft},
                {"MiddleCenter", TextAnchor::MiddleCenter},
                {"MiddleRight", TextAnchor::MiddleRight},
                {"LowerLeft", TextAnchor::LowerLeft},
                {"LowerCenter", TextAnchor::LowerCenter},
                {"LowerRight", TextAnchor::LowerRight}});
    f.ReadEnum("horizontalOverflow", horizontalOverflow,
               {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    f.Read("lineSpacing", lineSpacing);
    f.Read("bestFit", resizeTextForBestFit);
    f.Read("minSize", resizeTextMinSize);
    f.Read("maxSize", resizeTextMaxSize);
    f.Read("outlineColor", outlineColor);
    f.Read("outlineWidth", outlineWidth);
    f.Read("shadowColor", shadowColor);
    f.Read("shadowOffset", shadowOffset);
}

}  // namespace platform
