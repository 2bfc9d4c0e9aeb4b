// The mid-priced kinds: jeep, sports car, limousine, ambulance and fire truck.
#include <numbers>

#include "Paint.h"
#include "VehicleParts.h"
#include "Vehicles.h"

namespace artgen {

using namespace vehicle;

namespace {

constexpr double kPi = std::numbers::pi;

// A roof light bar: a chrome base with a red and a blue lamp.
void LightBar(cairo_t* cr, double x, double y) {
    // The base spans y + 3 to y + 7 and the lamps y - 2 to y + 4, so the lamps, painted second,
    // overlap its top by one unit. The highest point is therefore two units above the y passed in.
    RoundedRectPath(cr, x, y + 3, 18, 4, 2);
    FlatPanel(cr, palette::kSteel.base);
    RoundedRectPath(cr, x + 1, y - 2, 7, 6, 2.5);
    Panel(cr, palette::kRed, y - 2, y + 4);
    RoundedRectPath(cr, x + 10, y - 2, 7, 6, 2.5);
    Panel(cr, palette::kBlue, y - 2, y + 4);
}

}  // namespace

// Painted from back to front. The frame and the windscreen end at y 38, below the tub's edge at 34
// to 36, and the spare wheel reaches right to x 26 while the tub starts at 20, so the body has to
// come after them to hide their ends.
void DrawJeep(cairo_t* cr, double w, double h) {
    FitDesign(cr, w, h, 136, 82);
    const Ramp& paint = palette::kSand;
    const Ramp& trim = palette::kOlive;
    // Open-top frame: roll bar and the upright windscreen.
    cairo_new_path(cr);
    cairo_move_to(cr, 44, 38);
    cairo_line_to(cr, 48, 15);
    cairo_line_to(cr, 84, 15);
    cairo_line_to(cr, 88, 38);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 7.5);
    SetColour(cr, palette::kInk);
    // The path is kept for a second, narrower stroke: 3 units of olive over 7.5 of ink leave an
    // edge of 2.25 on either side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetColour(cr, trim.base);
    cairo_stroke(cr);
    RoundedPolygon(cr, {{86, 38, 2}, {88, 17, 2}, {94, 17, 2}, {96, 38, 2}});
    Glass(cr, 86, 17, 96, 38);
    // Spare wheel on the tail.
    Wheel(cr, 16, 47, 10, 0.5, palette::kSteel);
    // Body: a tub with a flat bonnet.
    RoundedPolygon(cr, {{20, 62, 4},
                        {20, 36, 4},
                        {88, 36, 2},
                        {92, 34, 2},
                        {128, 34, 5},
                        {131, 40, 3},
                        {131, 62, 4}});
    // The two numbers repeat the top and bottom y of the outline above, so they must move with it
    // when the shape changes.
    Panel(cr, paint, 34, 62);
    // Seat backs showing over the tub's edge.
    RoundedRectPath(cr, 52, 27, 12, 11, 3);
    FlatPanel(cr, palette::kLimo.base);
    // Fender flares over the big wheels, in the olive trim.
    for (double cx : {40.0, 108.0}) {
        cairo_new_path(cr);
        // With y pointing down, the angles from pi to 2 pi run over the top of the wheel. The
        // second arc has to go back in the negative direction, as cairo_arc would take the way
        // round underneath. For the wheel at 40 this gives a band from x 21.5 to 58.5, 4.5 units
        // thick.
        cairo_arc(cr, cx, 62, 18.5, kPi, 2 * kPi);
        cairo_arc_negative(cr, cx, 62, 14, 2 * kPi, kPi);
        cairo_close_path(cr);
        Panel(cr, trim, 43, 62);
        WheelArch(cr, cx, 62, 14);
        Wheel(cr, cx, 62, 14.5, 0.48, palette::kSteel);
    }
    // Grille slots, a door cut-out line and the round headlight.
    for (int i = 0; i < 3; ++i)
        Seam(cr, 124 - i * 4, 40, 124 - i * 4, 47, 0.7);
    Seam(cr, 66, 38, 66, 54);
    Seam(cr, 88, 38, 88, 54, 0.45);
    // cairo_arc draws a line from the current point if there is one, so the path is cleared first.
    // The ring's centre, x 77, lies halfway between the seams at 66 and 88.
    cairo_new_path(cr);
    cairo_arc(cr, 77, 47, 5.5, 0, 2 * kPi);
    SetColour(cr, palette::kWhite.WithAlpha(0.85));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Lamp(cr, 127, 40, 4, palette::kHeadlight);
    Lamp(cr, 23, 40, 2.8, palette::kTailLight);
}

void DrawSportsCar(cairo_t* cr, double w, double h) {
    FitDesign(cr, w, h, 146, 64);
    const Ramp& paint = palette::kRed;
    // Rear wing on two posts.
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 28);
    cairo_line_to(cr, 14, 18);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The blade comes after the post, so its lower edge covers the post's upper end.
    RoundedPolygon(cr, {{5, 14, 2}, {28, 13, 2}, {26, 18, 2}, {6, 19, 2}});
    Panel(cr, palette::kLimo, 13, 19);
    // Low wedge body with its canopy.
    RoundedPolygon(cr, {{5, 47, 4},
                        {6, 33, 6},
                        {20, 27, 8},
                        {48, 24, 10},
                        {64, 14, 10},
                        {90, 13, 8},
                        {108, 24, 10},
                        {134, 31, 10},
                        {141, 40, 5},
                        {140, 47, 4}});
    Panel(cr, paint, 13, 47);
    // The cabin is part of the body outline and the glass lies on top of it, which leaves about
    // four units of red as a roof above the pane.
    RoundedPolygon(cr, {{58, 25, 2}, {69, 17, 6}, {88, 17, 4}, {101, 25, 2}});
    Glass(cr, 58, 17, 101, 25);
    // White racing stripes along the side, and a dark air intake.
    cairo_new_path(cr);
    // One band that narrows from 4 units at the tail to 3.5 at the nose. The intake and the wheel
    // arches cross it, so they are painted later.
    cairo_move_to(cr, 12, 33);
    cairo_line_to(cr, 136, 35);
    cairo_line_to(cr, 136, 38.5);
    cairo_line_to(cr, 14, 37);
    cairo_close_path(cr);
    SetColour(cr, palette::kWhite.WithAlpha(0.92));
    cairo_fill(cr);
    RoundedPolygon(cr, {{64, 30, 2}, {80, 30, 2}, {76, 36, 2}, {60, 36, 2}});
    SetColour(cr, palette::kInk.WithAlpha(0.85));
    cairo_fill(cr);
    WheelArch(cr, 33, 47, 14.5);
    WheelArch(cr, 114, 47, 14.5);
    Wheel(cr, 33, 47, 12, 0.62, palette::kGold);
    Wheel(cr, 114, 47, 12, 0.62, palette::kGold);
    Seam(cr, 86, 26, 84, 42, 0.5);
    // A slim headlight and the tail lamp.
    RoundedPolygon(cr, {{128, 31, 2}, {138, 35, 2}, {134, 37, 2}, {124, 34, 2}});
    FlatPanel(cr, palette::kHeadlight);
    Lamp(cr, 8.5, 34, 2.8, palette::kTailLight);
}

// The cabin reaches down to y 33 but the lower body starts at 30. Painting the body after the
// cabin and its windows hides the seam between them.
void DrawLimousine(cairo_t* cr, double w, double h) {
    FitDesign(cr, w, h, 160, 66);
    const Ramp& paint = palette::kLimo;
    RoundedPolygon(cr, {{30, 33, 2}, {42, 14, 6}, {122, 14, 6}, {136, 33, 2}});
    Panel(cr, paint, 14, 33);
    // Tinted windows, dark glass with a little shine: slanted at both ends of the cabin.
    struct Pane {
        // x0 and x1 are the ends of the lower edge at y 30, top0 and top1 those of the upper edge
        // at y 18, listed in the order the outline visits them. The first pane, 40 and 46, leans
        // in by six units; the middle two are upright.
        double x0, top0, top1, x1;
    };
    constexpr Pane kPanes[] = {
        {40, 46, 61, 61}, {66, 66, 83, 83}, {86, 86, 103, 103}, {106, 106, 118, 127}};
    for (const Pane& p : kPanes) {
        RoundedPolygon(cr, {{p.x0, 30, 2}, {p.top0, 18, 3}, {p.top1, 18, 3}, {p.x1, 30, 2}});
        Glass(cr, p.x0, 18, p.x1, 30);
        RoundedRectPath(cr, p.x0, 17.5, p.x1 - p.x0, 13, 2);
        // The tint goes over the finished glass, so it dims the shine as well.
        SetColour(cr, palette::kLimo.dark.WithAlpha(0.45));
        cairo_fill(cr);
    }
    RoundedPolygon(cr, {{5, 49, 4},
                        {6, 34, 6},
                        {28, 30, 6},
                        {132, 30, 6},
                        {150, 34, 8},
                        {155, 40, 5},
                        {155, 49, 4}});
    Panel(cr, paint, 30, 49);
    // Chrome trim along the side, chrome bumpers and a gold ornament on the bonnet.
    Chrome(cr, 10, 38, 140, 3.5);
    // The arches rise to y 35 and so interrupt the chrome strip at 38 to 41.5, which must already
    // be there.
    WheelArch(cr, 29, 49, 14);
    WheelArch(cr, 133, 49, 14);
    Wheel(cr, 29, 49, 11.5, 0.6);
    Wheel(cr, 133, 49, 11.5, 0.6);
    // The door lines sit under the gaps between the panes: 62 in 61 to 66, 84 in 83 to 86 and 104
    // in 103 to 106. Move them together with the windows.
    for (double x : {62.0, 84.0, 104.0})
        Seam(cr, x, 33, x, 46, 0.8);
    Chrome(cr, 5, 45, 9, 5);
    Chrome(cr, 146, 45, 9, 5);
    cairo_new_path(cr);
    cairo_arc(cr, 146, 31, 2.2, 0, 2 * kPi);
    FlatPanel(cr, palette::kGold.base);
    Lamp(cr, 152, 39, 3.2, palette::kHeadlight);
    Lamp(cr, 8, 38, 2.5, palette::kTailLight);
}

void DrawAmbulance(cairo_t* cr, double w, double h) {
    FitDesign(cr, w, h, 146, 86);
    const Ramp& paint = palette::kPaintWhite;
    const Ramp& red = palette::kRed;
    // Painted before the cab, whose roof then covers the lower part of the chrome base.
    LightBar(cr, 105, 20);
    // Cab at the front, box behind it.
    RoundedPolygon(cr, {{94, 68, 0},
                        {94, 30, 4},
                        {104, 25, 6},
                        {124, 27, 6},
                        {138, 47, 6},
                        {140, 55, 4},
                        {140, 68, 4}});
    Panel(cr, paint, 25, 68);
    RoundedPolygon(cr, {{104, 31, 3}, {121, 31, 3}, {132, 47, 3}, {104, 47, 3}});
    Glass(cr, 104, 31, 132, 47);
    // The box overlaps the cab from x 94 to 98 and hides its square rear edge. Both must be
    // finished before the stripe, which runs across the two.
    RoundedPolygon(cr, {{6, 68, 4}, {6, 14, 6}, {98, 14, 6}, {98, 68, 0}});
    Panel(cr, paint, 14, 68);
    // The red stripe and the red cross.
    cairo_rectangle(cr, 6.5, 50, 133, 6);
    SetColour(cr, red.base);
    cairo_fill(cr);
    cairo_new_path(cr);
    // Centre, arm length and half the arm's thickness: the cross covers x 41 to 63 and y 21 to 43
    // with arms 9 units thick. In the outline the outer corners get radius 1 and the four inner
    // ones 0, so those stay sharp.
    const double cx = 52, cy = 32, a = 11, t = 4.5;
    RoundedPolygon(cr, {{cx - t, cy - a, 1},
                        {cx + t, cy - a, 1},
                        {cx + t, cy - t, 0},
                        {cx + a, cy - t, 1},
                        {cx + a, cy + t, 1},
                        {cx + t, cy + t, 0},
                        {cx + t, cy + a, 1},
                        {cx - t, cy + a, 1},
                        {cx - t, cy + t, 0},
                        {cx - a, cy + t, 1},
                        {cx - a, cy - t, 1},
                        {cx - t, cy - t, 0}});
    Panel(cr, red, cy - a, cy + a);
    Seam(cr, 12, 18, 12, 64, 0.35);
    Seam(cr, 110, 50, 110, 64);
    WheelArch(cr, 32, 68, 15.5);
    WheelArch(cr, 114, 68, 15.5);
    Wheel(cr, 32, 68, 12.5);
    Wheel(cr, 114, 68, 12.5);
    Lamp(cr, 136, 58, 3.8, palette::kHeadlight);
    Lamp(cr, 9, 60, 3, palette::kTailLight);
    Chrome(cr, 131, 64, 10, 6);
    Chrome(cr, 5, 64, 9, 6);
}

void DrawFireTruck(cairo_t* cr, double w, double h) {
    FitDesign(cr, w, h, 160, 88);
    const Ramp& paint = palette::kRed;
    LightBar(cr, 112, 16);
    // Cab.
    RoundedPolygon(
        cr, {{104, 70, 0}, {104, 22, 6}, {130, 20, 6}, {150, 40, 8}, {154, 50, 4}, {154, 70, 4}});
    Panel(cr, paint, 20, 70);
    RoundedPolygon(cr, {{110, 26, 3}, {128, 26, 3}, {142, 42, 3}, {110, 42, 3}});
    Glass(cr, 110, 26, 142, 42);
    // Body with silver equipment lockers.
    RoundedPolygon(cr, {{6, 70, 4}, {6, 32, 4}, {106, 32, 2}, {106, 70, 0}});
    Panel(cr, paint, 32, 70);
    for (double x : {12.0, 44.0, 76.0}) {
        RoundedRectPath(cr, x, 37, 26, 20, 2);
        Panel(cr, palette::kSteel, 37, 57);
        // Gives four shutter lines, at y 41, 45, 49 and 53.
        for (double y = 41; y < 56; y += 4)
            Seam(cr, x + 2, y, x + 24, y, 0.35);
    }
    // White stripe, then the ladder on top.
    cairo_rectangle(cr, 6.5, 59, 147, 4);
    SetColour(cr, palette::kWhite.WithAlpha(0.9));
    cairo_fill(cr);
    cairo_new_path(cr);
    // Each move starts a separate piece of the path, so one stroke draws both supports without a
    // line between them. The lower rail, painted afterwards, covers their upper ends.
    cairo_move_to(cr, 20, 32);
    cairo_line_to(cr, 24, 24);
    cairo_move_to(cr, 96, 32);
    cairo_line_to(cr, 92, 24);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    const auto rail = [&](double y) { Chrome(cr, 8, y, 116, 4); };
    rail(13);
    rail(22);
    // Twelve rungs, from x 14 to 113; the next would start at 122, where the loop stops. The light
    // inner rectangle is half a unit smaller on each side, which leaves the ink as an outline.
    for (double x = 14; x < 122; x += 9) {
        cairo_rectangle(cr, x, 16, 2.5, 6);
        SetColour(cr, palette::kInk);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 0.5, 16.5, 1.5, 5);
        SetColour(cr, palette::kSteel.light);
        cairo_fill(cr);
    }
    // Hose reel on the side.
    cairo_new_path(cr);
    cairo_arc(cr, 114, 56, 5, 0, 2 * kPi);
    FlatPanel(cr, palette::kGold.base);
    // The two rear arches, 14.5 to 45.5 and 42.5 to 73.5, run into each other, while the tyres
    // stay three units apart.
    WheelArch(cr, 30, 70, 15.5);
    WheelArch(cr, 58, 70, 15.5);
    WheelArch(cr, 134, 70, 15.5);
    Wheel(cr, 30, 70, 12.5);
    Wheel(cr, 58, 70, 12.5);
    Wheel(cr, 134, 70, 12.5);
    Lamp(cr, 150, 56, 3.8, palette::kHeadlight);
    Chrome(cr, 145, 65, 10, 6);
    Chrome(cr, 5, 65, 9, 6);
}

}  // namespace artgen
