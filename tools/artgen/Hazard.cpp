/*
 * Paints industrial details in layers: stripes over a yellow ground inside their own clip, and a
 * shaded disc over an ink disc.
 */
#include "Hazard.h"

#include <numbers>

#include "Paint.h"

namespace artgen {

void HazardStripes(cairo_t* cr, double x, double y, double w, double h, double stripe) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColour(cr, palette::kHazardYellow);
    cairo_paint(cr);
    cairo_new_path(cr);
    // Bands lean right by h, so starting h early covers the left edge; stripe must exceed zero or
    // the loop never ends.
    for (double sx = x - h; sx < x + w + h; sx += 2 * stripe) {
        cairo_move_to(cr, sx, y + h);
        cairo_line_to(cr, sx + stripe, y + h);
        cairo_line_to(cr, sx + stripe + h, y);
        cairo_line_to(cr, sx + h, y);
        cairo_close_path(cr);
    }
    SetColour(cr, palette::kHazardDark);
    cairo_fill(cr);
    cairo_restore(cr);
}

void BoltHead(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    // Shifted up, so the ink shows thicker below: 0.44 r against 0.2 r above.
    cairo_arc(cr, x, y - r * 0.12, r * 0.68, 0, 2 * std::numbers::pi);
    FillWith(cr, VerticalGradient(y - r, y + r,
                                  {{0, palette::kSteel.light}, {1, palette::kSteel.dark}}));
}

}  // namespace artgen
