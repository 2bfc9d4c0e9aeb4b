// Icons of the machine parts in the upgrades list: output efficiency (recycling arrows),
// the press, the crusher's saw and gravity. Drawn in a 160 x 160 design box.
#include <cmath>
#include <numbers>

#include "IconKit.h"
#include "MainInterfaceArt.h"
#include "Paint.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBox = 160;

}  // namespace

void DrawRecycleIcon(cairo_t* cr, double w, double h) {
    // Paired with the restore at the end, so the line and source settings made here do not reach
    // the caller.
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    GroundShadow(cr, 80, 144, 58, 10);
    // Three bent arrows chase each other round a triangle: each starts half-way along one
    // side, turns the corner and points along the next side.
    const double cx = 80, cy = 90, r = 64;
    double vx[3], vy[3];
    for (int i = 0; i < 3; ++i) {
        // Corner 0 is at the top, (80, 26), and the others follow clockwise at (135.4, 122) and
        // (24.6, 122), as y grows downwards.
        const double a = -kPi / 2 + i * 2 * kPi / 3;
        vx[i] = cx + r * std::cos(a);
        vy[i] = cy + r * std::sin(a);
    }
    constexpr double kShaft = 22, kHeadLength = 28, kHeadWidth = 52;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        const auto along = [&](int from, int to, double t) {
            return std::pair{vx[from] + (vx[to] - vx[from]) * t,
                             vy[from] + (vy[to] - vy[from]) * t};
        };
        // The first arrow starts at (113.3, 83.6), turns at (135.4, 122) and ends at (86.6, 122).
        // The next starts at 0.6 of that side, so tip and tail are 0.16 of a side, about 17.7
        // units, apart.
        const auto [sx, sy] = along(i, j, 0.6);
        const auto [tx, ty] = along(j, k, 0.44);
        const double side = std::hypot(vx[k] - vx[j], vy[k] - vy[j]);
        const double ux = (vx[k] - vx[j]) / side, uy = (vy[k] - vy[j]) / side;
        const double bx = tx - ux * kHeadLength, by = ty - uy * kHeadLength;
        const auto band = [&](cairo_t* c) {
            cairo_move_to(c, sx, sy);
            cairo_line_to(c, vx[j], vy[j]);
            // The band reaches one unit into the head, so no seam shows where they join.
            cairo_line_to(c, bx + ux, by + uy);
        };
        const auto head = [&](cairo_t* c) {
            const double nx = -uy * kHeadWidth / 2, ny = ux * kHeadWidth / 2;
            PolygonPath(c, {{bx + nx, by + ny}, {tx, ty}, {bx - nx, by - ny}});
        };
        // Ink first (band and head), then the green over it.
        cairo_new_path(cr);
        band(cr);
        // Wider by the outline on both sides; the green stroke later covers the middle and leaves
        // the ink edge.
        cairo_set_line_width(cr, kShaft + 2 * icon::kOutline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Butt ends stop exactly at the start point; round ones would grow into the gap before the
        // previous arrow's tip.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        SetColour(cr, palette::kInk);
        cairo_stroke(cr);
        InkOutline(cr, head, icon::kOutline);
        // Serves a stroke and a fill, so it is released by hand after both rather than through
        // FillWith. The range covers the whole icon, not one arrow, so all three are lit alike.
        cairo_pattern_t* green = VerticalGradient(
            cy - r, cy + r * 0.6, {{0, palette::kGreen.light}, {1, palette::kGreen.base}});
        cairo_new_path(cr);
        band(cr);
        cairo_set_line_width(cr, kShaft);
        cairo_set_source(cr, green);
        cairo_stroke(cr);
        cairo_new_path(cr);
        head(cr);
        cairo_set_source(cr, green);
        cairo_fill(cr);
        cairo_pattern_destroy(green);
    }
    cairo_restore(cr);
}

void DrawPressIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    const auto& steel = palette::kSteel;
    // Piston rod and the crossbeam it hangs from.
    const auto rod = [](cairo_t* c) { RoundedRectPath(c, 66, 10, 28, 34, 4); };
    // The rod ends at 44, under the plate that starts at 38, which hides the joint. The last two
    // numbers repeat the shape's top and bottom, so change them together.
    InkedPiece(cr, rod, steel, 10, 44);
    // The upper plate, hazard-striped.
    const auto plate = [](cairo_t* c) { RoundedRectPath(c, 20, 38, 120, 32, 9); };
    InkOutline(cr, plate, icon::kOutline);
    cairo_new_path(cr);
    plate(cr);
    SetColour(cr, palette::kHazardYellow);
    // Keeps the plate's path for the clip. The save comes before that clip because cairo can only
    // shrink a clip, and the restore lifts it again.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Dark bars 12 wide every 26 units, shifted 32 across over a height of 32, so they lean at 45
    // degrees. They overshoot the plate and the clip trims them.
    for (double sx = 0; sx < 170; sx += 26) {
        PolygonPath(cr, {{sx, 70}, {sx + 12, 70}, {sx + 44, 38}, {sx + 32, 38}});
    }
    SetColour(cr, palette::kHazardDark);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 38, 160, 32);
    FillWith(cr, VerticalGradient(38, 70,
                                  {{0, palette::kWhite.WithAlpha(0.4)},
                                   {0.5, palette::kWhite.WithAlpha(0)},
                                   {1, palette::kBlack.WithAlpha(0.25)}}));
    cairo_restore(cr);
    // The squashed vehicle between the plates.
    const auto cube = [](cairo_t* c) { RoundedRectPath(c, 36, 80, 88, 34, 8); };
    InkedPiece(cr, cube, palette::kRed, 80, 114);
    cairo_new_path(cr);
    RoundedRectPath(cr, 48, 86, 30, 12, 4);
    SetColour(cr, palette::kGem.light);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 88, 84);
    cairo_line_to(cr, 94, 96);
    cairo_line_to(cr, 102, 92);
    cairo_line_to(cr, 108, 110);
    cairo_set_line_width(cr, 3);
    SetColour(cr, palette::kRed.outline.WithAlpha(0.8));
    cairo_stroke(cr);
    // Squeeze marks at the sides.
    for (double side : {-1.0, 1.0}) {
        // The marks mirror about x = 80: they start at 20 and 140, 16 units off the cube, and the
        // longest end at 6 and 154, inside the box.
        const double x = 80 + side * 60;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 86);
        cairo_line_to(cr, x + side * 10, 82);
        cairo_move_to(cr, x + side * 2, 97);
        cairo_line_to(cr, x + side * 14, 97);
        cairo_move_to(cr, x, 108);
        cairo_line_to(cr, x + side * 10, 112);
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColour(cr, palette::kInk);
        cairo_stroke(cr);
    }
    // The anvil below.
    const auto base = [](cairo_t* c) { RoundedRectPath(c, 12, 120, 136, 28, 9); };
    InkedPiece(cr, base, steel, 120, 148);
    for (double bx : {28.0, 132.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, bx, 134, 4.5, 0, 2 * kPi);
        SetColour(cr, steel.outline);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void DrawCrushIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    const double cx = 80, cy = 80;
    // A circular saw: each tooth climbs slowly and drops sharply, so the blade looks like it
    // turns clockwise.
    constexpr int kTeeth = 14;
    // The first line_to acts as a move because no point is set yet. A step is 25.7 degrees: the
    // edge climbs from radius 56 to 68 over 20.1 degrees and drops back over the last 5.7, the
    // close making the final drop.
    const auto blade = [=](cairo_t* c) {
        const double step = 2 * kPi / kTeeth;
        cairo_new_sub_path(c);
        for (int i = 0; i < kTeeth; ++i) {
            const double a = i * step;
            cairo_line_to(c, cx + 56 * std::cos(a), cy + 56 * std::sin(a));
            cairo_line_to(c, cx + 68 * std::cos(a + step * 0.78),
                          cy + 68 * std::sin(a + step * 0.78));
        }
        cairo_close_path(c);
    };
    InkOutline(cr, blade, icon::kOutline);
    cairo_new_path(cr);
    blade(cr);
    // The light centre is up and left of the hub. Teeth at the lower right lie about 99 units from
    // it, past the 80-unit radius, and keep the last, dark tone.
    FillWith(cr, RadialGradient(cx - 20, cy - 24, 4, 80,
                                {{0, palette::kSteel.light.Mix(palette::kWhite, 0.5)},
                                 {0.6, palette::kSteel.base},
                                 {1, palette::kSteel.dark}}));
    // Machined rings on the blade and a red hub with bolts.
    for (double rr : {44.0, 34.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, rr, 0, 2 * kPi);
        cairo_set_line_width(cr, 2.5);
        SetColour(cr, palette::kSteel.outline.WithAlpha(0.35));
        cairo_stroke(cr);
    }
    const auto hub = [=](cairo_t* c) { cairo_arc(c, cx, cy, 24, 0, 2 * kPi); };
    InkedPiece(cr, hub, palette::kRed, cy - 24, cy + 24, 5);
    for (int i = 0; i < 4; ++i) {
        const double a = kPi / 4 + i * kPi / 2;
        cairo_new_path(cr);
        cairo_arc(cr, cx + 13 * std::cos(a), cy + 13 * std::sin(a), 3.5, 0, 2 * kPi);
        SetColour(cr, palette::kRed.outline);
        cairo_fill(cr);
    }
    // Glint across the upper left of the blade.
    cairo_new_path(cr);
    // Runs from 194 to 256 degrees, where 180 is left and 270 is up. The 6-wide stroke covers
    // radii 47 to 53, between the outer ring at 44 and the tooth roots at 56.
    cairo_arc(cr, cx, cy, 50, kPi * 1.08, kPi * 1.42);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, palette::kWhite.WithAlpha(0.8));
    cairo_stroke(cr);
    // Sparks flying off the cutting edge.
    Sparkle(cr, 140, 130, 13, palette::kHazardYellow);
    // Both sparks are centred 78 to 80 units from the hub, beyond the 68-unit tooth tips.
    Sparkle(cr, 124, 146, 8, palette::kOrange.light);
    cairo_restore(cr);
}

void DrawGravityIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    GroundShadow(cr, 80, 146, 60, 9);
    // An iron weight with a handle loop: narrower at the top, like a counterweight.
    const auto loop = [](cairo_t* c) {
        // The inner ring runs backwards, so the hole stays open under either fill rule.
        cairo_arc(c, 80, 34, 22, 0, 2 * kPi);
        cairo_new_sub_path(c);
        cairo_arc_negative(c, 80, 34, 11, 0, -2 * kPi);
    };
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    InkedPiece(cr, loop, palette::kSteel, 12, 56);
    // The fill rule stays set on cr, so it is put back before the body is drawn.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Left and right points mirror about x = 80, such as 46 and 114. The top at 50 covers the
    // loop's lowest 6 units but stays clear of its hole, which ends at 45.
    const auto body = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 46, 50);
        cairo_line_to(c, 114, 50);
        cairo_curve_to(c, 122, 50, 124, 54, 126, 60);
        cairo_line_to(c, 142, 128);
        cairo_curve_to(c, 144, 136, 140, 140, 132, 140);
        cairo_line_to(c, 28, 140);
        cairo_curve_to(c, 20, 140, 16, 136, 18, 128);
        cairo_line_to(c, 34, 60);
        cairo_curve_to(c, 36, 54, 38, 50, 46, 50);
        cairo_close_path(c);
    };
    InkedPiece(cr, body, icon::kCharcoal, 50, 140);
    // An arrow pressed into the face says "down".
    const auto arrow = [](cairo_t* c) { ArrowPath(c, 80, 62, 80, 130, 22, 54, 32); };
    InkOutline(cr, arrow, 4.5);
    cairo_new_path(cr);
    arrow(cr);
    // Gradient and arrow share the same ends, 62 and 130, so the tip gets the full orange.
    FillWith(cr,
             VerticalGradient(62, 130, {{0, palette::kGold.light}, {1, palette::kOrange.base}}));
    cairo_restore(cr);
}

}  // namespace artgen
