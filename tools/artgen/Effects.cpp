// Particles and flying rewards: sparks, metal bits, smoke, a banknote and a flash.
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "Blur.h"
#include "Machines.h"
#include "Paint.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

// Strokes the current path and keeps it, so that the caller can fill it next. That fill covers the
// inner half of the line: of a width of 2.5, 1.25 stays visible outside the shape. Colour, width
// and join remain set afterwards.
void Ink(cairo_t* cr, double width) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

}  // namespace

void DrawSpark(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 3;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // The outer stop is the same orange with alpha 0, so the glow ends at r without a visible rim.
    FillWith(cr, RadialGradient(cx, cy, 0, r,
                                {{0, palette::kHeadlight.WithAlpha(0.9)},
                                 {0.4, palette::kOrange.base.WithAlpha(0.35)},
                                 {1, palette::kOrange.base.WithAlpha(0)}}));
    Sparkle(cr, cx, cy, r * 0.95, palette::kHazardYellow.Mix(palette::kWhite, 0.3));
    Sparkle(cr, cx, cy, r * 0.55, palette::kWhite);
}

// Draws around the origin, moved to the middle of the surface, with sizes as fractions of r; a 24
// by 24 sprite gives r = 8. The margin of 4 leaves room for the ink outside the shape. A kind
// other than 0 to 3 throws.
void DrawDebris(cairo_t* cr, double w, double h, int kind) {
    const Ramp& steel = palette::kSteel;
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 4;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    switch (kind) {
        case 0: {  // a hexagonal nut
            cairo_new_path(cr);
            for (int i = 0; i < 6; ++i)
                cairo_line_to(cr, r * std::cos(kPi / 3 * i + 0.3), r * std::sin(kPi / 3 * i + 0.3));
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            // The hole runs against the direction of the hexagon, so under the winding rule the
            // two cancel and the middle stays empty. The new sub-path before it prevents a line
            // from the hexagon to the circle.
            cairo_arc_negative(cr, 0, 0, r * 0.38, 0, -2 * kPi);
            Ink(cr, 2.5);
            FillWith(cr, VerticalGradient(-r, r, {{0, steel.light}, {1, steel.dark}}));
            break;
        }
        case 1: {  // a bolt lying on its side
            // With y pointing down, a negative angle lifts the right end, where the head is.
            cairo_rotate(cr, -0.6);
            cairo_rectangle(cr, -r * 0.9, -r * 0.22, r * 1.5, r * 0.44);
            Ink(cr, 2.5);
            FillWith(cr,
                     VerticalGradient(-r * 0.22, r * 0.22, {{0, steel.light}, {1, steel.dark}}));
            // With r = 8 this gives five thread lines, from x -5.6 to 3.36. The last one ends at
            // 4.32, just short of the head at 4.4.
            for (double x = -r * 0.7; x < r * 0.5; x += r * 0.28) {
                cairo_new_path(cr);
                cairo_move_to(cr, x, -r * 0.22);
                cairo_line_to(cr, x + r * 0.12, r * 0.22);
                SetColour(cr, palette::kInk.WithAlpha(0.5));
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
            // The head starts at 0.55 r while the shaft runs to 0.6 r, so the head, painted later,
            // hides the shaft's end.
            RoundedRectPath(cr, r * 0.55, -r * 0.5, r * 0.38, r, 1.5);
            Ink(cr, 2.5);
            FillWith(cr, VerticalGradient(-r * 0.5, r * 0.5, {{0, steel.light}, {1, steel.dark}}));
            break;
        }
        case 2: {  // a bent strip of painted sheet metal
            cairo_new_path(cr);
            cairo_move_to(cr, -r, r * 0.2);
            cairo_line_to(cr, -r * 0.2, -r * 0.5);
            cairo_line_to(cr, r * 0.3, -r * 0.1);
            cairo_line_to(cr, r, -r * 0.7);
            cairo_line_to(cr, r * 0.85, -r * 0.1);
            cairo_line_to(cr, r * 0.3, r * 0.45);
            cairo_line_to(cr, -r * 0.2, r * 0.05);
            cairo_line_to(cr, -r * 0.8, r * 0.75);
            cairo_close_path(cr);
            Ink(cr, 2.5);
            FillWith(cr, VerticalGradient(
                             -r, r, {{0, palette::kOrange.light}, {1, palette::kOrange.dark}}));
            break;
        }
        case 3: {  // a broken piece of a cog
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_save(cr);
            // The clip makes the break: with r = 8 it ends at y 2, above the cog's centre at 2.8,
            // so less than the upper half remains. The ink is clipped too, which leaves the broken
            // edge without an outline.
            cairo_rectangle(cr, -r - 4, -r - 4, 2 * r + 8, r + 6);
            cairo_clip(cr);
            GearPath(cr, 0, r * 0.35, r * 1.05, r * 0.8, r * 0.35, 8);
            Ink(cr, 2.5);
            FillWith(cr, VerticalGradient(-r, r, {{0, steel.light}, {1, steel.dark}}));
            cairo_restore(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            break;
        }
        default:
            // Undoes the save above before throwing, so the caller gets its context back balanced.
            cairo_restore(cr);
            throw std::invalid_argument("no debris drawing " + std::to_string(kind));
    }
    cairo_restore(cr);
}

void DrawSmoke(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    PaintBlurred(cr, 8, [=](cairo_t* g) {
        // Offset x, offset y and radius, as fractions of r. No puff reaches further than 0.6 r
        // from the centre along either axis, about 19 of 32 units in a 64 by 64 sprite, which
        // leaves the rest for the blur to spread into.
        const double puffs[][3] = {
            {0, 0.08, 0.42}, {-0.3, -0.12, 0.3}, {0.28, -0.18, 0.32}, {0.05, -0.32, 0.28}};
        for (const auto& p : puffs) {
            cairo_new_sub_path(g);
            cairo_arc(g, cx + p[0] * r, cy + p[1] * r, p[2] * r, 0, 2 * kPi);
        }
        SetColour(g, palette::kWhite.Mix(palette::kSteel.light, 0.35).WithAlpha(0.85));
        // All puffs are filled as one path; filled one by one, the translucent colour would build
        // up where they overlap.
        cairo_fill(g);
    });
}

void DrawMoneyNote(cairo_t* cr, double w, double h) {
    const Ramp& money = palette::kMoney;
    // One note, curling a little as it flies.
    const double x0 = 5, y0 = 5, x1 = w - 5, y1 = h - 5, bend = 4;
    // Builds the outline only, because it is needed twice: for ink and fill, then as a clip. The
    // control points pull each long edge first one way and then the other. At 80 by 44 the top
    // edge runs from (5, 9) to (75, 5) with controls at y 1 and 13.
    const auto shape = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0 + bend);
        cairo_curve_to(cr, (x0 + x1) / 2, y0 - bend, (x0 + x1) / 2, y0 + bend * 2, x1, y0);
        cairo_line_to(cr, x1, y1 - bend);
        cairo_curve_to(cr, (x0 + x1) / 2, y1 + bend * 0.5, (x0 + x1) / 2, y1 - bend * 2, x0, y1);
        cairo_close_path(cr);
    };
    shape();
    Ink(cr, 4);
    FillWith(cr, VerticalGradient(y0, y1, {{0, money.light}, {1, money.base}}));
    cairo_save(cr);
    shape();
    cairo_clip(cr);
    RoundedRectPath(cr, x0 + 5, y0 + 5, x1 - x0 - 10, y1 - y0 - 10, 3);
    SetColour(cr, money.dark.WithAlpha(0.55));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    const double cx = w / 2, cy = h / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.25, 1.0);
    cairo_arc(cr, 0, 0, (y1 - y0) * 0.3, 0, 2 * kPi);
    // The path survives the restore but the scaling does not, so the circle stays an ellipse while
    // its outline is stroked with an even width.
    cairo_restore(cr);
    SetColour(cr, money.light.Mix(palette::kWhite, 0.5));
    cairo_fill_preserve(cr);
    SetColour(cr, money.dark.WithAlpha(0.7));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    CentredTextPath(cr, "$", cx, cy, (y1 - y0) * 0.42);
    SetColour(cr, money.outline);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawFlash(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 3;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    FillWith(cr, RadialGradient(cx, cy, 0, r,
                                {{0, palette::kWhite},
                                 {0.25, palette::kWhite.WithAlpha(0.75)},
                                 {0.6, palette::kWhite.WithAlpha(0.2)},
                                 {1, palette::kWhite.WithAlpha(0)}}));
    // Short soft rays.
    PaintBlurred(cr, 4, [=](cairo_t* g) {
        for (int i = 0; i < 8; ++i) {
            // Half a step of offset, 22.5 degrees, keeps the rays off the horizontal and vertical
            // axes.
            const double a = kPi / 4 * i + kPi / 8;
            // Long and short rays alternate: 48.8 and 33.55 units for r = 61 on a 128 by 128
            // sprite. Even the long ones end well inside the surface, which gives the blur room.
            const double len = (i % 2 == 0 ? 0.8 : 0.55) * r;
            cairo_new_path(g);
            cairo_move_to(g, cx + std::cos(a - 0.12) * r * 0.2, cy + std::sin(a - 0.12) * r * 0.2);
            cairo_line_to(g, cx + std::cos(a) * len, cy + std::sin(a) * len);
            cairo_line_to(g, cx + std::cos(a + 0.12) * r * 0.2, cy + std::sin(a + 0.12) * r * 0.2);
            cairo_close_path(g);
            SetColour(g, palette::kWhite.WithAlpha(0.8));
            cairo_fill(g);
        }
    });
}

}  // namespace artgen
