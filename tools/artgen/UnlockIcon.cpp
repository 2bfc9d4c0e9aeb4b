// The picture of a vehicle kind not bought yet: a car shape under a tarpaulin, tied down,
// with a big question mark on it.
#include <numbers>

#include "Paint.h"
#include "VehicleParts.h"
#include "Vehicles.h"

namespace artgen {

using namespace vehicle;

void DrawUnlockIcon(cairo_t* cr, double w, double h) {
    FitDesign(cr, w, h, 130, 90);
    const Ramp& tarp = palette::kSteel;
    // Wheels peeking out under the cover.
    Wheel(cr, 32, 72, 11, 0.5);
    Wheel(cr, 98, 72, 11, 0.5);
    // The draped cover: a car's hump with sagging folds along its hem.
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 74);
    cairo_curve_to(cr, 6, 56, 10, 46, 22, 42);
    cairo_curve_to(cr, 30, 22, 46, 12, 70, 13);
    cairo_curve_to(cr, 92, 14, 102, 28, 108, 40);
    cairo_curve_to(cr, 118, 42, 124, 52, 122, 74);
    cairo_curve_to(cr, 114, 68, 110, 78, 102, 70);
    cairo_curve_to(cr, 96, 66, 90, 76, 80, 70);
    cairo_curve_to(cr, 70, 64, 62, 76, 52, 70);
    cairo_curve_to(cr, 44, 66, 36, 76, 28, 70);
    cairo_curve_to(cr, 20, 66, 14, 78, 8, 74);
    cairo_close_path(cr);
    Panel(cr, tarp, 13, 76);
    // Folds and the two ropes that tie it down.
    Seam(cr, 40, 30, 30, 66, 0.35);
    Seam(cr, 88, 28, 96, 64, 0.35);
    for (double x : {44.0, 88.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 8, 16);
        cairo_curve_to(cr, x - 2, 36, x + 2, 50, x - 2, 72);
        SetColour(cr, palette::kInk);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke_preserve(cr);
        SetColour(cr, palette::kSand.base);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The question mark, outlined like the title lettering.
    CentredTextPath(cr, "?", 66, 44, 46);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    FillWith(cr, VerticalGradient(24, 64,
                                  {{0, palette::kGold.light},
                                   {0.55, palette::kHazardYellow},
                                   {1, palette::kOrange.base}}));
}

}  // namespace artgen
