// The two rewards that fall down the line: the glowing lucky crate of the special project
// and the gold-and-silver nugget a rare-metal piece turns into.
#include <cmath>
#include <numbers>

#include "Blur.h"
#include "Machines.h"
#include "Paint.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

// Strokes the current path and keeps it for the fill that follows. That fill covers the inner half
// of the line, so a width of 4 shows about 2 pixels outside the shape.
void Ink(cairo_t* cr, double width) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

}  // namespace

void DrawSpecial(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    // Shapes are laid out in a 90 unit square fitted to the shorter side: 180 x 120 gives a unit
    // of 1.33 pixels. The ink widths below are plain pixels and don't grow with it.
    const double s = std::min(w, h) / 90.0;
    const Ramp& box = palette::kViolet;
    const Ramp& band = palette::kGold;
    // A warm halo so the crate stands out against any wall behind it.
    PaintBlurred(cr, 10 * s, [=](cairo_t* g) {
        // Spans cy - 28 to cy + 32 in units, about the height from the lid's top to the crate's
        // base, so the blur spreads out evenly around the whole shape.
        RoundedRectPath(g, cx - 30 * s, cy - 28 * s, 60 * s, 60 * s, 10 * s);
        SetColour(g, palette::kHazardYellow);
        cairo_fill(g);
    });
    // The crate with its lid.
    const double bx = cx - 28 * s, by = cy - 16 * s, bw = 56 * s, bh = 46 * s;
    RoundedRectPath(cr, bx, by, bw, bh, 6 * s);
    Ink(cr, 4);
    FillWith(cr, VerticalGradient(by, by + bh, {{0, box.light}, {0.3, box.base}, {1, box.dark}}));
    // Drawn after the crate and reaching 2 units below its top edge, so the lid covers the seam.
    // It sticks out 4 units on either side.
    RoundedRectPath(cr, bx - 4 * s, by - 12 * s, bw + 8 * s, 14 * s, 5 * s);
    Ink(cr, 4);
    FillWith(cr, VerticalGradient(by - 12 * s, by + 2 * s, {{0, box.light}, {1, box.base}}));
    // Gold bands crossing it, and a bow on top.
    cairo_rectangle(cr, cx - 5 * s, by - 12 * s, 10 * s, bh + 12 * s);
    Ink(cr, 3);
    FillWith(cr, HorizontalGradient(cx - 5 * s, cx + 5 * s, {{0, band.light}, {1, band.dark}}));
    // The same loop of the bow is drawn twice, with side flipping its x offsets around the centre
    // line.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, by - 12 * s);
        // The curve is pulled towards its two control points without reaching them, so the loop
        // rises about 11 units above the lid, not 18.
        cairo_curve_to(cr, cx + side * 6 * s, by - 30 * s, cx + side * 22 * s, by - 24 * s,
                       cx + side * 4 * s, by - 12 * s);
        cairo_close_path(cr);
        Ink(cr, 3);
        FillWith(cr, VerticalGradient(by - 28 * s, by - 12 * s, {{0, band.light}, {1, band.base}}));
    }
    // The question mark on the front.
    CentredTextPath(cr, "?", cx, by + bh * 0.55, 34 * s);
    // The wide line is inked first and the white fill then covers its inner half, leaving the
    // glyph at full weight with a dark rim.
    Ink(cr, 6);
    SetColour(cr, palette::kWhite);
    cairo_fill(cr);
    Sparkle(cr, cx + 24 * s, by - 6 * s, 7 * s, palette::kWhite);
    Sparkle(cr, cx - 31 * s, by + bh - 4 * s, 5 * s, palette::kWhite.WithAlpha(0.9));
    // Comes last so that it also works on the halo and the sparkles.
    FadeOutEdges(cr, 2.5, 5);
}

void DrawRareMetal(cairo_t* cr, double w, double h) {
    // The 9 pixels keep room around the nugget for the blurred halo. On a 90 x 90 canvas r is 36,
    // and the shorter side must be over 18 for r to stay positive.
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 9;
    // A faceted nugget: gold on the left, silver on the right, meeting at a bright ridge.
    const double pts[][2] = {{-0.95, -0.1}, {-0.6, -0.75}, {0.05, -0.95}, {0.7, -0.6},
                             {0.98, 0.05},  {0.6, 0.78},   {-0.1, 0.92},  {-0.75, 0.6}};
    // The corners are fractions of r around the centre. After a new path, cairo treats the first
    // line_to as a move, so no separate start is needed. The outline is traced twice, first to ink
    // and fill it and later as a clip.
    const auto outline = [&] {
        cairo_new_path(cr);
        for (const auto& p : pts)
            cairo_line_to(cr, cx + p[0] * r, cy + p[1] * r);
        cairo_close_path(cr);
    };
    PaintBlurred(cr, 6, [&](cairo_t* g) {
        cairo_arc(g, cx, cy, r * 0.95, 0, 2 * kPi);
        SetColour(g, palette::kGold.light.WithAlpha(0.9));
        cairo_fill(g);
    });
    outline();
    Ink(cr, 4);
    // Gold turns to silver between stops 0.5 and 0.52, which is 2% of the width, or about 1.4
    // pixels at r = 36. That makes the ridge look like a sharp edge instead of a blend.
    FillWith(cr, HorizontalGradient(cx - r, cx + r,
                                    {{0, palette::kGold.dark},
                                     {0.3, palette::kGold.base},
                                     {0.5, palette::kGold.light},
                                     {0.52, palette::kSteel.light},
                                     {0.8, palette::kSteel.base},
                                     {1, palette::kSteel.dark}}));
    cairo_save(cr);
    outline();
    cairo_clip(cr);
    // Facets: a light top face and a shaded lower one.
    cairo_new_path(cr);
    // The first three corners repeat points of the outline, and the fourth is the inner point
    // where the facets meet. If the outline's table changes, these fractions must change with it.
    cairo_move_to(cr, cx - 0.6 * r, cy - 0.75 * r);
    cairo_line_to(cr, cx + 0.05 * r, cy - 0.95 * r);
    cairo_line_to(cr, cx + 0.7 * r, cy - 0.6 * r);
    cairo_line_to(cr, cx + 0.1 * r, cy - 0.15 * r);
    cairo_close_path(cr);
    SetColour(cr, palette::kWhite.WithAlpha(0.45));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 0.75 * r, cy + 0.6 * r);
    cairo_line_to(cr, cx + 0.1 * r, cy + 0.2 * r);
    cairo_line_to(cr, cx + 0.6 * r, cy + 0.78 * r);
    cairo_line_to(cr, cx - 0.1 * r, cy + 0.92 * r);
    cairo_close_path(cr);
    SetColour(cr, palette::kInk.WithAlpha(0.25));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 0.95 * r, cy - 0.1 * r);
    cairo_line_to(cr, cx + 0.1 * r, cy - 0.15 * r);
    cairo_line_to(cr, cx + 0.98 * r, cy + 0.05 * r);
    // Starts a second line in the same path, so one stroke draws both and the half-clear ink
    // doesn't darken where they meet.
    cairo_move_to(cr, cx + 0.1 * r, cy - 0.15 * r);
    cairo_line_to(cr, cx + 0.1 * r, cy + 0.2 * r);
    SetColour(cr, palette::kInk.WithAlpha(0.4));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The sparkles wait until the clip is gone, because the second one is centred outside the
    // nugget and would be cut away.
    Sparkle(cr, cx - 0.35 * r, cy - 0.45 * r, r * 0.35, palette::kWhite);
    Sparkle(cr, cx + 0.75 * r, cy - 0.85 * r, r * 0.22, palette::kWhite.WithAlpha(0.95));
    Sparkle(cr, cx + 0.4 * r, cy + 0.55 * r, r * 0.18, palette::kWhite.WithAlpha(0.9));
    FadeOutEdges(cr, 2.5, 5);
}

}  // namespace artgen
