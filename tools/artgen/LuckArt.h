// The luck panel's picture of a free-money event: a bulging sack of cash, banknotes sticking
// out of its neck and coins at its foot. Drawn in a 160 x 160 design box.
#pragma once

#include <cairo.h>

namespace artgen {

void DrawLuckCashBag(cairo_t* cr, double w, double h);

}  // namespace artgen
