/*
 * Draws plain interface pieces straight into the box from (0, 0) to (w, h) that the caller gives,
 * deriving radii and insets from that size. The slab and disc work is left to the shared glossy
 * helpers, with flat fills and the close button's cross added here. Colour, line width and cap
 * stay changed afterwards, since nothing here saves the context.
 */
#include "UiShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Paint.h"

namespace artgen {

void DrawWhite(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetColour(cr, palette::kWhite);
    cairo_fill(cr);
}

void DrawRoundPanel(cairo_t* cr, double w, double h) {
    RoundedRectPath(cr, 1, 1, w - 2, h - 2, 36);
    SetColour(cr, palette::kWhite);
    cairo_fill(cr);
}

void DrawButton(cairo_t* cr, double w, double h, const Ramp& ramp) {
    GlossySlab(cr, 1, 1, w - 2, h - 2, 30, ramp, 4, 9);
}

void DrawCloseButton(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2 - 2;
    const double cx = w / 2, cy = h / 2;
    GlossyDisc(cr, cx, cy, r, palette::kRed, 4, 8);
    // The cross sits on the face, which is lifted by half the lip.
    const double fcy = cy - 4, arm = r * 0.34;
    // Two separate strokes share one path, so both can be inked and then whitened together. At 96
    // x 96, r is 46 and the arm about 15.6.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - arm, fcy - arm);
    cairo_line_to(cr, cx + arm, fcy + arm);
    cairo_move_to(cr, cx + arm, fcy - arm);
    cairo_line_to(cr, cx - arm, fcy + arm);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.36);
    SetColour(cr, palette::kRed.outline);
    // Keeping the path lets the narrower white stroke run over the same lines, leaving a red-dark
    // rim.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, r * 0.22);
    SetColour(cr, palette::kWhite);
    cairo_stroke(cr);
}

void DrawRoundShadow(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2 - 1;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * std::numbers::pi);
    FillWith(cr, RadialGradient(w / 2, h / 2, 0, r,
                                {{0.0, palette::kBlack.WithAlpha(0.55)},
                                 {0.55, palette::kBlack.WithAlpha(0.42)},
                                 {0.8, palette::kBlack.WithAlpha(0.18)},
                                 {1.0, palette::kBlack.WithAlpha(0.0)}}));
}

}  // namespace artgen
