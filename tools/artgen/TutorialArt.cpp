// The tutorial's pointing hand and the highlight ring round the control it points at, the
// flash of flying rewards, and the rating panel's stars.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "IconKit.h"
#include "MainInterfaceArt.h"
#include "Paint.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

// The five-pointed star of the rating panel, soft-cornered by its own outline.
void RatingStar(cairo_t* cr, double w, double h, bool filled) {
    cairo_save(cr);
    DesignBox(cr, w, h, 160, 160);
    const auto star = [](cairo_t* c) { StarPath(c, 80, 86, 72, 34, 5); };
    InkOutline(cr, star, 8);
    if (filled) {
        RampFill(cr, star, palette::kGold, 14, 150);
        GlossBand(cr, star, 14, 56, 0.5);
        Sparkle(cr, 116, 40, 12, palette::kWhite);
    } else {
        cairo_new_path(cr);
        star(cr);
        FillWith(cr, VerticalGradient(14, 150, {{0, icon::kNavy.dark}, {1, icon::kNavy.base}}));
    }
    cairo_restore(cr);
}

}  // namespace

void DrawFinger(cairo_t* cr, double w, double h) {
    // Built pointing straight up with the fingertip at the origin, then tipped over so the
    // hand hangs below and to the right of what it points at.
    const double tipX = w * kFingerPivot.x, tipY = h * (1 - kFingerPivot.y);
    const double s = h / 250;
    cairo_save(cr);
    cairo_translate(cr, tipX, tipY + icon::kOutline * s);
    cairo_scale(cr, s, s);
    cairo_rotate(cr, -0.32);
    const Ramp& glove = icon::kCream;
    const auto finger = [](cairo_t* c) { RoundedRectPath(c, -17, 0, 34, 104, 17); };
    const auto palm = [](cairo_t* c) { RoundedRectPath(c, -24, 66, 96, 94, 30); };
    // The three other fingers curled over the palm, one above the other.
    const auto curl = [](double y) {
        return [y](cairo_t* c) { RoundedRectPath(c, 12, y, 64, 29, 14.5); };
    };
    const auto thumb = [](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, -22, 116);
        cairo_rotate(c, 0.55);
        RoundedRectPath(c, -15, -40, 30, 58, 15);
        cairo_restore(c);
    };
    const auto cuff = [](cairo_t* c) { RoundedRectPath(c, -20, 152, 92, 40, 12); };
    const PathFunction parts[] = {cuff, palm, finger, curl(68), curl(96), curl(124), thumb};
    // One fat outline round the whole hand first; then each part back to front, with a
    // thin line where it overlaps the one behind.
    for (const PathFunction& part : parts)
        InkOutline(cr, part, icon::kOutline);
    InkedPiece(cr, cuff, palette::kBlue, 152, 192, icon::kOutline, false);
    for (std::size_t i = 1; i < std::size(parts); ++i) {
        RampFill(cr, parts[i], glove, 0, 200);
        cairo_new_path(cr);
        parts[i](cr);
        cairo_set_line_width(cr, 3.5);
        SetColour(cr, glove.outline.WithAlpha(0.75));
        cairo_stroke(cr);
    }
    // A shine down the pointing finger.
    cairo_new_path(cr);
    cairo_move_to(cr, -7, 16);
    cairo_line_to(cr, -7, 60);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, palette::kWhite.WithAlpha(0.9));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawGlowRing(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    const Colour c = palette::kSun;
    FillWith(cr, RadialGradient(cx, cy, 0, r,
                                {{0, c.WithAlpha(0)},
                                 {0.52, c.WithAlpha(0)},
                                 {0.7, c.WithAlpha(0.55)},
                                 {0.78, palette::kWhite.WithAlpha(0.95)},
                                 {0.86, c.WithAlpha(0.5)},
                                 {1, c.WithAlpha(0)}}));
}

void DrawSparkleFlash(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    FillWith(cr, RadialGradient(cx, cy, 0, r,
                                {{0, palette::kWhite.WithAlpha(0.9)},
                                 {0.3, palette::kSun.WithAlpha(0.45)},
                                 {1, palette::kSun.WithAlpha(0)}}));
    Sparkle(cr, cx, cy, r * 0.95, palette::kWhite);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, kPi / 4);
    Sparkle(cr, 0, 0, r * 0.5, palette::kWhite.WithAlpha(0.8));
    cairo_restore(cr);
}

void DrawStarEmpty(cairo_t* cr, double w, double h) {
    RatingStar(cr, w, h, false);
}

void DrawStarFull(cairo_t* cr, double w, double h) {
    RatingStar(cr, w, h, true);
}

}  // namespace artgen
