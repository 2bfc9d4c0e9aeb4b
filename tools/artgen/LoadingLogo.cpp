// The title "SCRAPLINE": chunky bouncing letters with a fat outline and a 3-D edge, over a
// steel cog, on a hazard-striped plate.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "LoadingScreen.h"
#include "Paint.h"

namespace artgen {

namespace {

constexpr const char* kTitle = "SCRAPLINE";

// Puts every letter of the title into the current path, each turned and lifted a little so
// the word bounces. Layout is measured once so every layer gets the same letters.
void TitlePath(cairo_t* cr, double cx, double baseline, double width, double dy = 0) {
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 100);
    const std::string title = kTitle;
    constexpr double kTracking = 4;  // extra space between letters, at size 100
    double total = 0;
    for (char ch : title) {
        const char s[2] = {ch, 0};
        cairo_text_extents_t e;
        cairo_text_extents(cr, s, &e);
        total += e.x_advance + kTracking;
    }
    total -= kTracking;
    const double size = 100 * width / total;
    cairo_set_font_size(cr, size);
    const double scale = size / 100;
    constexpr std::array<double, 9> kTilt{-0.07, 0.05,  -0.04, 0.06, -0.05,
                                          0.04,  -0.06, 0.05,  -0.03};
    constexpr std::array<double, 9> kLift{0, -6, 3, -4, 2, -5, 3, -3, 1};
    double x = cx - width / 2;
    cairo_new_path(cr);
    for (std::size_t i = 0; i < title.size(); ++i) {
        const char s[2] = {title[i], 0};
        cairo_text_extents_t e;
        cairo_text_extents(cr, s, &e);
        const double mid = x + e.x_bearing + e.width / 2;
        cairo_save(cr);
        cairo_translate(cr, mid, baseline + dy + kLift[i % kLift.size()] * scale - e.height / 2);
        cairo_rotate(cr, kTilt[i % kTilt.size()]);
        cairo_move_to(cr, -e.width / 2 - e.x_bearing, e.height / 2);
        cairo_text_path(cr, s);
        cairo_restore(cr);
        x += e.x_advance + kTracking * scale;
    }
}

void HazardPlate(cairo_t* cr, double x, double y, double w, double h) {
    const double r = h * 0.3;
    RoundedRectPath(cr, x, y, w, h, r);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    const double o = 6;
    RoundedRectPath(cr, x + o, y + o, w - 2 * o, h - 2 * o, r - o);
    SetColour(cr, palette::kHazardYellow);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (double sx = x - h; sx < x + w + h; sx += 44) {
        cairo_move_to(cr, sx, y + h);
        cairo_line_to(cr, sx + 22, y + h);
        cairo_line_to(cr, sx + 22 + h, y);
        cairo_line_to(cr, sx + h, y);
        cairo_close_path(cr);
    }
    SetColour(cr, palette::kHazardDark);
    cairo_fill(cr);
    cairo_rectangle(cr, x, y, w, h);
    FillWith(cr, VerticalGradient(y, y + h,
                                  {{0, palette::kWhite.WithAlpha(0.35)},
                                   {0.45, palette::kWhite.WithAlpha(0.0)},
                                   {1, palette::kBlack.WithAlpha(0.25)}}));
    cairo_restore(cr);
    // Rivets at both ends.
    for (double rx : {x + h * 0.45, x + w - h * 0.45}) {
        cairo_arc(cr, rx, y + h / 2, h * 0.16, 0, 2 * std::numbers::pi);
        SetColour(cr, palette::kInk);
        cairo_fill(cr);
        cairo_arc(cr, rx, y + h / 2, h * 0.11, 0, 2 * std::numbers::pi);
        FillWith(cr, VerticalGradient(y + h * 0.35, y + h * 0.65,
                                      {{0, palette::kSteel.light}, {1, palette::kSteel.dark}}));
    }
}

void Cog(cairo_t* cr, double cx, double cy, double r) {
    const auto& steel = palette::kSteel;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    GearPath(cr, cx, cy, r, r * 0.8, r * 0.3, 12);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 12);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    FillWith(cr, VerticalGradient(cy - r, cy + r,
                                  {{0, steel.light}, {0.5, steel.base}, {1, steel.dark}}));
    // A raised ring on the cog's face.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.58, 0, 2 * std::numbers::pi);
    cairo_set_line_width(cr, r * 0.1);
    SetColour(cr, steel.dark.WithAlpha(0.6));
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

}  // namespace

void DrawLoadingLogo(cairo_t* cr, double w, double h) {
    const double cx = w / 2;
    // The cog stands behind the middle of the word; the plate underlines it.
    Cog(cr, cx, h * 0.44, h * 0.39);
    HazardPlate(cr, w * 0.16, h * 0.70, w * 0.68, h * 0.18);

    const double textWidth = w - 120, baseline = h * 0.53;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // 3-D edge: the letters repeated downwards in a dark orange, then one fat outline
    // around letters and edge together.
    for (double d = 16; d > 0; d -= 2) {
        TitlePath(cr, cx, baseline, textWidth, d);
        SetColour(cr, palette::kOrange.dark.Mix(palette::kOrange.outline, d / 16));
        cairo_fill(cr);
    }
    TitlePath(cr, cx, baseline, textWidth, 16);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 30);
    cairo_stroke(cr);
    TitlePath(cr, cx, baseline, textWidth, 0);
    cairo_set_line_width(cr, 30);
    cairo_stroke(cr);
    for (double d = 16; d > 0; d -= 2) {
        TitlePath(cr, cx, baseline, textWidth, d);
        SetColour(cr, palette::kOrange.dark.Mix(palette::kOrange.outline, d / 24));
        cairo_fill(cr);
    }
    // Face: sunny yellow to orange, with a gloss over the top half of the letters.
    const double top = baseline - 104, bottom = baseline + 24;
    TitlePath(cr, cx, baseline, textWidth, 0);
    FillWith(
        cr,
        VerticalGradient(
            top, bottom,
            {{0, palette::kGold.light}, {0.5, palette::kHazardYellow}, {1, palette::kOrange.base}}),
        true);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, top - 20, w, (bottom - top) * 0.48 + 20);
    SetColour(cr, palette::kWhite.WithAlpha(0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    TitlePath(cr, cx, baseline, textWidth, 0);
    SetColour(cr, palette::kWhite.WithAlpha(0.5));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Sparkle(cr, w - 78, h * 0.16, 26, palette::kWhite);
    Sparkle(cr, 80, h * 0.72, 16, palette::kWhite.WithAlpha(0.9));
}

}  // namespace artgen
