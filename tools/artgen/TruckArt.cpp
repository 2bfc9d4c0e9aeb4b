// The delivery truck of the truck button: a green truck whose bed fills with crushed-car
// cubes, one per load, and the idle truck shown while no delivery runs. Drawn in a
// 220 x 150 design box, facing right.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "IconKit.h"
#include "MainInterfaceArt.h"
#include "Paint.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBoxW = 220, kBoxH = 150;

struct Cube {
    double x, y;
    const Ramp* ramp;
};

// Where the loads sit, in loading order: the bottom row from the middle out, then the top.
const std::array<Cube, 5>& CubeSlots() {
    static const std::array<Cube, 5> kSlots{{{58, 40, &palette::kRed},
                                             {16, 40, &palette::kBlue},
                                             {100, 40, &palette::kOrange},
                                             {37, 9, &palette::kGrey},
                                             {79, 9, &palette::kGold}}};
    return kSlots;
}

// A crushed vehicle pressed into a cube: a window stripe and crumple lines.
void ScrapCube(cairo_t* cr, double x, double y, const Ramp& ramp) {
    constexpr double kSide = 40, kTall = 34;
    const auto box = [=](cairo_t* c) { RoundedRectPath(c, x, y, kSide, kTall, 6); };
    InkedPiece(cr, box, ramp, y, y + kTall, 4.5);
    cairo_new_path(cr);
    RoundedRectPath(cr, x + 6, y + 7, 18, 9, 3);
    SetColour(cr, palette::kGem.light);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x + 5, y + 25);
    cairo_line_to(cr, x + 15, y + 21);
    cairo_line_to(cr, x + 24, y + 27);
    cairo_line_to(cr, x + 35, y + 22);
    cairo_set_line_width(cr, 2.5);
    SetColour(cr, ramp.outline.WithAlpha(0.7));
    cairo_stroke(cr);
}

void Wheel(cairo_t* cr, double cx, double cy) {
    const auto tyre = [=](cairo_t* c) { cairo_arc(c, cx, cy, 19, 0, 2 * kPi); };
    InkOutline(cr, tyre, 4.5);
    cairo_new_path(cr);
    tyre(cr);
    SetColour(cr, icon::kCharcoal.base);
    cairo_fill(cr);
    const auto hub = [=](cairo_t* c) { cairo_arc(c, cx, cy, 9, 0, 2 * kPi); };
    cairo_new_path(cr);
    hub(cr);
    FillWith(cr, VerticalGradient(cy - 9, cy + 9,
                                  {{0, palette::kSteel.light}, {1, palette::kSteel.dark}}));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 3, 0, 2 * kPi);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
}

void DrawTruck(cairo_t* cr, double w, double h, const Ramp& paint, int loads) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBoxW, kBoxH);
    GroundShadow(cr, 112, 140, 100, 7);
    // Loads go in first: the bed's side hides their lower part.
    const int shown = std::clamp(loads, 0, 5);
    // Top-row cubes rest on the bottom row, so draw the bottom row first.
    for (int i = 0; i < shown; ++i)
        if (CubeSlots()[static_cast<std::size_t>(i)].y > 20)
            ScrapCube(cr, CubeSlots()[static_cast<std::size_t>(i)].x,
                      CubeSlots()[static_cast<std::size_t>(i)].y,
                      *CubeSlots()[static_cast<std::size_t>(i)].ramp);
    for (int i = 0; i < shown; ++i)
        if (CubeSlots()[static_cast<std::size_t>(i)].y <= 20)
            ScrapCube(cr, CubeSlots()[static_cast<std::size_t>(i)].x,
                      CubeSlots()[static_cast<std::size_t>(i)].y,
                      *CubeSlots()[static_cast<std::size_t>(i)].ramp);
    // Chassis.
    const auto chassis = [](cairo_t* c) { RoundedRectPath(c, 14, 100, 194, 20, 6); };
    InkedPiece(cr, chassis, icon::kCharcoal, 100, 120, 4.5, false);
    // The open bed.
    const auto bed = [](cairo_t* c) { RoundedRectPath(c, 10, 68, 136, 38, 7); };
    InkedPiece(cr, bed, paint, 68, 106, 5);
    cairo_new_path(cr);
    for (double x : {44.0, 78.0, 112.0}) {
        cairo_move_to(cr, x, 74);
        cairo_line_to(cr, x, 100);
    }
    cairo_set_line_width(cr, 3);
    SetColour(cr, paint.dark.WithAlpha(0.8));
    cairo_stroke(cr);
    // The cab, with a sloping windscreen.
    const auto cab = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 146, 48);
        cairo_curve_to(c, 146, 40, 150, 36, 158, 36);
        cairo_line_to(c, 176, 36);
        cairo_curve_to(c, 182, 36, 186, 38, 189, 43);
        cairo_line_to(c, 202, 66);
        cairo_curve_to(c, 206, 70, 208, 74, 208, 80);
        cairo_line_to(c, 208, 102);
        cairo_curve_to(c, 208, 106, 206, 108, 202, 108);
        cairo_line_to(c, 146, 108);
        cairo_close_path(c);
    };
    InkedPiece(cr, cab, paint, 36, 108, 5);
    cairo_new_path(cr);
    PolygonPath(cr, {{156, 46}, {178, 46}, {192, 68}, {156, 68}});
    FillWith(cr, VerticalGradient(46, 68,
                                  {{0, palette::kWhite.Mix(palette::kGem.light, 0.3)},
                                   {1, palette::kGem.base}}));
    cairo_new_path(cr);
    PolygonPath(cr, {{160, 48}, {168, 48}, {160, 60}});
    SetColour(cr, palette::kWhite.WithAlpha(0.8));
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, 196, 82, 10, 10, 3);
    SetColour(cr, palette::kHazardYellow);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 162, 80);
    cairo_line_to(cr, 172, 80);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, paint.outline);
    cairo_stroke(cr);
    Wheel(cr, 50, 120);
    Wheel(cr, 176, 120);
    if (shown == 5) {
        Sparkle(cr, 134, 16, 11, palette::kWhite);
        Sparkle(cr, 16, 26, 8, palette::kWhite);
    }
    cairo_restore(cr);
}

}  // namespace

DrawFunction GreenTruck(int loads) {
    return
        [loads](cairo_t* cr, double w, double h) { DrawTruck(cr, w, h, palette::kGreen, loads); };
}

void DrawIdleTruck(cairo_t* cr, double w, double h) {
    DrawTruck(cr, w, h, palette::kOrange, 0);
}

}  // namespace artgen
