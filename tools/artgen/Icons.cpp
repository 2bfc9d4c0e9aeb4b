/*
 * Paints reward icons with cairo by stacking filled shapes from back to front, so later layers
 * hide the parts of earlier ones that should not show. Sizes come mostly from the box given by the
 * caller, with a few line widths and insets fixed in pixels. Local lambdas carry the repeated
 * geometry: some only leave a path on the context for the caller to fill, which uses the path up,
 * while the banknote's lambda paints a whole note. The functions share no data, but state set on
 * the context outside a save and restore, such as the diamond's line width and join, stays set for
 * the caller.
 */
#include "Icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Paint.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

void DrawCoin(cairo_t* cr, double w, double h) {
    const auto& gold = palette::kGold;
    const double r = std::min(w, h) / 2 - 3;
    const double cx = w / 2, cy = h / 2;
    // Edge of the coin seen below its face gives it thickness.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColour(cr, gold.outline);
    cairo_fill(cr);
    // The dark disc has radius 0.93 r and sits 0.03 r low; the face has radius 0.91 r and sits
    // 0.04 r high. Below the centre the face ends at 0.87 r and the disc at 0.96 r, so a dark band
    // of 0.09 r shows at the bottom only.
    const double rim = r - r * 0.07;
    cairo_arc(cr, cx, cy + r * 0.03, rim, 0, 2 * kPi);
    SetColour(cr, gold.dark);
    cairo_fill(cr);
    const double fcy = cy - r * 0.04;
    cairo_arc(cr, cx, fcy, rim - r * 0.02, 0, 2 * kPi);
    FillWith(cr, VerticalGradient(
                     fcy - rim, fcy + rim,
                     {{0, gold.light}, {0.5, gold.base}, {1, gold.dark.Mix(gold.base, 0.4)}}));
    // Inner ring: a slightly sunken field.
    const double field = rim * 0.74;
    // This gradient runs dark to light, opposite to the face around it, which makes the ring read
    // as a hollow. The next, smaller disc covers all but a 0.05 r band of it.
    cairo_arc(cr, cx, fcy, field, 0, 2 * kPi);
    FillWith(cr, VerticalGradient(fcy - field, fcy + field,
                                  {{0, gold.dark.Mix(gold.base, 0.3)}, {1, gold.light}}));
    cairo_arc(cr, cx, fcy, field - r * 0.05, 0, 2 * kPi);
    FillWith(cr, VerticalGradient(fcy - field, fcy + field,
                                  {{0, gold.base}, {1, gold.base.Mix(gold.light, 0.5)}}));
    // Embossed star: dark shadow below, light face above.
    const auto star = [&](double ox, double oy, double size) {
        cairo_new_path(cr);
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, starting at -90 degrees, which is straight up because y
            // grows downwards. Even points are tips at full size, odd ones are notches at 0.45 of
            // it.
            const double a = -kPi / 2 + i * kPi / 5;
            const double rr = i % 2 == 0 ? size : size * 0.45;
            const double x = cx + ox + rr * std::cos(a), y = fcy + oy + rr * std::sin(a);
            if (i == 0) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
        }
        cairo_close_path(cr);
    };
    star(0, r * 0.05, field * 0.62);
    SetColour(cr, gold.dark);
    cairo_fill(cr);
    star(0, 0, field * 0.62);
    FillWith(cr, VerticalGradient(fcy - field * 0.6, fcy + field * 0.6,
                                  {{0, palette::kWhite.Mix(gold.light, 0.4)}, {1, gold.light}}));
    // Shine across the upper left of the face.
    cairo_save(cr);
    cairo_arc(cr, cx, fcy, rim - r * 0.02, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Angles grow clockwise on screen from the right, so 1.05 pi to 1.45 pi runs from just above
    // the left side to just before the top.
    cairo_arc(cr, cx, fcy, rim * 0.86, kPi * 1.05, kPi * 1.45);
    cairo_set_line_width(cr, r * 0.09);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, palette::kWhite.WithAlpha(0.75));
    cairo_stroke(cr);
    // Drops the clip, line width and round cap together, so the sparkle is not cut to the face.
    cairo_restore(cr);
    Sparkle(cr, cx + r * 0.5, fcy - r * 0.55, r * 0.22, palette::kWhite.WithAlpha(0.95));
}

void DrawNote(cairo_t* cr, double w, double h) {
    const auto& money = palette::kMoney;
    const double m = 4;
    // Two notes: one behind, turned a little, for a stack of cash.
    const auto note = [&](double angle, double dx, double dy, double shade) {
        cairo_save(cr);
        // Puts the origin at the note's centre: the turn happens about the middle, and opposite
        // sides can be written as x and -x.
        cairo_translate(cr, w / 2 + dx, h / 2 + dy);
        cairo_rotate(cr, angle);
        const double nw = w * 0.84 - 2 * m, nh = h * 0.68 - 2 * m;
        const double x = -nw / 2, y = -nh / 2, r = nh * 0.12;
        RoundedRectPath(cr, x, y, nw, nh, r);
        SetColour(cr, money.outline);
        cairo_fill(cr);
        const double o = 3.5;
        RoundedRectPath(cr, x + o, y + o, nw - 2 * o, nh - 2 * o, r - o / 2);
        FillWith(cr, VerticalGradient(y, y + nh,
                                      {{0, money.light.Mix(money.dark, shade)},
                                       {1, money.base.Mix(money.dark, shade)}}));
        // Printed frame and the portrait oval with the currency sign.
        const double f = nh * 0.16;
        RoundedRectPath(cr, x + f, y + f, nw - 2 * f, nh - 2 * f, r * 0.5);
        SetColour(cr, money.dark.WithAlpha(0.55));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // The circle is squashed into an oval only while its path is built. The path outlives the
        // restore, but the scale does not, so the later stroke keeps an even width of 2.5.
        cairo_save(cr);
        cairo_scale(cr, 1.0, 0.78);
        cairo_arc(cr, 0, 0, nh * 0.36, 0, 2 * kPi);
        cairo_restore(cr);
        SetColour(cr, money.light.Mix(palette::kWhite, 0.45).Mix(money.dark, shade));
        cairo_fill_preserve(cr);
        SetColour(cr, money.dark.WithAlpha(0.7));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        CentredTextPath(cr, "$", 0, 0, nh * 0.5);
        SetColour(cr, money.dark.Mix(money.outline, 0.3));
        cairo_fill(cr);
        for (int i = 0; i < 4; ++i) {
            // Bit 0 of i picks left or right, and i < 2 picks the top row. Each dot lies 1.9 f, or
            // about 0.3 of the note's height, in from both edges.
            const double px = (i % 2 == 0 ? x + f * 1.9 : -x - f * 1.9);
            const double py = (i < 2 ? y + f * 1.9 : -y - f * 1.9);
            cairo_arc(cr, px, py, nh * 0.06, 0, 2 * kPi);
            SetColour(cr, money.dark.WithAlpha(0.55));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    };
    // The rear note goes first so the front one covers it. It is turned about 9 degrees
    // anticlockwise and mixed a quarter towards the dark tone; the front note turns about 3
    // degrees clockwise and has shade 0.
    note(-0.16, -w * 0.03, -h * 0.05, 0.25);
    note(0.06, w * 0.02, h * 0.08, 0.0);
}

void DrawDiamond(cairo_t* cr, double w, double h) {
    const auto& gem = palette::kGem;
    const double m = 5;
    const double left = m, right = w - m, top = h * 0.17, girdle = h * 0.40, bottom = h - m;
    const double tableL = w * 0.30, tableR = w * 0.70, cx = w / 2;
    const auto poly = [&](std::initializer_list<std::pair<double, double>> pts) {
        cairo_new_path(cr);
        bool first = true;
        for (const auto& [x, y] : pts) {
            if (first) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
            first = false;
        }
        cairo_close_path(cr);
    };
    const auto outlineShape = [&] {
        poly({{tableL, top}, {tableR, top}, {right, girdle}, {cx, bottom}, {left, girdle}});
    };
    // Outline first, drawn fat and round so the corners stay soft.
    outlineShape();
    SetColour(cr, gem.outline);
    cairo_set_line_width(cr, 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Half of the 7 pixel line falls outside the shape, which leaves 1.5 of the 5 pixel margin at
    // the sides. The fill that follows puts the outline colour under the facets, so hairline seams
    // between them look dark instead of letting the background through.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // Crown facets (above the girdle), alternating light and mid tones.
    const double q1 = w * 0.40, q2 = w * 0.60;
    poly({{tableL, top}, {tableR, top}, {q2, girdle}, {q1, girdle}});
    FillWith(cr, VerticalGradient(top, girdle,
                                  {{0, palette::kWhite.Mix(gem.light, 0.5)}, {1, gem.light}}));
    poly({{tableL, top}, {q1, girdle}, {left, girdle}});
    SetColour(cr, gem.light.Mix(gem.base, 0.4));
    cairo_fill(cr);
    poly({{tableR, top}, {right, girdle}, {q2, girdle}});
    SetColour(cr, gem.base);
    cairo_fill(cr);
    // Pavilion facets (below), darker towards the right.
    poly({{left, girdle}, {q1, girdle}, {cx, bottom}});
    SetColour(cr, gem.base.Mix(gem.light, 0.3));
    cairo_fill(cr);
    poly({{q1, girdle}, {q2, girdle}, {cx, bottom}});
    FillWith(cr, VerticalGradient(girdle, bottom, {{0, gem.base}, {1, gem.dark}}));
    poly({{q2, girdle}, {right, girdle}, {cx, bottom}});
    SetColour(cr, gem.dark);
    cairo_fill(cr);
    // Facet edges.
    cairo_set_line_width(cr, 2);
    SetColour(cr, gem.outline.WithAlpha(0.45));
    // All edges go into one path and one stroke. Stroked one by one, the translucent lines would
    // darken where they meet.
    cairo_new_path(cr);
    cairo_move_to(cr, left, girdle);
    cairo_line_to(cr, right, girdle);
    cairo_move_to(cr, tableL, top);
    cairo_line_to(cr, q1, girdle);
    cairo_line_to(cr, cx, bottom);
    cairo_line_to(cr, q2, girdle);
    cairo_line_to(cr, tableR, top);
    cairo_stroke(cr);
    // Glints.
    poly({{tableL + 4, top + 3},
          {tableL + 12, top + 3},
          {left + 10, girdle - 3},
          {left + 5, girdle - 3}});
    SetColour(cr, palette::kWhite.WithAlpha(0.7));
    cairo_fill(cr);
    Sparkle(cr, right - w * 0.1, top + h * 0.02, w * 0.12, palette::kWhite);
}

}  // namespace artgen
