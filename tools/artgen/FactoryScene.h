// Pieces of the factory picture, drawn in the whole picture's coordinates: x from 0 to 700
// left to right, y from 0 at the roof down to kFactoryTiles x 1024 at the floor. Each piece
// draws only what falls inside the band being rendered.
#pragma once

#include <cairo.h>

#include "Palette.h"

namespace artgen::factory {

inline constexpr double kWidth = 700;
inline constexpr double kHeight = 8 * 1024;

// The picture's y of a world height (100 px per unit, world y = -5 at the bottom).
constexpr double PictureY(double worldY) {
    return kHeight - (worldY + 5) * 100;
}

// The rows being drawn (picture y), with room for shapes that reach into them.
struct Band {
    double top;
    double bottom;
    bool Touches(double y0, double y1) const { return y1 >= top - 4 && y0 <= bottom + 4; }
};

// Layout of the shaft, in picture x.
inline constexpr double kBrickLeftEnd = 150;     // brick walls left of this...
inline constexpr double kBrickRightStart = 550;  // ...and right of this
inline constexpr double kPillarWidth = 26;

// Back walls: steel panels in the middle, brick at the sides, steel pillars between.
void BackWall(cairo_t* cr, const Band& band);
void Bricks(cairo_t* cr, const Band& band);
void Pillars(cairo_t* cr, const Band& band);
// Coloured service pipes running up the side walls, with flanges, valves and gauges.
void Pipes(cairo_t* cr, const Band& band);
// The machine bay at the bottom: floor, hazard stripes, warning signs.
void MachineBay(cairo_t* cr, const Band& band);
// Catwalks on the side walls, and the roof truss at the top.
void Catwalks(cairo_t* cr, const Band& band);
void Roof(cairo_t* cr, const Band& band);
// Windows: frames (before the light of the hour is applied) and the sky behind the panes.
void WindowFrames(cairo_t* cr, const Band& band);
void WindowSky(cairo_t* cr, const Band& band);
// Soft beams of daylight falling in through the windows (none after dusk).
void Sunbeams(cairo_t* cr, const Band& band);
// Wall lamps: the fittings, and the warm light they throw (drawn after the dusk).
void LampFittings(cairo_t* cr, const Band& band);
void LampGlow(cairo_t* cr, const Band& band);
// The light of the hour: day at the bottom, evening, then night towards the roof.
void Dusk(cairo_t* cr, const Band& band);

}  // namespace artgen::factory
