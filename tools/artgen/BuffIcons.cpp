// Pictures of the three special buffs: firepower (a flame), rare metals (a shining nugget)
// and bomb vehicles (a lit bomb). Drawn in a 160 x 160 design box.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "IconKit.h"
#include "MainInterfaceArt.h"
#include "Paint.h"

namespace artgen {

namespace {

// Each draw function saves the context, fits the 160 x 160 design box to the requested size,
// paints its picture from back to front and restores the context, so its transform and line
// settings do not reach the next picture. Shapes that need both an ink outline and a fill are
// lambdas that lay a path: InkOutline takes the lambda, then the same lambda lays the path again
// for the fill, which keeps the two in step. Later pieces deliberately cover the ends of earlier
// ones, so the order of the steps matters.
constexpr double kPi = std::numbers::pi;
constexpr double kBox = 160;

// A flame rising from a round base at (cx, base) to a tip at (tipX, top), with a lick of
// fire on either side.
void FlamePath(cairo_t* cr, double cx, double base, double width, double top, double tipX) {
    // The path runs from the tip down the right side, round the base and up the left side to a
    // second, lower point, then back to the tip. The base bulges 0.42 r below `base`: for the
    // outer flame r is 48, so base 112 reaches down to about 132.2. Leave room for that when
    // moving a flame.
    const double r = width / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, tipX, top);
    cairo_curve_to(cr, cx + r * 0.35, top + (base - top) * 0.25, cx + r * 1.15,
                   top + (base - top) * 0.35, cx + r * 0.98, base - r * 0.6);
    cairo_curve_to(cr, cx + r * 0.9, base + r * 0.1, cx + r * 0.45, base + r * 0.42, cx,
                   base + r * 0.42);
    cairo_curve_to(cr, cx - r * 0.45, base + r * 0.42, cx - r * 0.92, base + r * 0.1, cx - r * 0.98,
                   base - r * 0.55);
    cairo_curve_to(cr, cx - r * 1.02, top + (base - top) * 0.55, cx - r * 0.55,
                   top + (base - top) * 0.5, cx - r * 0.6, top + (base - top) * 0.3);
    cairo_curve_to(cr, cx - r * 0.25, top + (base - top) * 0.42, cx - r * 0.1,
                   top + (base - top) * 0.3, tipX, top);
    cairo_close_path(cr);
}

}  // namespace

void DrawFirepowerBuff(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    // A warm glow behind the fire.
    cairo_new_path(cr);
    // The circle and the gradient share the radius 64, where the colour has faded to nothing, so
    // the glow shows no rim.
    cairo_arc(cr, 80, 92, 64, 0, 2 * kPi);
    FillWith(cr, RadialGradient(80, 92, 10, 64,
                                {{0, palette::kHazardYellow.WithAlpha(0.55)},
                                 {1, palette::kOrange.base.WithAlpha(0)}}));
    const auto outer = [](cairo_t* c) { FlamePath(c, 80, 112, 96, 10, 88); };
    InkOutline(cr, outer, icon::kOutline, icon::kFlame.outline);
    cairo_new_path(cr);
    outer(cr);
    // The middle stop falls at y 66 (10 + 0.4 x 140). The flame ends near y 132, so its foot is
    // not quite the full dark colour.
    FillWith(cr, VerticalGradient(
                     10, 150,
                     {{0, icon::kFlame.light}, {0.4, icon::kFlame.base}, {1, icon::kFlame.dark}}));
    // A narrower flame bulges less below its base, so the bases step down as the widths shrink:
    // 112, 120 and 128 give feet at about 132.2, 131.3 and 133.0. The three layers therefore seem
    // to burn from one spot.
    const auto inner = [](cairo_t* c) { FlamePath(c, 80, 120, 54, 52, 74); };
    cairo_new_path(cr);
    inner(cr);
    FillWith(cr, VerticalGradient(
                     52, 140,
                     {{0, palette::kWhite.Mix(icon::kFlame.light, 0.3)}, {1, icon::kFlame.light}}));
    const auto core = [](cairo_t* c) { FlamePath(c, 80, 128, 24, 92, 82); };
    cairo_new_path(cr);
    core(cr);
    SetColour(cr, palette::kWhite.WithAlpha(0.9));
    cairo_fill(cr);
    // Embers.
    for (const auto& [x, y, r] :
         {std::tuple{30.0, 48.0, 5.0}, {134.0, 40.0, 4.0}, {124.0, 18.0, 3.0}}) {
        // Each entry holds x, y and radius. Only the first one names std::tuple, because the
        // list's element type is deduced from it.
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        SetColour(cr, palette::kHazardYellow);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void DrawRareMetalBuff(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    GroundShadow(cr, 80, 138, 64, 12);
    // A chunky nugget: an irregular outline cut into facets that all meet at one bright
    // point, like polished platinum.
    constexpr std::array<std::pair<double, double>, 9> kRim{{{28, 62},
                                                             {56, 30},
                                                             {98, 24},
                                                             {132, 46},
                                                             {146, 86},
                                                             {128, 122},
                                                             {86, 136},
                                                             {42, 128},
                                                             {16, 98}}};
    // With no current point after cairo_new_sub_path, the first cairo_line_to acts as a move, so
    // the loop needs no special case for the first corner.
    const auto nugget = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        for (const auto& [x, y] : kRim)
            cairo_line_to(c, x, y);
        cairo_close_path(c);
    };
    InkOutline(cr, nugget, icon::kOutline, icon::kPurple.outline);
    // This point must stay inside the rim, or the triangles drawn to it would overlap and spill
    // over the outline.
    const double hx = 74, hy = 66;  // the facets' meeting point
    const Ramp& metal = icon::kPurple;
    for (std::size_t i = 0; i < kRim.size(); ++i) {
        const auto& [ax, ay] = kRim[i];
        // The index wraps, so the last facet joins (16, 98) back to (28, 62) and closes the ring.
        const auto& [bx, by] = kRim[(i + 1) % kRim.size()];
        // Facets facing up and left catch the light; those facing down are in shade.
        const double nx = (ay + by) / 2 - hy, ny = hx - (ax + bx) / 2;
        // Dividing by the length leaves only the direction, and 0.6 and 0.8 form a unit vector, so
        // the result lies between -1 and 1 whatever the facet's size.
        const double facing = (-nx * 0.6 - ny * 0.8) / std::hypot(nx, ny);
        // Turns 1 into 0 (lightest) and -1 into 1 (darkest); the clamp absorbs rounding. The facet
        // from (98, 24) to (132, 46) has nx -31 and ny -41, so facing is about 1 and t about 0.
        const double t = std::clamp(0.5 - facing * 0.5, 0.0, 1.0);
        // Two blends share the middle colour at t 0.5, so the tone does not jump there. A t of
        // 0.25 lies halfway between light and base.
        const Colour c = t < 0.5 ? metal.light.Mix(metal.base, t * 2)
                                 : metal.base.Mix(metal.dark, (t - 0.5) * 2);
        cairo_new_path(cr);
        PolygonPath(cr, {{hx, hy}, {ax, ay}, {bx, by}});
        SetColour(cr, c);
        // The triangle is kept so that the same path can be stroked as a faint facet edge.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        SetColour(cr, metal.outline.WithAlpha(0.35));
        cairo_stroke(cr);
    }
    // The polished top and the shine.
    cairo_new_path(cr);
    // These two corners repeat kRim[1] and kRim[2], so the polygon covers exactly that facet.
    // Change them together with the rim.
    PolygonPath(cr, {{hx, hy}, {56, 30}, {98, 24}});
    SetColour(cr, palette::kWhite.Mix(metal.light, 0.4));
    cairo_fill(cr);
    Sparkle(cr, hx, hy, 18, palette::kWhite);
    Sparkle(cr, 128, 108, 10, palette::kWhite.WithAlpha(0.85));
    Sparkle(cr, 34, 34, 9, metal.light);
    cairo_restore(cr);
}

void DrawBombBuff(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    GroundShadow(cr, 72, 146, 56, 9);
    // The ball's lowest point is 94 + 52 = 146, the height given to the ground shadow.
    const double cx = 70, cy = 94, r = 52;
    // Fuse first, so the bomb's neck covers its end.
    cairo_new_path(cr);
    cairo_move_to(cr, 102, 44);
    cairo_curve_to(cr, 112, 28, 126, 34, 128, 24);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The ink is 17 wide under a cord of 8, which leaves a 4.5 border on each side, the same
    // figure the neck is given.
    cairo_set_line_width(cr, 8 + 2 * 4.5);
    SetColour(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 8);
    SetColour(cr, Colour::Hex(0xC9A46A));
    cairo_stroke(cr);
    const auto body = [=](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, 2 * kPi); };
    InkOutline(cr, body, icon::kOutline);
    cairo_new_path(cr);
    body(cr);
    // The gradient is centred up and left of the ball and ends at 67.6, while the opposite edge is
    // about 82 away, so the dark last stop is reached before the lower right rim.
    FillWith(cr, RadialGradient(cx - 20, cy - 22, 4, r * 1.3,
                                {{0, icon::kCharcoal.light},
                                 {0.5, icon::kCharcoal.base},
                                 {1, icon::kCharcoal.outline}}));
    // The neck: a little steel collar turned towards the fuse.
    cairo_save(cr);
    cairo_translate(cr, 100, 52);
    // An eighth of a turn points the collar's top up and to the right. In its own axes the fuse's
    // start (102, 44) lies at about (-4, -7), inside the rectangle, so the collar hides it.
    cairo_rotate(cr, kPi / 4);
    const auto neck = [](cairo_t* c) { RoundedRectPath(c, -16, -10, 32, 22, 5); };
    InkedPiece(cr, neck, palette::kSteel, -10, 12, 4.5);
    cairo_restore(cr);
    // Shine on the ball.
    cairo_save(cr);
    cairo_translate(cr, cx - 20, cy - 24);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, 16, 9);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // A cairo path is not part of the saved state and keeps the shape it was built with, so the
    // ellipse survives this restore and is filled at the right size.
    cairo_restore(cr);
    SetColour(cr, palette::kWhite.WithAlpha(0.55));
    cairo_fill(cr);
    // The spark at the end of the fuse.
    cairo_new_path(cr);
    // The glow, star and sparkle share the centre (130, 24), just past the fuse's end at (128,
    // 24), so they cover its tip.
    cairo_arc(cr, 130, 24, 16, 0, 2 * kPi);
    FillWith(cr, RadialGradient(130, 24, 0, 16,
                                {{0, palette::kHazardYellow.WithAlpha(0.9)},
                                 {1, palette::kOrange.base.WithAlpha(0)}}));
    StarPath(cr, 130, 24, 15, 6, 6, 0.2);
    SetColour(cr, palette::kOrange.base);
    cairo_fill(cr);
    Sparkle(cr, 130, 24, 10, palette::kWhite);
    cairo_restore(cr);
}

}  // namespace artgen
