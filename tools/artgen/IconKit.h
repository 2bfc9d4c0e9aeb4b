// The building blocks of the main interface's icons: every shape is built by a path
// function and painted in layers (fat ink outline, ramp fill, gloss), so all icons share one
// chunky cartoon look. Icons are drawn in a fixed design box and scaled to the sprite.
#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "Palette.h"

namespace artgen {

// Adds one shape to the current path; called once per layer.
using PathFunction = std::function<void(cairo_t* cr)>;

// Materials the icons need beyond the shared palette.
namespace icon {

inline constexpr Ramp kPurple{Colour::Hex(0xE3C9FF), Colour::Hex(0xA46CF0), Colour::Hex(0x6F3CC4),
                              Colour::Hex(0x3A1F73)};
inline constexpr Ramp kCream{Colour::Hex(0xFFFDF6), Colour::Hex(0xFFF1D6), Colour::Hex(0xE9CFA4),
                             Colour::Hex(0x8A6A45)};
inline constexpr Ramp kFlame{Colour::Hex(0xFFE36B), Colour::Hex(0xFF8A1F), Colour::Hex(0xE0401A),
                             Colour::Hex(0x7A1B0C)};
inline constexpr Ramp kCharcoal{Colour::Hex(0x6E6A80), Colour::Hex(0x3E3A4E), Colour::Hex(0x25212F),
                                Colour::Hex(0x15121C)};
inline constexpr Ramp kNavy{Colour::Hex(0x5B5689), Colour::Hex(0x3B3563), Colour::Hex(0x2A254A),
                            Colour::Hex(0x17132B)};
inline constexpr Ramp kSkin{Colour::Hex(0xFFF1E3), Colour::Hex(0xFFD9B8), Colour::Hex(0xE9AE86),
                            Colour::Hex(0x6B3F2A)};

// Ink width of an icon's outline in its 160-unit design box.
inline constexpr double kOutline = 6.5;

}  // namespace icon

// Scales and centres a designW x designH box into the w x h sprite (uniformly), so icon
// code can work in design units. Pair with cairo_save/cairo_restore.
void DesignBox(cairo_t* cr, double w, double h, double designW, double designH);

// Closed polygon through the points, as a new sub-path.
void PolygonPath(cairo_t* cr, std::initializer_list<std::pair<double, double>> points);

// An arrow from (x0, y0) to the tip (x1, y1): shaft of width `shaft`, head `headWidth` wide
// and `headLength` long.
void ArrowPath(cairo_t* cr, double x0, double y0, double x1, double y1, double shaft,
               double headWidth, double headLength);

// The shape's ink outline: stroked `outline` wide outside the shape (and filled), round joins.
void InkOutline(cairo_t* cr, const PathFunction& shape, double outline,
                const Colour& ink = palette::kInk);

// Fills the shape with the ramp from light at y0 through base to dark at y1.
void RampFill(cairo_t* cr, const PathFunction& shape, const Ramp& ramp, double y0, double y1);

// A soft white band over the top part (top to top + height) of the shape, clipped to it.
void GlossBand(cairo_t* cr, const PathFunction& shape, double top, double height,
               double strength = 0.55);

// Outline, ramp fill and gloss in one go: the look of every solid piece of an icon.
void InkedPiece(cairo_t* cr, const PathFunction& shape, const Ramp& ramp, double y0, double y1,
                double outline = icon::kOutline, bool gloss = true);

// A soft dark ellipse for an icon to stand on.
void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.28);

// Bold text centred on (cx, cy), `size` px high caps, with an ink outline and a ramp face.
void ChunkyText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                const Ramp& face, double outline);

// A round-cornered star with `points` points (used for badges and rating stars).
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation = 0);

// A burst badge: a many-pointed star with soft points.
void BurstPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points);

// A cartoon cut gem (the diamond of the interface), centred in the box (x, y, w, h).
void GemShape(cairo_t* cr, double x, double y, double w, double h, const Ramp& gem, double outline);

// A padlock whose body is centred at (cx, cy) and `size` wide; open lifts and swings the
// shackle out.
void Padlock(cairo_t* cr, double cx, double cy, double size, bool open, const Ramp& body,
             double outline);

// An arrow bent along a circle of radius r round (cx, cy), from angle a0 to the tip at a1
// (radians, clockwise on screen when a1 > a0), `width` thick.
void ArcArrowPath(cairo_t* cr, double cx, double cy, double r, double a0, double a1, double width);

// A clock face with hands at ten past ten, centred at (cx, cy), rim in the given ramp.
void ClockFace(cairo_t* cr, double cx, double cy, double r, const Ramp& rim, double outline);

}  // namespace artgen
