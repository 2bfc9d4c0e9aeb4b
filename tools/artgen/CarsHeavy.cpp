// The big and rare kinds: bus, tractor, tank, monster truck and rocket car.
#include <numbers>

#include "Paint.h"
#include "VehicleParts.h"
#include "Vehicles.h"

namespace artgen {

using namespace vehicle;

namespace {

// Paints five vehicles in side view, facing right, each in its own design size set by FitDesign.
// The usual step is to lay a rounded path and hand it to Panel or Glass, with numbers that mostly
// repeat the extent of that path, so moving a part means changing both. Pieces go on from back to
// front, and many joins are hidden only because a later piece overlaps them. The draw functions do
// not save or restore the context themselves, so line settings they change remain set on return.
// TreadWheel and Camouflage serve the vehicles that need more than the shared parts.
constexpr double kPi = std::numbers::pi;

// A fat tyre with chunky tread blocks around it, for tractors and monster trucks.
void TreadWheel(cairo_t* cr, double cx, double cy, double r, double rimShare, const Ramp& rim) {
    // Blocks are 0.32 r wide. With 14 of them the spacing is about 0.45 r and with 10 about 0.63
    // r, so gaps stay open either way. The tractor's rear wheel (24) and the monster truck's (21)
    // get 14, the tractor's front wheel (13) gets 10.
    const int blocks = r > 18 ? 14 : 10;
    cairo_new_path(cr);
    for (int i = 0; i < blocks; ++i) {
        const double a = 2 * kPi * i / blocks;
        // Only the transform is undone for each block; the rectangles gather in one path and are
        // filled together after the loop.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        // A block reaches from 0.7 r + 0.5 out to r + 0.5. The wheel drawn next has radius r -
        // 1.5, so it hides the inner ends and leaves 2 units of tread beyond that radius.
        cairo_rectangle(cr, -r * 0.16, -r - 0.5, r * 0.32, r * 0.3);
        cairo_restore(cr);
    }
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    Wheel(cr, cx, cy, r - 1.5, rimShare, rim);
}

// Camouflage blotches clipped to the current path (which is kept).
void Camouflage(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    // From here the clip holds the shape, not the path: the loop starts new paths and its last
    // fill leaves the path empty. A caller that wants the outline again has to lay it again.
    cairo_clip_preserve(cr);
    // Each row is a centre, as shares of the width and height, and a size, as a share of the
    // width. On the turret (44, 21, 62 x 22) the first row gives a centre of (50.2, 27.6) and a
    // radius of about 4.1, stretched to about 6.5 sideways. Spots near an edge are cut off by the
    // clip.
    const double spots[][3] = {{0.1, 0.3, 0.12},   {0.32, 0.7, 0.1},  {0.5, 0.25, 0.13},
                               {0.72, 0.6, 0.11},  {0.9, 0.3, 0.1},   {0.22, 0.05, 0.09},
                               {0.62, 0.95, 0.08}, {0.82, 0.02, 0.08}};
    for (std::size_t i = 0; i < std::size(spots); ++i) {
        const auto& s = spots[i];
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x + s[0] * w, y + s[1] * h);
        cairo_scale(cr, 1.6, 1.0);
        cairo_arc(cr, 0, 0, s[2] * w * 0.55, 0, 2 * kPi);
        cairo_restore(cr);
        SetColour(cr, (i % 2 == 0 ? palette::kOlive.dark : palette::kSand.base).WithAlpha(0.75));
        cairo_fill(cr);
    }
    // This also lifts the clip; without it, later parts of the vehicle would be cut to this shape.
    cairo_restore(cr);
}

}  // namespace

void DrawBus(cairo_t* cr, double w, double h) {
    FitDesign(cr, w, h, 160, 90);
    const Ramp& paint = palette::kViolet;
    // Air-conditioning box on the roof.
    RoundedRectPath(cr, 40, 6, 50, 8, 3);
    Panel(cr, palette::kSteel, 6, 14);
    RoundedPolygon(cr, {{6, 74, 5}, {6, 14, 10}, {148, 12, 10}, {155, 20, 6}, {155, 74, 5}});
    Panel(cr, paint, 12, 74);
    // A row of passenger windows, the door and the tall windscreen.
    for (int i = 0; i < 4; ++i) {
        // Windows start at 12, 33, 54 and 75, with gaps of 4. The last ends at 92, clear of the
        // door at 99, so a fifth would run into the door.
        const double x = 12 + i * 21;
        RoundedRectPath(cr, x, 20, 17, 20, 3);
        Glass(cr, x, 20, x + 17, 40);
    }
    RoundedRectPath(cr, 99, 20, 15, 48, 2);
    Glass(cr, 99, 20, 114, 68);
    Seam(cr, 106.5, 21, 106.5, 67, 0.8);
    RoundedRectPath(cr, 118, 20, 17, 20, 3);
    Glass(cr, 118, 20, 135, 40);
    RoundedPolygon(cr, {{139, 18, 3}, {150, 18, 3}, {151, 48, 3}, {139, 48, 3}});
    Glass(cr, 139, 18, 151, 48);
    // Yellow band and the route number over the windscreen.
    cairo_rectangle(cr, 6.5, 46, 92, 6);
    // The band is two rectangles in one path, with a gap from 98.5 to 114.5 that leaves the door
    // glass (99 to 114) uncovered.
    cairo_rectangle(cr, 114.5, 46, 40, 6);
    SetColour(cr, palette::kHazardYellow);
    cairo_fill(cr);
    RoundedRectPath(cr, 46, 56, 40, 6, 3);
    SetColour(cr, paint.dark.WithAlpha(0.6));
    cairo_fill(cr);
    // The arches are 3 units larger than the wheels and go on first, so a gap remains round each
    // tyre.
    WheelArch(cr, 30, 73, 14.5);
    WheelArch(cr, 132, 73, 14.5);
    Wheel(cr, 30, 73, 11.5);
    Wheel(cr, 132, 73, 11.5);
    Lamp(cr, 151, 60, 3.6, palette::kHeadlight);
    Lamp(cr, 9.5, 62, 3, palette::kTailLight);
    Chrome(cr, 145, 68, 10, 6);
    Chrome(cr, 5, 68, 9, 6);
}

void DrawTractor(cairo_t* cr, double w, double h) {
    FitDesign(cr, w, h, 140, 90);
    const Ramp& paint = palette::kForest;
    const Ramp& rims = palette::kGold;
    // Exhaust stack.
    RoundedRectPath(cr, 96, 14, 6, 28, 2);
    Panel(cr, palette::kSteel, 14, 42);
    RoundedRectPath(cr, 94, 11, 10, 5, 2);
    FlatPanel(cr, palette::kInk);
    // Cab: roof on two posts with glass between.
    RoundedPolygon(cr, {{24, 46, 2}, {26, 14, 2}, {66, 14, 2}, {70, 46, 2}});
    Glass(cr, 24, 14, 70, 46);
    for (double x : {25.0, 46.0, 68.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 13);
        // The last post leans 1.5 to follow the cab's sloping front edge. The exact comparison is
        // sound because x is copied straight from the same literal in the list.
        cairo_line_to(cr, x + (x == 68.0 ? 1.5 : 0), 46);
        SetColour(cr, palette::kInk);
        cairo_set_line_width(cr, 5.5);
        cairo_stroke_preserve(cr);
        SetColour(cr, paint.dark);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    RoundedRectPath(cr, 18, 7, 56, 7, 3);
    Panel(cr, paint, 7, 14);
    // Engine hood reaching forward, with a grille at the nose.
    RoundedPolygon(cr, {{54, 64, 3}, {56, 40, 4}, {120, 38, 6}, {132, 44, 6}, {132, 62, 4}});
    Panel(cr, paint, 38, 64);
    // Gives four bars, at y 46, 50, 54 and 58.
    for (double y = 46; y < 60; y += 4)
        Seam(cr, 124, y, 130, y, 0.7);
    cairo_rectangle(cr, 58, 50, 60, 3);
    SetColour(cr, palette::kHazardYellow);
    cairo_fill(cr);
    // Big rear wheel under its fender, small front wheel.
    TreadWheel(cr, 36, 61, 24, 0.52, rims);
    cairo_new_path(cr);
    // In cairo's downward y axis, angles from just over pi to just under 2 pi sweep across the top
    // of the wheel. The inner radius 24.5 is exactly where the tread blocks end (24 + 0.5), so the
    // fender sits on the tyre.
    cairo_arc(cr, 36, 61, 27, kPi * 1.02, kPi * 1.98);
    // The inner edge has to run backwards; a plain cairo_arc would go the long way, under the
    // wheel.
    cairo_arc_negative(cr, 36, 61, 24.5, kPi * 1.98, kPi * 1.02);
    cairo_close_path(cr);
    Panel(cr, paint, 34, 44);
    // Both wheels stand on the same ground line: 61 + 24 and 72 + 13 are both 85.
    TreadWheel(cr, 113, 72, 13, 0.5, rims);
    Lamp(cr, 129, 41, 3.2, palette::kHeadlight);
}

void DrawTank(cairo_t* cr, double w, double h) {
    FitDesign(cr, w, h, 152, 84);
    const Ramp& paint = palette::kOlive;
    // Gun barrel first, so the turret covers its root.
    RoundedRectPath(cr, 92, 27, 48, 6, 2);
    Panel(cr, palette::kOlive, 27, 33);
    // The muzzle overlaps the last 4 units of the barrel and hides its rounded end.
    RoundedRectPath(cr, 136, 25, 10, 10, 2);
    Panel(cr, paint, 25, 35);
    // Turret with a hatch.
    RoundedRectPath(cr, 62, 15, 18, 6, 3);
    Panel(cr, paint, 15, 21);
    RoundedPolygon(cr, {{42, 44, 2}, {50, 22, 8}, {98, 20, 8}, {108, 44, 2}});
    Panel(cr, paint, 20, 44);
    // This is the turret's outline drawn in by a unit or two, so the blotches stay off its edge.
    // The hull below uses the same trick; keep each pair in step.
    RoundedPolygon(cr, {{44, 42, 2}, {51, 23, 7}, {97, 21, 7}, {106, 42, 2}});
    Camouflage(cr, 44, 21, 62, 22);
    cairo_new_path(cr);
    // Hull.
    RoundedPolygon(cr, {{10, 58, 2}, {18, 42, 4}, {136, 42, 4}, {146, 58, 2}});
    Panel(cr, paint, 42, 58);
    RoundedPolygon(cr, {{12, 57, 2}, {19, 43, 3}, {135, 43, 3}, {144, 57, 2}});
    Camouflage(cr, 12, 43, 132, 14);
    cairo_new_path(cr);
    // Tracks around the road wheels.
    RoundedRectPath(cr, 8, 55, 138, 23, 11.5);
    Panel(cr, palette::kTyre, 55, 78);
    RoundedRectPath(cr, 8, 55, 138, 23, 11.5);
    const double dash[] = {3, 3};
    // Dashes of 3 with gaps of 3 turn the stroke along the track into tread links.
    cairo_set_dash(cr, dash, 2, 0);
    SetColour(cr, palette::kTyre.light.WithAlpha(0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The dash pattern belongs to the context and would otherwise break up later strokes as well.
    cairo_set_dash(cr, nullptr, 0, 0);
    // Centres run from 22 to 132 in steps of 22, which leaves 14 units to each end of the track.
    // Their height, 66.5, is the middle of the track (55 + 11.5).
    for (int i = 0; i < 6; ++i)
        Wheel(cr, 22 + i * 22, 66.5, 7.5, 0.6);
    Seam(cr, 30, 48, 124, 48, 0.35);
}

void DrawMonsterTruck(cairo_t* cr, double w, double h) {
    FitDesign(cr, w, h, 152, 90);
    const Ramp& paint = palette::kGem;
    // Suspension: chunky springs from the axles up to the body.
    for (double x : {36.0, 116.0}) {
        cairo_new_path(cr);
        // Seven points swing 5 units to either side while climbing from y 64 to 40. The top ends
        // inside the chassis bar (36 to 42) and the bottom near the wheel's centre, so later
        // pieces cover both ends.
        for (int i = 0; i <= 6; ++i)
            cairo_line_to(cr, x + (i % 2 == 0 ? -5 : 5), 64 - i * 4);
        SetColour(cr, palette::kInk);
        cairo_set_line_width(cr, 5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        SetColour(cr, palette::kOrange.base);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    RoundedRectPath(cr, 24, 36, 104, 6, 2);
    Panel(cr, palette::kSteel, 36, 42);
    // Body: cab and short bed, high above the wheels.
    RoundedPolygon(cr, {{56, 26, 2}, {66, 7, 6}, {98, 7, 6}, {110, 26, 2}});
    Panel(cr, paint, 7, 26);
    RoundedPolygon(cr, {{68, 23, 2}, {72, 11, 4}, {95, 11, 4}, {103, 23, 2}});
    Glass(cr, 68, 11, 103, 23);
    RoundedPolygon(
        cr, {{10, 38, 3}, {12, 23, 3}, {108, 23, 4}, {136, 27, 6}, {142, 33, 3}, {141, 38, 3}});
    Panel(cr, paint, 23, 38);
    // Flames licking back along the side.
    cairo_new_path(cr);
    cairo_move_to(cr, 138, 33);
    // The points alternate between high (about 26) and low (about 32), running from front to rear,
    // which gives the edge its tongues.
    const double tips[][2] = {{112, 26}, {104, 32}, {88, 25}, {82, 32}, {64, 26}, {60, 33}};
    double x = 120;
    for (const auto& t : tips) {
        // `x` carries the first control point on from the previous tip. The first curve uses (120,
        // 28) and (118, 26) to reach (112, 26); x then becomes 108, and the next uses (108, 28)
        // and (110, 32) to reach (104, 32).
        cairo_curve_to(cr, x, 28, t[0] + 6, t[1], t[0], t[1]);
        x = t[0] - 4;
    }
    // The shape closes along y 36, just above the body's lower edge at 38, so the flames stay on
    // the paintwork.
    cairo_line_to(cr, 60, 36);
    cairo_line_to(cr, 138, 36);
    cairo_close_path(cr);
    FillWith(cr,
             HorizontalGradient(60, 138, {{0, palette::kHazardYellow}, {1, palette::kRed.base}}));
    Lamp(cr, 139, 30, 3, palette::kHeadlight);
    Lamp(cr, 13, 29, 2.6, palette::kTailLight);
    // The wheels go on last so that the tyres cover the lower ends of the springs.
    TreadWheel(cr, 36, 65, 21, 0.5, palette::kSteel);
    TreadWheel(cr, 116, 65, 21, 0.5, palette::kSteel);
}

void DrawRocketCar(cairo_t* cr, double w, double h) {
    FitDesign(cr, w, h, 160, 76);
    const Ramp& paint = palette::kGold;
    const Ramp& metal = palette::kSteel;
    // Exhaust flame: a soft glow, the flame, and its hot core.
    cairo_new_path(cr);
    cairo_arc(cr, 16, 38, 12, 0, 2 * kPi);
    FillWith(cr, RadialGradient(16, 38, 0, 12,
                                {{0, palette::kHeadlight.WithAlpha(0.8)},
                                 {1, palette::kOrange.base.WithAlpha(0)}}));
    cairo_new_path(cr);
    // The flame is open-ended at x 26; the nozzle, which spans 16 to 30, is painted over that end.
    cairo_move_to(cr, 26, 28);
    cairo_curve_to(cr, 18, 28, 10, 33, 4, 38);
    cairo_curve_to(cr, 10, 43, 18, 48, 26, 48);
    cairo_close_path(cr);
    // The tip at x 4 is nearly transparent, so the flame fades out behind the car, and it is
    // brightest where it leaves the nozzle.
    FillWith(cr, HorizontalGradient(4, 26,
                                    {{0, palette::kRed.base.WithAlpha(0.2)},
                                     {0.35, palette::kOrange.base},
                                     {1, palette::kHazardYellow}}));
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 33);
    cairo_curve_to(cr, 20, 33, 15, 36, 11, 38);
    cairo_curve_to(cr, 15, 40, 20, 43, 26, 43);
    cairo_close_path(cr);
    FillWith(cr, HorizontalGradient(
                     11, 26, {{0, palette::kHeadlight.WithAlpha(0.6)}, {1, palette::kWhite}}));
    // Tail fin, nozzle and the cigar body.
    RoundedPolygon(cr, {{30, 30, 2}, {34, 8, 3}, {44, 8, 3}, {62, 28, 2}});
    Panel(cr, metal, 8, 30);
    RoundedPolygon(cr, {{16, 31, 2}, {30, 27, 2}, {30, 49, 2}, {16, 45, 2}});
    Panel(cr, metal, 27, 49);
    RoundedPolygon(cr, {{28, 52, 6},
                        {26, 30, 8},
                        {64, 23, 16},
                        {118, 24, 18},
                        {146, 34, 10},
                        {154, 42, 3},
                        {144, 48, 8},
                        {120, 54, 6}});
    Panel(cr, paint, 23, 54);
    // Silver nose cone and a red stripe.
    RoundedPolygon(cr, {{130, 28, 4}, {146, 34, 10}, {154, 42, 3}, {144, 48, 8}, {132, 50, 2}});
    Panel(cr, metal, 28, 50);
    cairo_new_path(cr);
    // The stripe stops at x 130, where the nose cone begins, and widens from 4 units there to 5 at
    // the tail.
    cairo_move_to(cr, 28, 41);
    cairo_line_to(cr, 130, 40);
    cairo_line_to(cr, 130, 44);
    cairo_line_to(cr, 28, 46);
    cairo_close_path(cr);
    SetColour(cr, palette::kRed.base);
    cairo_fill(cr);
    // Bubble canopy.
    RoundedPolygon(cr, {{74, 26, 2}, {84, 13, 10}, {104, 13, 10}, {114, 26, 2}});
    Glass(cr, 74, 13, 114, 26);
    // Small wheels under fairings, and the rivets of a record breaker.
    Wheel(cr, 48, 60, 10, 0.6);
    Wheel(cr, 120, 60, 10, 0.6);
    // Gives six rivets, from x 40 to 110; 124 itself is excluded. At y 35 they sit clear above the
    // stripe.
    for (double rx = 40; rx < 124; rx += 14) {
        cairo_new_path(cr);
        cairo_arc(cr, rx, 35, 1.3, 0, 2 * kPi);
        SetColour(cr, paint.outline.WithAlpha(0.7));
        cairo_fill(cr);
    }
    Sparkle(cr, 124, 28, 5, palette::kWhite);
}

}  // namespace artgen
