// The pieces the line is built of: steel ramps, wall strips, the blinking warning line and
// the scrap bin at the bottom.
#include <cmath>
#include <numbers>

#include "Blur.h"
#include "Hazard.h"
#include "Machines.h"
#include "Paint.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

void Ink(cairo_t* cr, double width) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

}  // namespace

void DrawRamp(cairo_t* cr, double w, double h) {
    const Ramp& steel = palette::kSteel;
    const double x = 5, y = 5, gw = w - 10, gh = h - 10;
    // The girder: everything between the end caps is uniform along its length, so the
    // nine-slice can stretch it.
    RoundedRectPath(cr, x, y, gw, gh, 6);
    Ink(cr, 4);
    FillWith(cr, VerticalGradient(
                     y, y + gh,
                     {{0, steel.light}, {0.3, steel.base}, {0.75, steel.base}, {1, steel.dark}}));
    // Top flange highlight and the groove along the web.
    cairo_rectangle(cr, x + 4, y + 3, gw - 8, 3);
    SetColour(cr, palette::kWhite.WithAlpha(0.55));
    cairo_fill(cr);
    cairo_rectangle(cr, x + 4, y + gh * 0.62, gw - 8, 2);
    SetColour(cr, palette::kInk.WithAlpha(0.35));
    cairo_fill(cr);
    // End caps: hazard stripes and two rivets, inside the nine-slice border.
    for (double cx : {x + 6.0, x + gw - 6.0 - 44.0}) {
        cairo_save(cr);
        RoundedRectPath(cr, cx, y + 5, 44, gh - 10, 3);
        cairo_clip_preserve(cr);
        HazardStripes(cr, cx, y + 5, 44, gh - 10, 7);
        cairo_restore(cr);
        RoundedRectPath(cr, cx, y + 5, 44, gh - 10, 3);
        SetColour(cr, palette::kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    BoltHead(cr, x + 50, h / 2, 3.5);
    BoltHead(cr, x + gw - 50, h / 2, 3.5);
}

void DrawWall(cairo_t* cr, double w, double h) {
    const Ramp& steel = palette::kSteel;
    const double x0 = 4, x1 = w - 4;
    // Full height, so the strip tiles: side rails, a recessed web, rivets every 64 px and a
    // plate seam halfway, all repeating with the strip's own height.
    cairo_rectangle(cr, x0, -1, x1 - x0, h + 2);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    cairo_rectangle(cr, x0 + 2.5, -1, x1 - x0 - 5, h + 2);
    FillWith(cr, HorizontalGradient(
                     x0, x1,
                     {{0, steel.light}, {0.25, steel.base}, {0.75, steel.base}, {1, steel.dark}}));
    cairo_rectangle(cr, x0 + 9, -1, x1 - x0 - 18, h + 2);
    FillWith(cr, HorizontalGradient(
                     x0 + 9, x1 - 9,
                     {{0, steel.dark}, {0.3, steel.base.Mix(steel.dark, 0.4)}, {1, steel.base}}));
    for (double y = 32; y < h; y += 64) {
        BoltHead(cr, x0 + 5, y, 2.6);
        BoltHead(cr, x1 - 5, y, 2.6);
    }
    cairo_rectangle(cr, x0 + 2.5, h / 2 - 1, x1 - x0 - 5, 2);
    SetColour(cr, palette::kInk.WithAlpha(0.55));
    cairo_fill(cr);
}

void DrawWarningLine(cairo_t* cr, double w, double h) {
    // Red glow around a hot yellow core, uniform along the line so it stretches.
    const double cy = h / 2;
    PaintBlurred(cr, 7, [w, cy](cairo_t* g) {
        RoundedRectPath(g, 10, cy - 5, w - 20, 10, 5);
        SetColour(g, palette::kRed.base);
        cairo_fill(g);
    });
    RoundedRectPath(cr, 12, cy - 4.5, w - 24, 9, 4.5);
    SetColour(cr, palette::kRed.base.Mix(palette::kOrange.base, 0.3));
    cairo_fill(cr);
    RoundedRectPath(cr, 14, cy - 2, w - 28, 4, 2);
    SetColour(cr, palette::kHazardYellow.Mix(palette::kWhite, 0.45));
    cairo_fill(cr);
    FadeOutEdges(cr, 2.5, 4);
}

void DrawCollector(cairo_t* cr, double w, double h) {
    const Ramp& steel = palette::kSteel;
    // A wide trough, its hazard-striped rim on top and a grille on the front.
    const double top = 14, bottom = h - 6, inset = 22;
    cairo_new_path(cr);
    cairo_move_to(cr, 6, top);
    cairo_line_to(cr, w - 6, top);
    cairo_line_to(cr, w - 6 - inset, bottom);
    cairo_line_to(cr, 6 + inset, bottom);
    cairo_close_path(cr);
    Ink(cr, 5);
    FillWith(cr, VerticalGradient(top, bottom,
                                  {{0, steel.base}, {0.6, steel.dark}, {1, steel.outline}}));
    // Grille slots.
    for (double y = top + 26; y < bottom - 8; y += 12) {
        const double t = (y - top) / (bottom - top);
        const double l = 6 + inset * t + 40, r = w - 6 - inset * t - 40;
        RoundedRectPath(cr, l, y, r - l, 6, 3);
        SetColour(cr, palette::kInk.WithAlpha(0.8));
        cairo_fill(cr);
        cairo_rectangle(cr, l + 3, y + 5, r - l - 6, 1.2);
        SetColour(cr, palette::kWhite.WithAlpha(0.2));
        cairo_fill(cr);
    }
    // Rim with hazard stripes.
    RoundedRectPath(cr, 5, 6, w - 10, 20, 5);
    Ink(cr, 4);
    cairo_save(cr);
    cairo_clip(cr);
    HazardStripes(cr, 0, 6, w, 20, 12);
    cairo_rectangle(cr, 0, 6, w, 20);
    FillWith(cr, VerticalGradient(6, 26,
                                  {{0, palette::kWhite.WithAlpha(0.35)},
                                   {0.5, palette::kWhite.WithAlpha(0)},
                                   {1, palette::kBlack.WithAlpha(0.25)}}));
    cairo_restore(cr);
    // A money badge in the middle: this is where scrap turns into cash.
    const double cx = w / 2, cy = (top + bottom) / 2 + 8, r = 22;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Ink(cr, 5);
    FillWith(cr, VerticalGradient(cy - r, cy + r,
                                  {{0, palette::kMoney.light}, {1, palette::kMoney.dark}}));
    CentredTextPath(cr, "$", cx, cy, 28);
    Ink(cr, 4);
    SetColour(cr, palette::kWhite);
    cairo_fill(cr);
    for (double bx : {30.0, w - 30.0})
        BoltHead(cr, bx, top + 22, 4);
}

}  // namespace artgen
