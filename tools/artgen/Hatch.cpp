// The spawn hatch a vehicle drops from: a pipe coming down from above into a painted hood,
// its mouth shut by two doors (or swung open, with light inside) and a lamp that turns green.
#include <numbers>

#include "Hazard.h"
#include "Machines.h"
#include "Paint.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMouthY = 80;  // where the doors hang

void Ink(cairo_t* cr, double width) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

// Pipe, flange, hood and mouth rim: everything but the doors and the lamp.
void HatchBody(cairo_t* cr, double w) {
    const Ramp& steel = palette::kSteel;
    const Ramp& paint = palette::kOrange;
    const double cx = w / 2;
    // The pipe from above.
    cairo_rectangle(cr, cx - 32, 4, 64, 30);
    Ink(cr, 4);
    FillWith(cr, HorizontalGradient(cx - 32, cx + 32,
                                    {{0, steel.dark}, {0.3, steel.light}, {1, steel.dark}}));
    RoundedRectPath(cr, cx - 38, 24, 76, 10, 3);
    Ink(cr, 4);
    FillWith(cr, HorizontalGradient(cx - 38, cx + 38,
                                    {{0, steel.base}, {0.3, palette::kWhite}, {1, steel.dark}}));
    // Hood widening to the mouth.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 40, 34);
    cairo_line_to(cr, cx + 40, 34);
    cairo_curve_to(cr, cx + 60, 40, cx + 80, 56, cx + 82, kMouthY - 8);
    cairo_line_to(cr, cx - 82, kMouthY - 8);
    cairo_curve_to(cr, cx - 80, 56, cx - 60, 40, cx - 40, 34);
    cairo_close_path(cr);
    Ink(cr, 5);
    FillWith(cr, VerticalGradient(34, kMouthY - 8,
                                  {{0, paint.light}, {0.5, paint.base}, {1, paint.dark}}));
    // Gloss on the hood.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 34, 40);
    cairo_curve_to(cr, cx - 50, 44, cx - 62, 52, cx - 66, 60);
    SetColour(cr, palette::kWhite.WithAlpha(0.5));
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Mouth rim with hazard stripes.
    RoundedRectPath(cr, cx - 86, kMouthY - 10, 172, 12, 4);
    Ink(cr, 4);
    cairo_save(cr);
    cairo_clip(cr);
    HazardStripes(cr, cx - 86, kMouthY - 10, 172, 12, 8);
    cairo_restore(cr);
}

void StatusLamp(cairo_t* cr, double cx, const Ramp& colour) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, 54, 7, 0, 2 * kPi);
    Ink(cr, 4);
    FillWith(cr, RadialGradient(cx - 2, 52, 0, 8,
                                {{0, palette::kWhite}, {0.4, colour.light}, {1, colour.base}}));
}

}  // namespace

void DrawHatch(cairo_t* cr, double w, double /*h*/) {
    const double cx = w / 2;
    HatchBody(cr, w);
    // Two doors shut across the mouth, meeting in the middle.
    for (double side : {-1.0, 1.0}) {
        const double x = side < 0 ? cx - 80 : cx + 1;
        RoundedRectPath(cr, x, kMouthY + 2, 79, 14, 3);
        Ink(cr, 4);
        FillWith(cr, VerticalGradient(kMouthY + 2, kMouthY + 16,
                                      {{0, palette::kSteel.base}, {1, palette::kSteel.dark}}));
        for (double bx = x + 12; bx < x + 79; bx += 26)
            BoltHead(cr, bx, kMouthY + 9, 2.6);
    }
    StatusLamp(cr, cx, palette::kRed);
}

void DrawHatchOpen(cairo_t* cr, double w, double /*h*/) {
    const double cx = w / 2;
    // Light spilling down out of the open mouth.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 72, kMouthY);
    cairo_line_to(cr, cx + 72, kMouthY);
    cairo_line_to(cr, cx + 60, kMouthY + 24);
    cairo_line_to(cr, cx - 60, kMouthY + 24);
    cairo_close_path(cr);
    FillWith(cr, VerticalGradient(kMouthY, kMouthY + 24,
                                  {{0, palette::kHeadlight.WithAlpha(0.8)},
                                   {1, palette::kHeadlight.WithAlpha(0)}}));
    HatchBody(cr, w);
    // The dark inside seen through the rim.
    RoundedRectPath(cr, cx - 74, kMouthY - 7, 148, 6, 3);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    // Both doors swung down and out on their hinges.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * 76, kMouthY + 2);
        cairo_rotate(cr, -side * kPi * 0.12);
        const double x = side < 0 ? 0 : -12;
        RoundedRectPath(cr, x, 0, 12, 20, 3);
        Ink(cr, 4);
        FillWith(cr, HorizontalGradient(x, x + 14,
                                        {{0, palette::kSteel.base}, {1, palette::kSteel.dark}}));
        cairo_restore(cr);
    }
    StatusLamp(cr, cx, palette::kGreen);
}

}  // namespace artgen
