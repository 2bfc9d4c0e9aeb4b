// The everyday kinds: scooter, city car, taxi, pickup and van.
#include <numbers>

#include "Paint.h"
#include "VehicleParts.h"
#include "Vehicles.h"

namespace artgen {

using namespace vehicle;

namespace {

// The chrome bumpers at both ends of a car body standing on `y`.
void Bumpers(cairo_t* cr, double rearX, double frontX, double y) {
    Chrome(cr, rearX, y - 3, 9, 6);
    Chrome(cr, frontX - 9, y - 3, 9, 6);
}

}  // namespace

void DrawScooter(cairo_t* cr, double w, double h) {
    FitDesign(cr, w, h, 116, 78);
    const Ramp& paint = palette::kTeal;
    Wheel(cr, 28, 61, 11.5, 0.5);
    Wheel(cr, 91, 61, 11.5, 0.5);
    // Steering column and handlebar behind the leg shield.
    cairo_new_path(cr);
    cairo_move_to(cr, 92, 34);
    cairo_line_to(cr, 86, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 7);
    SetColour(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetColour(cr, palette::kSteel.light);
    cairo_stroke(cr);
    Chrome(cr, 76, 6, 22, 6);
    RoundedRectPath(cr, 73, 5.5, 9, 7, 3.5);
    FlatPanel(cr, palette::kLimo.base);
    // Floorboard between the rear body and the shield.
    RoundedRectPath(cr, 50, 47, 36, 8, 3);
    FlatPanel(cr, palette::kSteel.base);
    // Rear body with the engine cover over the back wheel.
    RoundedPolygon(cr, {{8, 52, 5},
                        {10, 40, 10},
                        {26, 31, 12},
                        {56, 33, 8},
                        {68, 46, 6},
                        {64, 53, 3},
                        {12, 55, 3}});
    Panel(cr, paint, 31, 55);
    RoundedRectPath(cr, 18, 24, 38, 9, 4.5);
    Panel(cr, palette::kLimo, 24, 33);
    // Leg shield sweeping up to the handlebar, and the front mudguard.
    RoundedPolygon(cr, {{74, 54, 3},
                        {78, 36, 10},
                        {86, 16, 4},
                        {96, 15, 4},
                        {99, 24, 6},
                        {95, 42, 10},
                        {99, 50, 4},
                        {92, 55, 3}});
    Panel(cr, paint, 15, 55);
    RoundedPolygon(cr, {{78, 53, 6}, {84, 45, 6}, {100, 44, 6}, {106, 52, 4}, {104, 54, 2}});
    Panel(cr, paint, 44, 54);
    // White trim stripe along the body, a tail light and the headlight.
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 45);
    cairo_curve_to(cr, 30, 41, 50, 41, 64, 46);
    SetColour(cr, palette::kWhite.WithAlpha(0.9));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Lamp(cr, 11.5, 43, 3.2, palette::kTailLight);
    Lamp(cr, 97, 21, 4.8, palette::kHeadlight);
}

void DrawCityCar(cairo_t* cr, double w, double h) {
    FitDesign(cr, w, h, 120, 76);
    const Ramp& paint = palette::kPink;
    // Round bubble cabin behind the body.
    RoundedPolygon(cr, {{22, 38, 4}, {30, 13, 16}, {84, 10, 18}, {102, 38, 4}});
    Panel(cr, paint, 10, 38);
    RoundedPolygon(cr, {{32, 34, 3}, {38, 17, 8}, {58, 15, 3}, {58, 34, 2}});
    Glass(cr, 32, 15, 58, 34);
    RoundedPolygon(cr, {{64, 34, 2}, {64, 15, 3}, {82, 16, 10}, {94, 34, 3}});
    Glass(cr, 64, 15, 94, 34);
    RoundedPolygon(
        cr, {{6, 58, 6}, {7, 42, 10}, {18, 35, 8}, {104, 35, 10}, {114, 44, 8}, {114, 58, 6}});
    Panel(cr, paint, 35, 58);
    WheelArch(cr, 31, 58, 15.5);
    WheelArch(cr, 91, 58, 15.5);
    Wheel(cr, 31, 58, 12.5);
    Wheel(cr, 91, 58, 12.5);
    Seam(cr, 61, 38, 61, 54);
    Seam(cr, 52, 42, 57, 42, 0.8);
    // A white belt line and round eyes: the friendly little car.
    RoundedRectPath(cr, 12, 39, 98, 3.5, 1.75);
    SetColour(cr, palette::kWhite.WithAlpha(0.8));
    cairo_fill(cr);
    Lamp(cr, 109, 45, 5, palette::kHeadlight);
    Lamp(cr, 9.5, 45, 3.2, palette::kTailLight);
    Bumpers(cr, 6, 114, 56);
}

void DrawTaxi(cairo_t* cr, double w, double h) {
    FitDesign(cr, w, h, 134, 74);
    const Ramp& paint = palette::kTaxi;
    // Roof sign.
    RoundedRectPath(cr, 56, 6, 24, 10, 3);
    FlatPanel(cr, palette::kWhite);
    CentredTextPath(cr, "TAXI", 68, 11.2, 7.5);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    // Cabin and windows.
    RoundedPolygon(cr, {{28, 36, 2}, {42, 16, 6}, {94, 16, 6}, {110, 36, 2}});
    Panel(cr, paint, 16, 36);
    RoundedPolygon(cr, {{40, 33, 2}, {47, 20, 4}, {66, 20, 2}, {66, 33, 2}});
    Glass(cr, 40, 20, 66, 33);
    RoundedPolygon(cr, {{71, 33, 2}, {71, 20, 2}, {90, 20, 4}, {101, 33, 2}});
    Glass(cr, 71, 20, 101, 33);
    RoundedPolygon(cr,
                   {{5, 56, 5}, {6, 40, 6}, {28, 33, 6}, {106, 33, 6}, {127, 38, 8}, {129, 56, 5}});
    Panel(cr, paint, 33, 56);
    // Chequered band along the doors.
    cairo_save(cr);
    cairo_rectangle(cr, 8, 41, 118, 6);
    cairo_clip(cr);
    SetColour(cr, palette::kWhite);
    cairo_paint(cr);
    SetColour(cr, palette::kInk);
    for (int i = 0; i < 40; ++i)
        cairo_rectangle(cr, 8 + i * 3, 41 + (i % 2) * 3, 3, 3);
    cairo_fill(cr);
    cairo_restore(cr);
    WheelArch(cr, 31, 56, 15.5);
    WheelArch(cr, 103, 56, 15.5);
    Wheel(cr, 31, 56, 12.5);
    Wheel(cr, 103, 56, 12.5);
    Seam(cr, 68, 36, 68, 54);
    Lamp(cr, 125, 43, 4.2, palette::kHeadlight);
    Lamp(cr, 9, 43, 3.2, palette::kTailLight);
    Bumpers(cr, 5, 129, 55);
}

void DrawPickup(cairo_t* cr, double w, double h) {
    FitDesign(cr, w, h, 140, 74);
    const Ramp& paint = palette::kBlue;
    // A load of scrap in the bed: a barrel and a crate.
    RoundedRectPath(cr, 14, 18, 20, 18, 3);
    Panel(cr, palette::kRed, 18, 36);
    Seam(cr, 14, 24, 34, 24);
    Seam(cr, 14, 30, 34, 30);
    RoundedRectPath(cr, 38, 22, 22, 14, 2);
    Panel(cr, palette::kSand, 22, 36);
    Seam(cr, 38, 22, 60, 36);
    // Cab.
    RoundedPolygon(cr, {{70, 37, 2}, {78, 13, 6}, {104, 13, 6}, {118, 37, 2}});
    Panel(cr, paint, 13, 37);
    RoundedPolygon(cr, {{80, 33, 2}, {85, 18, 4}, {100, 18, 4}, {109, 33, 2}});
    Glass(cr, 80, 18, 109, 33);
    // Bed wall and body.
    RoundedPolygon(cr, {{5, 56, 4},
                        {5, 33, 3},
                        {68, 33, 2},
                        {70, 36, 2},
                        {116, 36, 4},
                        {133, 41, 7},
                        {135, 56, 5}});
    Panel(cr, paint, 33, 56);
    RoundedRectPath(cr, 5.5, 31, 64.5, 5, 2.5);
    Panel(cr, palette::kSteel, 31, 36);
    // White side stripe, the cab door and the bed's tail gate.
    RoundedRectPath(cr, 9, 42, 122, 4, 2);
    SetColour(cr, palette::kWhite.WithAlpha(0.9));
    cairo_fill(cr);
    WheelArch(cr, 31, 56, 16);
    WheelArch(cr, 111, 56, 16);
    Wheel(cr, 31, 56, 13);
    Wheel(cr, 111, 56, 13);
    Seam(cr, 70, 37, 70, 54);
    Seam(cr, 9, 36, 9, 53, 0.45);
    Lamp(cr, 131, 45, 4, palette::kHeadlight);
    Lamp(cr, 8, 47, 3, palette::kTailLight);
    Bumpers(cr, 5, 135, 55);
}

void DrawVan(cairo_t* cr, double w, double h) {
    FitDesign(cr, w, h, 136, 82);
    const Ramp& paint = palette::kOrange;
    RoundedPolygon(cr, {{6, 64, 5},
                        {6, 14, 8},
                        {96, 10, 8},
                        {110, 13, 6},
                        {125, 36, 8},
                        {130, 44, 6},
                        {130, 64, 5}});
    Panel(cr, paint, 10, 64);
    // Windscreen, a side window for the driver.
    RoundedPolygon(cr, {{102, 18, 3}, {110, 18, 3}, {122, 38, 3}, {104, 38, 3}});
    Glass(cr, 102, 18, 122, 38);
    RoundedPolygon(cr, {{82, 18, 3}, {97, 18, 3}, {99, 38, 3}, {82, 38, 3}});
    Glass(cr, 82, 18, 99, 38);
    // The white delivery band with a parcel on it.
    cairo_rectangle(cr, 6.5, 42, 123, 10);
    SetColour(cr, palette::kWhite.WithAlpha(0.92));
    cairo_fill(cr);
    RoundedRectPath(cr, 30, 26, 22, 18, 2);
    Panel(cr, palette::kSand, 26, 44);
    cairo_new_path(cr);
    cairo_move_to(cr, 41, 26);
    cairo_line_to(cr, 41, 44);
    SetColour(cr, palette::kSand.outline.WithAlpha(0.8));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Sliding door and the back doors.
    Seam(cr, 62, 16, 62, 60);
    Seam(cr, 78, 16, 78, 60);
    Seam(cr, 12, 16, 12, 60, 0.35);
    WheelArch(cr, 31, 64, 15.5);
    WheelArch(cr, 105, 64, 15.5);
    Wheel(cr, 31, 64, 12.5);
    Wheel(cr, 105, 64, 12.5);
    Lamp(cr, 126, 50, 4.2, palette::kHeadlight);
    Lamp(cr, 9, 56, 3.2, palette::kTailLight);
    Bumpers(cr, 5, 131, 63);
}

}  // namespace artgen
