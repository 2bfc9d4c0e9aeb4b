// The loading screen's progress bar (a track and its fill, same size so they overlay) and
// the glow that pulses with the progress.
#include <cmath>

#include "LoadingScreen.h"
#include "Paint.h"

namespace artgen {

namespace {

// Inset of the fill inside the track: the outline plus a thin dark gap.
constexpr double kTrackInset = 8.0;

}  // namespace

void DrawLoadingBarBack(cairo_t* cr, double w, double h) {
    const double r = h / 2 - 1;
    RoundedRectPath(cr, 1, 1, w - 2, h - 2, r);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    // The sunken track: darker at the top where the rim shades it.
    RoundedRectPath(cr, 5, 5, w - 10, h - 10, r - 4);
    FillWith(cr, VerticalGradient(5, h - 5,
                                  {{0, Colour::Hex(0x1E1930)},
                                   {0.35, Colour::Hex(0x3A3152)},
                                   {1, Colour::Hex(0x4A4066)}}));
    // A light rim along the bottom edge catches the light.
    RoundedRectPath(cr, 3, 3, w - 6, h - 6, r - 2);
    SetColour(cr, palette::kWhite.WithAlpha(0.18));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DrawLoadingBarFill(cairo_t* cr, double w, double h) {
    const double x = kTrackInset, y = kTrackInset, fw = w - 2 * kTrackInset,
                 fh = h - 2 * kTrackInset;
    const double r = fh / 2;
    RoundedRectPath(cr, x, y, fw, fh, r);
    cairo_pattern_t* across = cairo_pattern_create_linear(x, 0, x + fw, 0);
    const Colour from = palette::kHazardYellow, mid = palette::kOrange.light,
                 to = palette::kOrange.base;
    cairo_pattern_add_color_stop_rgb(across, 0, from.r, from.g, from.b);
    cairo_pattern_add_color_stop_rgb(across, 0.6, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(across, 1, to.r, to.g, to.b);
    FillWith(cr, across, true);
    cairo_save(cr);
    cairo_clip(cr);
    // Diagonal stripes, like a hazard tape running along the bar.
    cairo_new_path(cr);
    for (double sx = x - fh; sx < x + fw + fh; sx += 36) {
        cairo_move_to(cr, sx, y + fh);
        cairo_line_to(cr, sx + 16, y + fh);
        cairo_line_to(cr, sx + 16 + fh, y);
        cairo_line_to(cr, sx + fh, y);
        cairo_close_path(cr);
    }
    SetColour(cr, palette::kWhite.WithAlpha(0.16));
    cairo_fill(cr);
    // Shade along the bottom and gloss along the top.
    cairo_rectangle(cr, x, y, fw, fh);
    FillWith(cr, VerticalGradient(y, y + fh,
                                  {{0, palette::kWhite.WithAlpha(0.0)},
                                   {0.6, palette::kWhite.WithAlpha(0.0)},
                                   {1, palette::kOrange.dark.WithAlpha(0.45)}}));
    RoundedRectPath(cr, x + r * 0.6, y + fh * 0.12, fw - r * 1.2, fh * 0.34, fh * 0.17);
    FillWith(cr, VerticalGradient(
                     y, y + fh * 0.5,
                     {{0, palette::kWhite.WithAlpha(0.7)}, {1, palette::kWhite.WithAlpha(0.1)}}));
    cairo_restore(cr);
}

void DrawLoadingGlow(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2;
    const Colour c = palette::kSun;
    cairo_rectangle(cr, 0, 0, w, h);
    // A smooth, roughly Gaussian falloff that reaches zero before the square's edge.
    FillWith(cr, RadialGradient(w / 2, h / 2, 0, r,
                                {{0.0, c.WithAlpha(1.0)},
                                 {0.2, c.WithAlpha(0.82)},
                                 {0.4, c.WithAlpha(0.48)},
                                 {0.6, c.WithAlpha(0.2)},
                                 {0.8, c.WithAlpha(0.05)},
                                 {1.0, c.WithAlpha(0.0)}}));
}

}  // namespace artgen
