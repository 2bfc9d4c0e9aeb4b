// Icons of the main screen's buttons and tabs: settings, sound, achievements, dashboard,
// boost, vehicles, upgrades, shop, language and the tab's turn-back arrow. Drawn in a
// 160 x 160 design box.
#include <cmath>
#include <numbers>

#include "IconKit.h"
#include "MainInterfaceArt.h"
#include "Paint.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBox = 160;

// Works in design-box units, so the caller must have applied DesignBox. The cone ends at x = 80,
// which leaves the right half of the box for the sound waves or the cross.
void Speaker(cairo_t* cr) {
    const auto body = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 18, 60);
        cairo_line_to(c, 44, 60);
        cairo_line_to(c, 80, 26);
        cairo_line_to(c, 80, 134);
        cairo_line_to(c, 44, 100);
        cairo_line_to(c, 18, 100);
        cairo_close_path(c);
    };
    InkedPiece(cr, body, icon::kCream, 26, 134);
    cairo_new_path(cr);
    RoundedRectPath(cr, 24, 66, 16, 28, 4);
    SetColour(cr, icon::kCream.dark);
    cairo_fill(cr);
}

// A thick stroke with an ink rim: stroke ink first, then the colour inside it.
void InkedStroke(cairo_t* cr, const PathFunction& path, double width, const Colour& colour,
                 double outline = icon::kOutline) {
    // The round cap and join stay set on the context after this returns, so a later stroke that
    // needs other ends has to set its own.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    path(cr);
    // The rim shows on both sides of the stroke, hence twice the outline. A width of 11 with an
    // outline of 5 lays down 21 units of ink, and the colour then covers the middle 11.
    cairo_set_line_width(cr, width + 2 * outline);
    SetColour(cr, palette::kInk);
    cairo_stroke(cr);
    // cairo_stroke consumes the path, so it has to be built a second time for the colour.
    cairo_new_path(cr);
    path(cr);
    cairo_set_line_width(cr, width);
    SetColour(cr, colour);
    cairo_stroke(cr);
}

// Paints from back to front in design-box units: handles, cup, stem, plinth, then highlights. It
// saves no state of its own and relies on the caller's save and restore to drop the line settings
// it changes.
void Trophy(cairo_t* cr) {
    const auto& gold = palette::kGold;
    // Handles behind the cup.
    for (double side : {-1.0, 1.0}) {
        // Each handle is the outer half of a circle centred near the cup's rim. For side = 1 the
        // centre is x = 126 and the arc runs from -90 to 90 degrees, bulging right; for side = -1
        // it is x = 34 and runs from 90 to 270 degrees, bulging left.
        const auto handle = [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_arc(c, 80 + side * 46, 54, 18, side > 0 ? -kPi / 2 : kPi / 2,
                      side > 0 ? kPi / 2 : 3 * kPi / 2);
        };
        InkedStroke(cr, handle, 10, gold.base);
    }
    const auto cup = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 36, 26);
        cairo_line_to(c, 124, 26);
        cairo_curve_to(c, 124, 76, 108, 98, 80, 100);
        cairo_curve_to(c, 52, 98, 36, 76, 36, 26);
        cairo_close_path(c);
    };
    // The last two numbers repeat the top and bottom of the path above, so they must change along
    // with it.
    InkedPiece(cr, cup, gold, 26, 100);
    const auto stem = [](cairo_t* c) {
        PolygonPath(c, {{72, 98}, {88, 98}, {92, 118}, {68, 118}});
    };
    // The stem begins at 98, just above the cup's lowest point at 100, and ends at 118, just below
    // the plinth's top at 116. These overlaps keep gaps from opening between the pieces.
    InkedPiece(cr, stem, gold, 98, 118, icon::kOutline, false);
    const auto plinth = [](cairo_t* c) { RoundedRectPath(c, 44, 116, 72, 30, 7); };
    InkedPiece(cr, plinth, icon::kNavy, 116, 146);
    cairo_new_path(cr);
    RoundedRectPath(cr, 62, 124, 36, 12, 3);
    SetColour(cr, gold.base);
    cairo_fill(cr);
    // A shine down the left of the cup.
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 36);
    cairo_curve_to(cr, 50, 60, 56, 74, 64, 84);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, palette::kWhite.WithAlpha(0.7));
    cairo_stroke(cr);
}

}  // namespace

void DrawSettingIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    const auto gear = [](cairo_t* c) { GearPath(c, 80, 80, 70, 54, 0, 8); };
    InkedPiece(cr, gear, palette::kSteel, 10, 150);
    // The hole, with a darker ring round it so the gear reads as a solid cog.
    const auto ring = [](cairo_t* c) { cairo_arc(c, 80, 80, 30, 0, 2 * kPi); };
    // The gear gets no real opening: the ring and the ink disc are painted over its middle. The
    // ring's gradient spans 80 - 30 to 80 + 30 and is darker at the top, which makes it look
    // sunken.
    InkOutline(cr, ring, 4);
    cairo_new_path(cr);
    ring(cr);
    FillWith(cr, VerticalGradient(50, 110, {{0, palette::kSteel.dark}, {1, palette::kSteel.base}}));
    cairo_new_path(cr);
    cairo_arc(cr, 80, 80, 16, 0, 2 * kPi);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawSoundOnIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    Speaker(cr);
    // Both arcs reach 50 degrees to either side of the horizontal. With ink the strokes are 21
    // wide, so the inner one covers radii 15.5 to 36.5 and the outer one 39.5 to 60.5, leaving a
    // gap of 3 units between them.
    for (double r : {26.0, 50.0}) {
        const auto wave = [=](cairo_t* c) { cairo_arc(c, 84, 80, r, -kPi / 3.6, kPi / 3.6); };
        InkedStroke(cr, wave, 11, palette::kBlue.light, 5);
    }
    cairo_restore(cr);
}

void DrawSoundOffIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    Speaker(cr);
    // The two bars are separate subpaths of one path. InkedStroke therefore lays the ink of both
    // before the colour of either, and no ink line cuts through the crossing.
    const auto cross = [](cairo_t* c) {
        cairo_move_to(c, 98, 58);
        cairo_line_to(c, 140, 102);
        cairo_move_to(c, 140, 58);
        cairo_line_to(c, 98, 102);
    };
    InkedStroke(cr, cross, 14, palette::kRed.base, 5);
    cairo_restore(cr);
}

void DrawTrophyIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    Trophy(cr);
    // The star is filled alone because Trophy ends with cairo_stroke, which leaves the path empty.
    StarPath(cr, 80, 56, 20, 9, 5);
    SetColour(cr, palette::kGold.dark);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawTrophyStarIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    // A glow behind the whole trophy says "a reward is waiting".
    cairo_new_path(cr);
    cairo_arc(cr, 80, 78, 70, 0, 2 * kPi);
    // The glow's alpha falls to zero at radius 70, the radius of the disc being filled, so no hard
    // rim shows. It has to be painted before the trophy to stay behind it.
    FillWith(cr, RadialGradient(80, 78, 20, 70,
                                {{0, palette::kSun.WithAlpha(0.95)},
                                 {0.55, palette::kHazardYellow.WithAlpha(0.45)},
                                 {1, palette::kHazardYellow.WithAlpha(0)}}));
    Trophy(cr);
    // A big star on the cup, bursting with light.
    const auto star = [](cairo_t* c) { StarPath(c, 80, 56, 30, 14, 5); };
    InkOutline(cr, star, 5, palette::kRed.outline);
    cairo_new_path(cr);
    star(cr);
    FillWith(cr, VerticalGradient(26, 86, {{0, palette::kRed.light}, {1, palette::kRed.base}}));
    Sparkle(cr, 134, 22, 14, palette::kWhite);
    Sparkle(cr, 24, 34, 10, palette::kWhite);
    cairo_restore(cr);
}

void DrawSpeedometerIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    const double cx = 80, cy = 98, r = 70;
    // Angles grow clockwise on screen because y points down. The arc runs from 162 to 378 degrees
    // over the top, ending at about y = 120 on both sides; short vertical edges at x = 13 and x =
    // 147 then drop to the flat base at y = 130.
    const auto dial = [=](cairo_t* c) {
        cairo_arc(c, cx, cy, r, kPi * 0.9, kPi * 2.1);
        cairo_line_to(c, cx + r * std::cos(kPi * 2.1), cy + 32);
        cairo_line_to(c, cx + r * std::cos(kPi * 0.9), cy + 32);
        cairo_close_path(c);
    };
    InkedPiece(cr, dial, icon::kNavy, cy - r, cy + 32);
    // Green, yellow and red arcs of the scale.
    const Colour bands[3] = {palette::kGreen.base, palette::kHazardYellow, palette::kRed.base};
    for (int i = 0; i < 3; ++i) {
        // The upper half circle is split into three bands of 60 degrees, each trimmed by 0.06 rad
        // at both ends. For i = 0 the band runs from about 183 to 237 degrees.
        const double a0 = kPi * (1.0 + i / 3.0) + 0.06, a1 = kPi * (1.0 + (i + 1) / 3.0) - 0.06;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r - 17, a0, a1);
        cairo_set_line_width(cr, 16);
        // Flat ends keep the bands apart. The gap at radius 53 is only about 6 units, while round
        // caps would add 8 to each end and close it.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        SetColour(cr, bands[i]);
        cairo_stroke(cr);
    }
    // The needle, pointing well up into the fast end.
    const double a = kPi * 1.72;
    // A thin triangle: (-ny, nx) is perpendicular to the needle's direction, so the base is 16
    // wide, and the tip lies 54 units from the centre. At 1.72 pi, about 310 degrees, it points
    // into the red band, which starts at 300.
    const auto needle = [=](cairo_t* c) {
        const double nx = std::cos(a), ny = std::sin(a);
        PolygonPath(c, {{cx - ny * 8, cy + nx * 8},
                        {cx + nx * (r - 16), cy + ny * (r - 16)},
                        {cx + ny * 8, cy - nx * 8}});
    };
    InkOutline(cr, needle, 4);
    cairo_new_path(cr);
    needle(cr);
    SetColour(cr, palette::kWhite);
    cairo_fill(cr);
    const auto hub = [=](cairo_t* c) { cairo_arc(c, cx, cy, 13, 0, 2 * kPi); };
    // Painted last so that its radius of 13 hides the needle's flat base, which reaches 8 units to
    // each side of the centre.
    InkedPiece(cr, hub, palette::kRed, cy - 13, cy + 13, 4);
    cairo_restore(cr);
}

void DrawBoltIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    const auto bolt = [](cairo_t* c) {
        PolygonPath(c, {{96, 14}, {36, 90}, {74, 90}, {62, 146}, {126, 64}, {86, 64}});
    };
    InkedPiece(cr, bolt, palette::kGold, 14, 146);
    Sparkle(cr, 130, 30, 13, palette::kWhite);
    Sparkle(cr, 28, 126, 9, palette::kWhite);
    cairo_restore(cr);
}

void DrawCarIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    GroundShadow(cr, 80, 132, 70, 8);
    const auto body = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 14, 96);
        cairo_curve_to(c, 14, 82, 20, 78, 34, 76);
        cairo_line_to(c, 48, 52);
        cairo_curve_to(c, 52, 46, 56, 44, 64, 44);
        cairo_line_to(c, 104, 44);
        cairo_curve_to(c, 112, 44, 116, 46, 120, 52);
        cairo_line_to(c, 134, 76);
        cairo_curve_to(c, 144, 78, 148, 84, 148, 96);
        cairo_line_to(c, 148, 108);
        cairo_curve_to(c, 148, 114, 144, 118, 138, 118);
        cairo_line_to(c, 22, 118);
        cairo_curve_to(c, 16, 118, 14, 114, 14, 108);
        cairo_close_path(c);
    };
    InkedPiece(cr, body, palette::kRed, 44, 118);
    // Windows.
    for (const auto& pts :
         {std::initializer_list<std::pair<double, double>>{{56, 54}, {78, 54}, {78, 76}, {44, 76}},
          std::initializer_list<std::pair<double, double>>{
              {86, 54}, {108, 54}, {122, 76}, {86, 76}}}) {
        // The first window slants on its left and the second on its right, following the cabin's
        // outline. The strip from x = 78 to 86 is left in body colour as the pillar between them.
        cairo_new_path(cr);
        PolygonPath(cr, pts);
        FillWith(cr, VerticalGradient(54, 76,
                                      {{0, palette::kWhite.Mix(palette::kGem.light, 0.3)},
                                       {1, palette::kGem.base}}));
    }
    cairo_new_path(cr);
    RoundedRectPath(cr, 136, 88, 10, 8, 3);
    SetColour(cr, palette::kHazardYellow);
    cairo_fill(cr);
    // The wheels are centred on the body's lower edge at y = 118, so they are drawn after it and
    // reach down to 136, into the ground shadow.
    for (double x : {46.0, 116.0}) {
        const auto tyre = [=](cairo_t* c) { cairo_arc(c, x, 118, 18, 0, 2 * kPi); };
        InkOutline(cr, tyre, 4.5);
        cairo_new_path(cr);
        tyre(cr);
        SetColour(cr, icon::kCharcoal.base);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, x, 118, 8, 0, 2 * kPi);
        FillWith(cr, VerticalGradient(110, 126,
                                      {{0, palette::kSteel.light}, {1, palette::kSteel.dark}}));
    }
    cairo_restore(cr);
}

void DrawWrenchIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    // The wrench lies along the diagonal; built upright, then turned.
    cairo_save(cr);
    // The origin moves to the turning point first, so the wrench can be described along a vertical
    // axis from y = -74 to 62. The quarter-pi turn is clockwise on screen and brings the jaw to
    // the upper right.
    cairo_translate(cr, 74, 82);
    cairo_rotate(cr, kPi / 4);
    const auto wrench = [](cairo_t* c) {
        cairo_new_sub_path(c);
        // Open jaw at the top: a ring with a notch cut out.
        cairo_arc(c, 0, -48, 26, -kPi / 2 + 0.62, 3 * kPi / 2 - 0.62);
        // The arc stops 0.62 rad short of the top on each side and ends near (-15, -69). From
        // there the outline dips into a slot 16 wide, with its floor at y = -34, and closing the
        // path joins it to the arc's start on the right.
        cairo_line_to(c, -8, -58);
        cairo_line_to(c, -8, -34);
        cairo_line_to(c, 8, -34);
        cairo_line_to(c, 8, -58);
        cairo_close_path(c);
        cairo_new_sub_path(c);
        // The shaft starts at y = -30, above the jaw's lowest point at -22, so the two parts
        // overlap instead of merely touching.
        RoundedRectPath(c, -11, -30, 22, 92, 10);
    };
    InkOutline(cr, wrench, icon::kOutline);
    cairo_new_path(cr);
    wrench(cr);
    FillWith(cr,
             VerticalGradient(-74, 62, {{0, palette::kSteel.light}, {1, palette::kSteel.base}}));
    cairo_new_path(cr);
    cairo_move_to(cr, -4, -20);
    cairo_line_to(cr, -4, 50);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, palette::kWhite.WithAlpha(0.7));
    cairo_stroke(cr);
    // Leaves the turned coordinates, so the badge and its arrow are placed upright in the design
    // box again.
    cairo_restore(cr);
    // A green "up" badge: upgrades make things better.
    const auto badge = [](cairo_t* c) { cairo_arc(c, 122, 122, 28, 0, 2 * kPi); };
    InkedPiece(cr, badge, palette::kGreen, 94, 150, 5);
    const auto arrow = [](cairo_t* c) { ArrowPath(c, 122, 140, 122, 104, 12, 32, 18); };
    cairo_new_path(cr);
    arrow(cr);
    SetColour(cr, palette::kWhite);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawShopBagIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    // The upper half of a circle, with its ends at (52, 52) and (108, 52). The bag starts at y =
    // 48 and is drawn afterwards, which hides those ends; the rivets below reuse the same x
    // values.
    const auto handle = [](cairo_t* c) { cairo_arc(c, 80, 52, 28, kPi, 2 * kPi); };
    InkedStroke(cr, handle, 10, palette::kOrange.dark);
    const auto bag = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 34, 48);
        cairo_line_to(c, 126, 48);
        cairo_line_to(c, 138, 136);
        cairo_curve_to(c, 139, 144, 134, 148, 126, 148);
        cairo_line_to(c, 34, 148);
        cairo_curve_to(c, 26, 148, 21, 144, 22, 136);
        cairo_close_path(c);
    };
    InkedPiece(cr, bag, palette::kOrange, 48, 148);
    // Rivets where the handle meets the bag, and a gem on the front.
    for (double x : {52.0, 108.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, 62, 5, 0, 2 * kPi);
        SetColour(cr, palette::kOrange.outline);
        cairo_fill(cr);
    }
    GemShape(cr, 54, 80, 52, 50, palette::kGem, 4);
    cairo_restore(cr);
}

void DrawGlobeIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    const auto globe = [](cairo_t* c) { cairo_arc(c, 80, 80, 66, 0, 2 * kPi); };
    InkedPiece(cr, globe, palette::kBlue, 14, 146);
    // Meridians and parallels in a light line.
    cairo_save(cr);
    // The clip keeps the grid lines inside the globe. A clip can only be narrowed, so the inner
    // save and restore are what remove it again.
    cairo_new_path(cr);
    globe(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (double sx : {0.45, 0.85}) {
        // The scale squeezes the circle into an ellipse, with half-widths of about 30 and 56. It
        // is undone before the stroke, since a pen used under it would draw lines of uneven
        // thickness.
        cairo_save(cr);
        cairo_translate(cr, 80, 80);
        cairo_scale(cr, sx, 1);
        // Without a new subpath, cairo_arc would draw a straight line from the previous ellipse to
        // this one.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 66, 0, 2 * kPi);
        cairo_restore(cr);
    }
    cairo_move_to(cr, 80, 14);
    cairo_line_to(cr, 80, 146);
    for (double y : {46.0, 80.0, 114.0}) {
        // The parallels run past the globe on purpose and are trimmed by the clip.
        cairo_move_to(cr, 10, y);
        cairo_line_to(cr, 150, y);
    }
    cairo_set_line_width(cr, 5);
    SetColour(cr, palette::kWhite.WithAlpha(0.75));
    // One stroke covers the whole grid, so the translucent white does not build up where lines
    // cross.
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_restore(cr);
}

void DrawTurnBackIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    // A fat downward chevron: the tab panel slides back down.
    const auto chevron = [](cairo_t* c) {
        cairo_move_to(c, 34, 56);
        cairo_line_to(c, 80, 102);
        cairo_line_to(c, 126, 56);
    };
    // With its ink the stroke is 42 wide, so the chevron fills x = 13 to 147 and y = 35 to 123 and
    // still fits the box.
    InkedStroke(cr, chevron, 26, palette::kWhite, 8);
    cairo_restore(cr);
}

}  // namespace artgen
