// The fifteen vehicle kinds of the production line, cheapest first, each with its side view
// and the paint its scrap pieces share. Sprites of kind n are "Car<n>" (whole), its thirds
// "Car<n>_Detail1..3" (left, middle, right) and "Car<n>_Min" (a small crumpled piece).
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "AtlasBuilder.h"
#include "Palette.h"

namespace artgen {

struct VehicleKind {
    int number;         // 1..15, as in the sprite names
    std::string title;  // what the picture shows, for previews
    int width;
    int height;
    void (*draw)(cairo_t* cr, double w, double h);
    Ramp paint;     // the body colour, reused for its scrap
    Colour accent;  // a second colour on the body (stripe, sign, trim)
};

const std::vector<VehicleKind>& VehicleKinds();

// Side views, one per kind, each facing right and filling its w x h box with a margin.
void DrawScooter(cairo_t* cr, double w, double h);
void DrawCityCar(cairo_t* cr, double w, double h);
void DrawTaxi(cairo_t* cr, double w, double h);
void DrawPickup(cairo_t* cr, double w, double h);
void DrawVan(cairo_t* cr, double w, double h);
void DrawJeep(cairo_t* cr, double w, double h);
void DrawSportsCar(cairo_t* cr, double w, double h);
void DrawLimousine(cairo_t* cr, double w, double h);
void DrawAmbulance(cairo_t* cr, double w, double h);
void DrawFireTruck(cairo_t* cr, double w, double h);
void DrawBus(cairo_t* cr, double w, double h);
void DrawTractor(cairo_t* cr, double w, double h);
void DrawTank(cairo_t* cr, double w, double h);
void DrawMonsterTruck(cairo_t* cr, double w, double h);
void DrawRocketCar(cairo_t* cr, double w, double h);

// How a whole vehicle of width `width` is cut: the widths of its left, middle and right
// third, which add up to `width`.
struct ThirdWidths {
    int left, middle, right;
};
ThirdWidths CutWidths(int width);

// The empty gap each torn edge leaves on its own side of a cut, so bilinear sampling never
// reaches past a piece's sprite edge (at least 2 px).
inline constexpr double kTornMargin = 2.0;
// How far a torn edge wanders across its line.
inline constexpr double kTornAmplitude = 2.0;

// One third (0 left, 1 middle, 2 right) of the kind's drawing, cut out with a torn edge.
DrawFunction DrawVehicleThird(const VehicleKind& kind, int third);

// A crumpled lump of the kind's paint, its scrap piece (square, this many pixels a side).
inline constexpr int kScrapPieceSize = 34;
DrawFunction DrawScrapPiece(const VehicleKind& kind);

// A vehicle under a tarpaulin with a question mark: a kind not bought yet.
void DrawUnlockIcon(cairo_t* cr, double w, double h);

}  // namespace artgen
