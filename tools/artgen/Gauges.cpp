// The main screen's machine widgets: the boost gauge with its needle, the flow alarm light
// (and the glow the game tints red) and the big round speed-up button.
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
constexpr double kDegree = kPi / 180;

// Screen angle (cairo: clockwise from +x) of a needle turned by `degrees` about the hub,
// counter-clockwise from straight up, as the interface turns it.
double NeedleDirection(double degrees) {
    // Up is -90 degrees in cairo's terms, and turning counter-clockwise makes the angle smaller.
    // 78 gives -168, to the left and slightly up, and -78 gives -12, its mirror image.
    return -kPi / 2 - degrees * kDegree;
}

}  // namespace

// Draws the dial from the back forwards: ink body, bezel, face, coloured scale, ticks, socket,
// reflection. The hub is placed from kDialPivot, whose y counts from the bottom of the sprite,
// hence the 1 - y.
void DrawDashboardDial(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h * (1 - kDialPivot.y);
    // The radius is limited by half the width and by the room above the hub. The room below it
    // matters only to `foot`.
    const double r = std::min(cx, cy) - 4;
    // Five bands, one per boost step, centred on the needle's angles 78 .. -78 degrees.
    constexpr std::array<double, 6> kEdges{98, 60.25, 21.25, -21.25, -60.25, -98};
    const std::array<Colour, 5> bands{palette::kBlue.base, palette::kGreen.base,
                                      palette::kHazardYellow, palette::kOrange.base,
                                      palette::kRed.base};
    // The edges fall from 98 to -98, so the directions rise from -188 to 8 degrees, as cairo_arc
    // needs. The arc thus covers 196 degrees and ends a little below the hub on both sides.
    const double a0 = NeedleDirection(kEdges.front()), a1 = NeedleDirection(kEdges.back());
    const double foot = std::min(h - cy - 4, r * 0.36);
    const auto body = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, cx, cy, r, a0, a1);
        cairo_line_to(c, cx + r * 0.62, cy + foot);
        cairo_line_to(c, cx - r * 0.62, cy + foot);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    body(cr);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    // Steel bezel, then the dark face inside it.
    const double bezel = r * 0.07;
    cairo_save(cr);
    // Scales the outline about the hub, so the arc's radius drops from r to r - 5. The context is
    // restored before the fill: cairo has already stored the path in its scaled form, while the
    // gradient is set up in unscaled coordinates.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, (r - 5) / r, (r - 5) / r);
    cairo_translate(cr, -cx, -cy);
    cairo_new_path(cr);
    body(cr);
    cairo_restore(cr);
    FillWith(cr, VerticalGradient(cy - r, cy + foot,
                                  {{0, palette::kSteel.light}, {1, palette::kSteel.dark}}));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, (r - 5 - bezel) / r, (r - 5 - bezel) / r);
    cairo_translate(cr, -cx, -cy);
    cairo_new_path(cr);
    body(cr);
    cairo_restore(cr);
    FillWith(cr, RadialGradient(
                     cx, cy, 0, r,
                     {{0, icon::kNavy.light}, {0.7, icon::kNavy.base}, {1, icon::kNavy.dark}}));
    // The coloured scale: bands with dark gaps, each lit a little at its outer edge.
    const double bandR = r * 0.72, bandW = r * 0.2;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Taking 0.025 radians off each end leaves dark gaps of about 2.9 degrees between
        // neighbours. The butt caps below matter for this, since round ones would fill the gaps.
        const double from = NeedleDirection(kEdges[i]) + 0.025,
                     to = NeedleDirection(kEdges[i + 1]) - 0.025;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, bandR, from, to);
        cairo_set_line_width(cr, bandW);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        SetColour(cr, bands[i]);
        cairo_stroke(cr);
        cairo_new_path(cr);
        // This lighter strip runs from about 0.76 to 0.81 of r, just within the band's outer edge
        // at 0.82.
        cairo_arc(cr, cx, cy, bandR + bandW * 0.32, from, to);
        cairo_set_line_width(cr, bandW * 0.22);
        SetColour(cr, palette::kWhite.WithAlpha(0.3));
        cairo_stroke(cr);
    }
    // White ticks between the bands and fine ticks inside them.
    for (int i = 0; i <= 20; ++i) {
        // The 21 ticks are 9.8 degrees apart, and every fourth is a long one. 98 and 196 repeat
        // the range of kEdges, so a different scale has to be entered here as well.
        const double deg = 98 - i * 196.0 / 20;
        const double a = NeedleDirection(deg);
        const bool major = i % 4 == 0;
        const double r0 = bandR - bandW * 0.5 - (major ? r * 0.1 : r * 0.05),
                     r1 = bandR - bandW * 0.5 - r * 0.01;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
        cairo_set_line_width(cr, major ? 4 : 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColour(cr, palette::kWhite.WithAlpha(major ? 0.9 : 0.55));
        cairo_stroke(cr);
    }
    // The socket the needle turns in.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.15, 0, 2 * kPi);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    // Glass reflection across the top of the face.
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // The two arcs run in opposite directions and enclose one curved strip. It is 0.2 * r thick
    // above the hub and tapers towards the sides, where the arcs nearly meet.
    cairo_arc(cr, cx, cy + r * 0.55, r * 1.15, kPi * 1.18, kPi * 1.82);
    cairo_arc_negative(cr, cx, cy + r * 1.05, r * 1.45, kPi * 1.72, kPi * 1.28);
    cairo_close_path(cr);
    SetColour(cr, palette::kWhite.WithAlpha(0.12));
    cairo_fill(cr);
    cairo_restore(cr);
}

// The hub lies at the height given by kNeedlePivot, counted from the bottom, so the sprite can be
// turned about that point. The margins of 7 leave room for the ink outline round the tip and the
// cap.
void DrawNeedle(cairo_t* cr, double w, double h) {
    const double cx = w / 2, hub = h * (1 - kNeedlePivot.y);
    const double hubR = std::min(cx - 7, h - hub - 7);
    const auto blade = [=](cairo_t* c) {
        PolygonPath(
            c, {{cx - hubR * 0.62, hub}, {cx - 2.5, 7}, {cx + 2.5, 7}, {cx + hubR * 0.62, hub}});
    };
    InkOutline(cr, blade, 3);
    cairo_new_path(cr);
    blade(cr);
    // Lit on its left half, shaded on its right, for a ridge down the middle.
    cairo_pattern_t* across = cairo_pattern_create_linear(cx - hubR, 0, cx + hubR, 0);
    const Colour a = palette::kRed.light, b = palette::kRed.base, d = palette::kRed.dark;
    cairo_pattern_add_color_stop_rgb(across, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(across, 0.5, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(across, 0.51, d.r, d.g, d.b);
    cairo_pattern_add_color_stop_rgb(across, 1, d.r, d.g, d.b);
    FillWith(cr, across);
    // Drawn after the blade because it has to cover the blade's flat lower edge, which ends at the
    // hub's centre and is narrower than the cap.
    const auto cap = [=](cairo_t* c) { cairo_arc(c, cx, hub, hubR, 0, 2 * kPi); };
    InkedPiece(cr, cap, palette::kSteel, hub - hubR, hub + hubR, 3);
    cairo_new_path(cr);
    cairo_arc(cr, cx, hub, hubR * 0.35, 0, 2 * kPi);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
}

void DrawAlarm(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    // From here on the coordinates belong to a box 120 wide and 140 high, whatever the sprite's
    // size. The surrounding save and restore keep that mapping out of the caller's context.
    DesignBox(cr, w, h, 120, 140);
    // A red dome on a steel base, behind a wire cage.
    const auto dome = [](cairo_t* c) {
        cairo_new_sub_path(c);
        // The half circle's ends at x 28 and 92 continue straight down to 102. The base starts at
        // 100 and is drawn later, so it hides the dome's lower edge.
        cairo_arc(c, 60, 50, 32, kPi, 2 * kPi);
        cairo_line_to(c, 92, 102);
        cairo_line_to(c, 28, 102);
        cairo_close_path(c);
    };
    InkOutline(cr, dome, 5);
    cairo_new_path(cr);
    dome(cr);
    // The gradient's centre is up and to the left of the dome's own, which puts the bright spot
    // where the glass would catch the light.
    FillWith(cr, RadialGradient(50, 44, 4, 64,
                                {{0, palette::kWhite.Mix(palette::kRed.light, 0.4)},
                                 {0.35, palette::kRed.light},
                                 {0.8, palette::kRed.base},
                                 {1, palette::kRed.dark}}));
    cairo_new_path(cr);
    cairo_move_to(cr, 44, 36);
    cairo_curve_to(cr, 40, 48, 40, 70, 42, 92);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, palette::kWhite.WithAlpha(0.65));
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 60, 50, 32, kPi * 1.12, kPi * 1.88);
    cairo_move_to(cr, 60, 18);
    // The upright wire ends at 104, beneath the top of the base, so its round end does not show.
    cairo_line_to(cr, 60, 104);
    cairo_move_to(cr, 28, 76);
    cairo_line_to(cr, 92, 76);
    cairo_set_line_width(cr, 4);
    SetColour(cr, palette::kInk.WithAlpha(0.85));
    cairo_stroke(cr);
    const auto base = [](cairo_t* c) {
        PolygonPath(c, {{22, 100}, {98, 100}, {106, 128}, {14, 128}});
    };
    InkedPiece(cr, base, palette::kSteel, 100, 128, 5);
    cairo_new_path(cr);
    for (double x : {30.0, 50.0, 70.0, 90.0}) {
        // Each slit leans 4 to the left on its way down, for example from 30 to 26.
        cairo_move_to(cr, x, 108);
        cairo_line_to(cr, x - 4, 122);
    }
    cairo_set_line_width(cr, 4);
    SetColour(cr, palette::kHazardDark.WithAlpha(0.7));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawAlarmGlow(cairo_t* cr, double w, double h) {
    // White, so the game's alarm tint alone decides its colour.
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
    // The gradient reaches zero exactly at the circle's edge, so the glow has no visible rim.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    FillWith(cr, RadialGradient(cx, cy, 0, r,
                                {{0, palette::kWhite.WithAlpha(0.95)},
                                 {0.3, palette::kWhite.WithAlpha(0.6)},
                                 {0.65, palette::kWhite.WithAlpha(0.18)},
                                 {1, palette::kWhite.WithAlpha(0)}}));
    for (int i = 0; i < 8; ++i) {
        // The rays are 45 degrees apart and start at 22.5, so none of them points straight up,
        // down or sideways.
        const double a = i * kPi / 4 + kPi / 8;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + r * 0.45 * std::cos(a), cy + r * 0.45 * std::sin(a));
        cairo_line_to(cr, cx + r * 0.85 * std::cos(a), cy + r * 0.85 * std::sin(a));
        cairo_set_line_width(cr, r * 0.07);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColour(cr, palette::kWhite.WithAlpha(0.55));
        cairo_stroke(cr);
    }
}

// The ink disc goes first and shows as the outer rim and as a thin ring between the collar and the
// button. The sizes all follow from the shorter side of the sprite.
void DrawClickButton(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 3;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    // A hazard-striped collar round the button.
    const double collar = r - 5, inner = r * 0.8;
    cairo_save(cr);
    // With even-odd the two circles clip to the ring between them, so paint, stripes and shading
    // need no exact edges of their own. The restore removes both clip and rule before the button
    // is drawn.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, collar, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, inner, 0, 2 * kPi);
    cairo_clip(cr);
    SetColour(cr, palette::kHazardYellow);
    cairo_paint(cr);
    constexpr int kStripes = 18;
    for (int i = 0; i < kStripes; ++i) {
        // A stripe and its gap share 20 degrees, 10 each.
        const double a = i * 2 * kPi / kStripes, da = kPi / kStripes;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + inner * std::cos(a), cy + inner * std::sin(a));
        cairo_line_to(cr, cx + inner * std::cos(a + da), cy + inner * std::sin(a + da));
        // The outer end is turned 8 degrees further than the inner one, which gives the slant. It
        // lies at 1.05 times the collar's radius because a straight edge between two points on the
        // rim would cut inside the curve.
        cairo_line_to(cr, cx + collar * 1.05 * std::cos(a + da * 1.8),
                      cy + collar * 1.05 * std::sin(a + da * 1.8));
        cairo_line_to(cr, cx + collar * 1.05 * std::cos(a + da * 0.8),
                      cy + collar * 1.05 * std::sin(a + da * 0.8));
        cairo_close_path(cr);
        SetColour(cr, palette::kHazardDark);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    // One wash over the finished stripes lightens the upper half and darkens the lower, so yellow
    // and dark are shaded alike.
    FillWith(cr, VerticalGradient(cy - r, cy + r,
                                  {{0, palette::kWhite.WithAlpha(0.3)},
                                   {0.5, palette::kWhite.WithAlpha(0)},
                                   {1, palette::kBlack.WithAlpha(0.3)}}));
    cairo_restore(cr);
    // The push button itself, glossy orange, with a bolt above the caption's place.
    const double face = inner - 2;
    GlossyDisc(cr, cx, cy, face, palette::kOrange, 5, face * 0.12);
    cairo_save(cr);
    const double k = face * 1.3 / 132;  // the bolt is 132 units tall in its design box
    cairo_translate(cr, cx, cy - face * 0.22);
    cairo_scale(cr, k, k);
    // (81, 80) is the middle of the bolt's extent, 36 to 126 across and 14 to 146 down. It
    // therefore lands 0.22 of the face above the centre and spans from 0.87 above to 0.43 below,
    // leaving the lower part free for the caption.
    cairo_translate(cr, -81, -80);
    const auto bolt = [](cairo_t* c) {
        PolygonPath(c, {{96, 14}, {36, 90}, {74, 90}, {62, 146}, {126, 64}, {86, 64}});
    };
    InkedPiece(cr, bolt, palette::kGold, 14, 146, 9);
    cairo_restore(cr);
}

}  // namespace artgen
