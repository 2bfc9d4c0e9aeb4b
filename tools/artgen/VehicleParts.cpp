/*
 * Supplies the shared pieces from which vehicles are drawn. Panel, FlatPanel and Glass work on a
 * path the caller has already built, for instance with RoundedPolygon, and use it up; the wheel,
 * lamp and line helpers build their own. Ink goes down first and the fill covers its inner half,
 * so that order matters. Line width, cap, join and colour are not put back, so callers set their
 * own before stroking.
 */
#include "VehicleParts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Paint.h"

namespace artgen::vehicle {

namespace {

constexpr double kPi = std::numbers::pi;

// The stroke is centred on the path, so double width leaves kOutline showing outside once the fill
// covers the inside. The path is kept for that fill.
void InkStroke(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2 * kOutline);
    SetColour(cr, palette::kInk);
    cairo_stroke_preserve(cr);
}

}  // namespace

// Adds a closed polygon to the current path without painting it. Each corner is cut at distance r
// along both its edges and bridged by a curve. Fewer than three corners add nothing.
void RoundedPolygon(cairo_t* cr, std::initializer_list<Corner> corners) {
    const std::vector<Corner> c(corners);
    const std::size_t n = c.size();
    if (n < 3) return;
    // A new sub-path keeps earlier shapes in the path, so several polygons can be painted as one.
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero at the
        // first corner.
        const Corner& prev = c[(i + n - 1) % n];
        const Corner& v = c[i];
        const Corner& next = c[(i + 1) % n];
        const double lenIn = std::hypot(v.x - prev.x, v.y - prev.y);
        const double lenOut = std::hypot(next.x - v.x, next.y - v.y);
        // Never round more than half of either edge, so neighbouring corners cannot overlap.
        const double r = std::min({v.round, lenIn / 2, lenOut / 2});
        // A zero radius gives a sharp corner, and repeated points land here too, which avoids
        // dividing by a zero length below.
        if (r <= 0 || lenIn == 0 || lenOut == 0) {
            if (i == 0) {
                cairo_move_to(cr, v.x, v.y);
            } else {
                cairo_line_to(cr, v.x, v.y);
            }
            continue;
        }
        // For a corner at (10, 0) between (0, 0) and (10, 10) with round 4, the curve runs from
        // (6, 0) to (10, 4).
        const double ax = v.x + (prev.x - v.x) * r / lenIn, ay = v.y + (prev.y - v.y) * r / lenIn;
        const double bx = v.x + (next.x - v.x) * r / lenOut, by = v.y + (next.y - v.y) * r / lenOut;
        if (i == 0) {
            cairo_move_to(cr, ax, ay);
        } else {
            cairo_line_to(cr, ax, ay);
        }
        // A cubic pulled two thirds of the way to the corner approximates a round corner.
        constexpr double kPull = 0.66;
        cairo_curve_to(cr, ax + (v.x - ax) * kPull, ay + (v.y - ay) * kPull,
                       bx + (v.x - bx) * kPull, by + (v.y - by) * kPull, bx, by);
    }
    cairo_close_path(cr);
}

// Scales each axis on its own, so the picture is distorted unless both ratios match: a 130 x 90
// design in a 260 x 90 box is stretched by 2 across and 1 down. The scale stays in force until the
// caller restores the context.
void FitDesign(cairo_t* cr, double w, double h, double designW, double designH) {
    cairo_scale(cr, w / designW, h / designH);
}

// Here y0 and y1 only place the shading; the shape is the current path. From 13 to 76, the gloss
// covers the top 18.9 units.
void Panel(cairo_t* cr, const Ramp& ramp, double y0, double y1) {
    InkStroke(cr);
    cairo_save(cr);
    FillWith(cr,
             VerticalGradient(
                 y0, y1, {{0, ramp.light}, {0.35, ramp.base}, {0.8, ramp.base}, {1, ramp.dark}}),
             true);
    // Clipping uses up the path and confines the very wide gloss rectangle to the panel's shape.
    cairo_clip(cr);
    // Gloss: a soft light band over the upper part of the panel.
    cairo_rectangle(cr, -1000, y0, 3000, (y1 - y0) * 0.3);
    FillWith(cr, VerticalGradient(
                     y0, y0 + (y1 - y0) * 0.3,
                     {{0, palette::kWhite.WithAlpha(0.45)}, {1, palette::kWhite.WithAlpha(0.0)}}));
    cairo_restore(cr);
    cairo_new_path(cr);
}

void FlatPanel(cairo_t* cr, const Colour& colour) {
    InkStroke(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

// The box positions the gradient and the streak, while the current path gives the window its
// shape.
void Glass(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2 * kOutline * 0.8);
    SetColour(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_save(cr);
    FillWith(
        cr,
        VerticalGradient(
            y0, y1, {{0, palette::kGlassLight}, {0.45, palette::kGlass}, {1, palette::kGlassDeep}}),
        true);
    cairo_clip(cr);
    // One slanted streak of reflected light.
    const double span = y1 - y0, mid = x0 + (x1 - x0) * 0.38;
    // With x from 20 to 70 and y from 20 to 40, mid is 39, so the streak spans 39 to 46 at the top
    // and 27 to 34 at the bottom. It overshoots by 2 at both ends and the clip trims it.
    cairo_new_path(cr);
    cairo_move_to(cr, mid, y0 - 2);
    cairo_line_to(cr, mid + span * 0.35, y0 - 2);
    cairo_line_to(cr, mid - span * 0.25, y1 + 2);
    cairo_line_to(cr, mid - span * 0.6, y1 + 2);
    cairo_close_path(cr);
    SetColour(cr, palette::kWhite.WithAlpha(0.45));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
}

// Painted from the tyre inwards, each disc covering the middle of the last. The minimum line
// widths keep detail visible on small wheels: at r = 11 the tread line would be 0.88 wide and is
// raised to 1.
void Wheel(cairo_t* cr, double cx, double cy, double r, double rimShare, const Ramp& rim) {
    const auto& tyre = palette::kTyre;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 2 * kOutline);
    cairo_stroke_preserve(cr);
    FillWith(cr,
             VerticalGradient(cy - r, cy + r, {{0, tyre.light}, {0.5, tyre.base}, {1, tyre.dark}}));
    // Tread hint: a lighter ring just inside the tyre's edge.
    cairo_arc(cr, cx, cy, r * 0.84, 0, 2 * kPi);
    SetColour(cr, tyre.light.WithAlpha(0.35));
    cairo_set_line_width(cr, std::max(1.0, r * 0.08));
    cairo_stroke(cr);
    const double rr = r * rimShare;
    cairo_arc(cr, cx, cy, rr, 0, 2 * kPi);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    FillWith(cr,
             VerticalGradient(cy - rr, cy + rr, {{0, rim.light}, {0.55, rim.base}, {1, rim.dark}}));
    // Hub and a glint on the rim.
    cairo_arc(cr, cx, cy, rr * 0.38, 0, 2 * kPi);
    SetColour(cr, rim.dark.Mix(palette::kInk, 0.35));
    cairo_fill(cr);
    // With y pointing down, these angles lie in the upper left of the rim.
    cairo_arc(cr, cx, cy, rr * 0.72, kPi * 1.1, kPi * 1.5);
    SetColour(cr, palette::kWhite.WithAlpha(0.8));
    cairo_set_line_width(cr, std::max(1.2, rr * 0.16));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void WheelArch(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    // Half a turn from pi passes over the top, and closing it gives a flat edge at cy.
    cairo_arc(cr, cx, cy, r, kPi, 2 * kPi);
    cairo_close_path(cr);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
}

void Lamp(cairo_t* cr, double cx, double cy, double r, const Colour& colour) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke_preserve(cr);
    // The gradient's centre is moved up and left by a quarter radius, so the bright spot sits off
    // centre.
    FillWith(cr, RadialGradient(
                     cx - r * 0.25, cy - r * 0.25, 0, r * 1.2,
                     {{0, palette::kWhite}, {0.45, colour}, {1, colour.Mix(palette::kInk, 0.25)}}));
}

void Seam(cairo_t* cr, double x0, double y0, double x1, double y1, double alpha) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColour(cr, palette::kInk.WithAlpha(alpha));
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Chrome(cairo_t* cr, double x, double y, double w, double h) {
    // A radius of half the height makes the ends full half circles.
    RoundedRectPath(cr, x, y, w, h, h / 2);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 2 * kOutline * 0.8);
    cairo_stroke_preserve(cr);
    FillWith(cr,
             VerticalGradient(
                 y, y + h,
                 {{0, palette::kWhite}, {0.45, palette::kSteel.light}, {1, palette::kSteel.dark}}));
}

void Highlight(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColour(cr, palette::kWhite.WithAlpha(0.7));
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

}  // namespace artgen::vehicle
