// Shared industrial details: hazard stripes and bolt heads, drawn the same way on every
// machine and on the factory walls.
#pragma once

#include <cairo.h>

namespace artgen {

// Diagonal yellow and dark stripes filling the rectangle (clipped to it); `stripe` is the
// width of one band.
void HazardStripes(cairo_t* cr, double x, double y, double w, double h, double stripe);

// A round steel bolt head with its ink rim.
void BoltHead(cairo_t* cr, double x, double y, double r);

}  // namespace artgen
