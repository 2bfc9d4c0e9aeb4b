// Drawing helpers shared by every sprite: shapes, gradients and the layered cartoon look
// (outline, shaded lip, gradient face, gloss).
#pragma once

#include <cairo.h>

#include <string>

#include "Palette.h"

namespace artgen {

void SetColour(cairo_t* cr, const Colour& c);

// Adds a rounded rectangle to the current path (radius clamped to fit).
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);

// Fills the current path with a vertical gradient from `top` at y0 to `bottom` at y1.
void FillVertical(cairo_t* cr, double y0, const Colour& top, double y1, const Colour& bottom,
                  bool preserve = false);

// A vertical linear gradient pattern with any number of stops.
struct Stop {
    double offset;
    Colour colour;
};
cairo_pattern_t* VerticalGradient(double y0, double y1, std::initializer_list<Stop> stops);
// The same from left (x0) to right (x1).
cairo_pattern_t* HorizontalGradient(double x0, double x1, std::initializer_list<Stop> stops);
cairo_pattern_t* RadialGradient(double cx, double cy, double r0, double r1,
                                std::initializer_list<Stop> stops);

// Fills the current path with `pattern` and releases it.
void FillWith(cairo_t* cr, cairo_pattern_t* pattern, bool preserve = false);

// The standard glossy slab: outline, darker lip below, gradient face, soft top gloss.
// Drawn inside (x, y, w, h); `lip` is the height of the shaded bottom edge.
void GlossySlab(cairo_t* cr, double x, double y, double w, double h, double radius,
                const Ramp& ramp, double outline, double lip);

// The same look for a circle.
void GlossyDisc(cairo_t* cr, double cx, double cy, double radius, const Ramp& ramp, double outline,
                double lip);

// A four-pointed twinkle, the highlight on coins and gems.
void Sparkle(cairo_t* cr, double cx, double cy, double size, const Colour& c);

// A cog with `teeth` rounded teeth, added to the path (even-odd hole in the middle).
void GearPath(cairo_t* cr, double cx, double cy, double outer, double inner, double hole,
              int teeth);

// Puts `text` (bold sans) centred on (cx, cy) as the current path, scaled to `size` px.
void CentredTextPath(cairo_t* cr, const std::string& text, double cx, double cy, double size);

// Font family the art is drawn with; found through fontconfig (Debian fonts-noto-core).
inline constexpr const char* kFontFamily = "Noto Sans";

}  // namespace artgen
