// Reward icons: coin, banknote, diamond. Each fills the given w x h box with a little
// margin so outlines never touch the sprite's edge.
#pragma once

#include <cairo.h>

namespace artgen {

void DrawCoin(cairo_t* cr, double w, double h);
void DrawNote(cairo_t* cr, double w, double h);
void DrawDiamond(cairo_t* cr, double w, double h);

}  // namespace artgen
