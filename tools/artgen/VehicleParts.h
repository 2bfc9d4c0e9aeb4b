// The drawing kit the vehicles are made of: rounded outlines, painted body panels with the
// ink outline and top gloss of the interface art, glass, wheels, lamps and trim. Every
// vehicle is drawn side-on, facing right, in pixels of its own design size.
#pragma once

#include <cairo.h>

#include <initializer_list>

#include "Palette.h"

namespace artgen::vehicle {

// Half the width of the ink line around every part: it lies this far outside the path.
inline constexpr double kOutline = 2.3;

// A corner of an outline; `round` is the corner's radius (0 for a sharp corner).
struct Corner {
    double x = 0;
    double y = 0;
    double round = 0;
};

// Adds a closed polygon with rounded corners to the current path.
void RoundedPolygon(cairo_t* cr, std::initializer_list<Corner> corners);

// Scales the context so that a drawing designed at designW x designH fills w x h.
void FitDesign(cairo_t* cr, double w, double h, double designW, double designH);

// Paints the current path as a body panel: ink outline, then a vertical gradient of the ramp
// between y0 and y1 (light at the top), then a soft gloss along the top. Clears the path.
void Panel(cairo_t* cr, const Ramp& ramp, double y0, double y1);

// The same with one flat colour and the ink outline.
void FlatPanel(cairo_t* cr, const Colour& colour);

// Paints the current path as window glass (outlined, bright at the top, one diagonal shine).
void Glass(cairo_t* cr, double x0, double y0, double x1, double y1);

// A tyre with a steel rim and hub; `rimShare` is the rim's radius as a share of the tyre.
void Wheel(cairo_t* cr, double cx, double cy, double r, double rimShare = 0.56,
           const Ramp& rim = palette::kSteel);

// The dark arch cut into the body behind a wheel.
void WheelArch(cairo_t* cr, double cx, double cy, double r);

// A round lamp with an ink rim and a bright centre.
void Lamp(cairo_t* cr, double cx, double cy, double r, const Colour& colour);

// A thin ink stroke (panel seams, door lines); `alpha` lets it sit back.
void Seam(cairo_t* cr, double x0, double y0, double x1, double y1, double alpha = 0.55);

// A rounded strip of chrome (bumpers, trim).
void Chrome(cairo_t* cr, double x, double y, double w, double h);

// A white highlight stroke along a path segment, for the shine on curved panels.
void Highlight(cairo_t* cr, double x0, double y0, double x1, double y1, double width = 2.0);

}  // namespace artgen::vehicle
