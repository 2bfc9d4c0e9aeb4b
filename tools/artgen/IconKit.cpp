/*
 * Draws cartoon icon parts with cairo, from bare path builders up to finished gems, clocks and
 * padlocks. The path builders only append to the current path, while the layer painters clear it
 * and replay a shape function for each layer: ink first, then the colour ramp, then gloss. The
 * finished pieces stack these layers back to front, so the order of calls decides what stays
 * visible. Everything works on the caller's cairo context, and line width, caps, joins and source
 * colour often stay changed after a call.
 */
#include "IconKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Paint.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

void DesignBox(cairo_t* cr, double w, double h, double designW, double designH) {
    // The smaller ratio keeps the whole box visible. A 160 x 160 box in a 320 x 200 sprite gets s
    // = 1.25 and is shifted right by 60.
    const double s = std::min(w / designW, h / designH);
    // Translating before scaling keeps this offset in sprite units; the other way round it would
    // be multiplied by s.
    cairo_translate(cr, (w - designW * s) / 2, (h - designH * s) / 2);
    cairo_scale(cr, s, s);
}

void PolygonPath(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    // With no current point, the first cairo_line_to acts as a move, so the polygon is not joined
    // to whatever the path already holds.
    cairo_new_sub_path(cr);
    for (const auto& [x, y] : points)
        cairo_line_to(cr, x, y);
    cairo_close_path(cr);
}

void ArrowPath(cairo_t* cr, double x0, double y0, double x1, double y1, double shaft,
               double headWidth, double headLength) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    // Coinciding ends give no direction and would divide by zero, so nothing is added to the path.
    if (len <= 0) return;
    const double ux = (x1 - x0) / len, uy = (y1 - y0) / len;  // along the arrow
    const double nx = -uy, ny = ux;                           // across it
    // Centre of the head's base, measured back from the tip. From (0, 0) to (100, 0) with
    // headLength 30 it is (70, 0); a headLength above len would put it behind the tail.
    const double bx = x1 - ux * headLength, by = y1 - uy * headLength;
    const double s = shaft / 2, hw = headWidth / 2;
    PolygonPath(cr, {{x0 + nx * s, y0 + ny * s},
                     {bx + nx * s, by + ny * s},
                     {bx + nx * hw, by + ny * hw},
                     {x1, y1},
                     {bx - nx * hw, by - ny * hw},
                     {bx - nx * s, by - ny * s},
                     {x0 - nx * s, y0 - ny * s}});
}

void InkOutline(cairo_t* cr, const PathFunction& shape, double outline, const Colour& ink) {
    cairo_new_path(cr);
    shape(cr);
    SetColour(cr, ink);
    // A stroke straddles the path, so half of this width falls outside the shape. The inner half
    // merges with the ink fill and is covered when a colour layer follows.
    cairo_set_line_width(cr, 2 * outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void RampFill(cairo_t* cr, const PathFunction& shape, const Ramp& ramp, double y0, double y1) {
    cairo_new_path(cr);
    shape(cr);
    FillWith(cr, VerticalGradient(y0, y1, {{0, ramp.light}, {0.45, ramp.base}, {1, ramp.dark}}));
}

void GlossBand(cairo_t* cr, const PathFunction& shape, double top, double height, double strength) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    double x1, y1, x2, y2;
    // The clip's extents supply the horizontal span, so callers need not pass the shape's width;
    // the clip itself trims the band to the shape.
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_new_path(cr);
    cairo_rectangle(cr, x1, top, x2 - x1, height);
    FillWith(cr, VerticalGradient(top, top + height,
                                  {{0, palette::kWhite.WithAlpha(strength)},
                                   {1, palette::kWhite.WithAlpha(0.0)}}));
    cairo_restore(cr);
}

// Runs shape up to three times, so it must add the same path at every call and must not rely on
// state left by an earlier one.
void InkedPiece(cairo_t* cr, const PathFunction& shape, const Ramp& ramp, double y0, double y1,
                double outline, bool gloss) {
    InkOutline(cr, shape, outline);
    RampFill(cr, shape, ramp, y0, y1);
    // The band starts at y0, which therefore has to be the upper edge. For y0 = 0 and y1 = 100 it
    // fades out at 42.
    if (gloss) GlossBand(cr, shape, y0, (y1 - y0) * 0.42);
}

void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A unit circle and its gradient are stretched together, so the fade follows the ellipse.
    // Neither radius may be zero, since cairo rejects a scale that cannot be inverted.
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    FillWith(cr, RadialGradient(0, 0, 0, 1,
                                {{0, palette::kBlack.WithAlpha(alpha)},
                                 {0.7, palette::kBlack.WithAlpha(alpha * 0.6)},
                                 {1, palette::kBlack.WithAlpha(0)}}));
    cairo_restore(cr);
}

void ChunkyText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                const Ramp& face, double outline) {
    cairo_text_extents_t e;
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    // Extents depend on the selected font and size, so both must be set first. The measured height
    // then places the face ramp and the highlight.
    cairo_text_extents(cr, text.c_str(), &e);
    const double top = cy - e.height / 2, bottom = cy + e.height / 2;
    // A dark drop below the letters gives them weight.
    CentredTextPath(cr, text, cx, cy + outline * 0.6, size);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 2 * outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    CentredTextPath(cr, text, cx, cy, size);
    cairo_set_line_width(cr, 2 * outline);
    cairo_stroke_preserve(cr);
    // The fill hides the inner half of the ink stroke and is asked to keep the path, because the
    // clip below needs the letters.
    FillWith(cr, VerticalGradient(top, bottom, {{0, face.light}, {0.5, face.base}, {1, face.dark}}),
             true);
    cairo_save(cr);
    cairo_clip(cr);
    // Deliberately wider than the text, as the clip cuts it to the letters. With height 40 and cy
    // 50 it runs from 28 to 46.
    cairo_rectangle(cr, cx - e.width, top - 2, 2 * e.width, e.height * 0.45);
    SetColour(cr, palette::kWhite.WithAlpha(0.3));
    cairo_fill(cr);
    cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        // Starts straight up, as y grows downwards, and alternates outer and inner corners. Five
        // points give steps of 36 degrees: outer at -90, inner at -54, outer at -18.
        const double a = -kPi / 2 + rotation + i * kPi / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void BurstPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    // Points joined by curves through the inner radius, so the burst looks puffy, not spiky.
    const double step = kPi / points;
    cairo_new_sub_path(cr);
    for (int i = 0; i < points; ++i) {
        // Tips lie two steps apart and m is the valley halfway between. Eight points give tips
        // every 45 degrees, with control points 9 degrees either side of m.
        const double a = -kPi / 2 + 2 * i * step;
        const double px = cx + outer * std::cos(a), py = cy + outer * std::sin(a);
        // Without a current point cairo_curve_to would begin at its first control point instead of
        // the tip.
        if (i == 0) cairo_move_to(cr, px, py);
        const double m = a + step;
        const double nx = cx + outer * std::cos(a + 2 * step),
                     ny = cy + outer * std::sin(a + 2 * step);
        // The inner radius only holds control points: the curve is pulled towards it without
        // reaching it, so valleys are shallower than inner suggests.
        cairo_curve_to(cr, cx + inner * std::cos(m - step * 0.4),
                       cy + inner * std::sin(m - step * 0.4), cx + inner * std::cos(m + step * 0.4),
                       cy + inner * std::sin(m + step * 0.4), nx, ny);
    }
    cairo_close_path(cr);
}

void GemShape(cairo_t* cr, double x, double y, double w, double h, const Ramp& gem,
              double outline) {
    // For a 100 x 100 box at the origin, top is 6, girdle 34 and bottom 100; the table spans 27 to
    // 73 and narrows to 39 to 61 at the girdle.
    const double left = x, right = x + w, top = y + h * 0.06, girdle = y + h * 0.34, bottom = y + h;
    const double tableL = x + w * 0.27, tableR = x + w * 0.73, cx = x + w / 2;
    const double q1 = x + w * 0.39, q2 = x + w * 0.61;
    const auto outlineShape = [&](cairo_t* c) {
        cairo_move_to(c, tableL, top);
        cairo_line_to(c, tableR, top);
        cairo_line_to(c, right, girdle);
        cairo_line_to(c, cx, bottom);
        cairo_line_to(c, left, girdle);
        cairo_close_path(c);
    };
    InkOutline(cr, outlineShape, outline, gem.outline);
    const auto facet = [&](std::initializer_list<std::pair<double, double>> pts, const Colour& c) {
        cairo_new_path(cr);
        PolygonPath(cr, pts);
        SetColour(cr, c);
        cairo_fill(cr);
    };
    // Crown: the table brightest, the sides a step darker; pavilion darker to the right.
    facet({{tableL, top}, {tableR, top}, {q2, girdle}, {q1, girdle}},
          palette::kWhite.Mix(gem.light, 0.55));
    facet({{tableL, top}, {q1, girdle}, {left, girdle}}, gem.light.Mix(gem.base, 0.35));
    facet({{tableR, top}, {right, girdle}, {q2, girdle}}, gem.base);
    facet({{left, girdle}, {q1, girdle}, {cx, bottom}}, gem.base.Mix(gem.light, 0.35));
    cairo_new_path(cr);
    // Built apart from facet because that helper paints one flat colour, while this middle facet
    // needs a gradient.
    PolygonPath(cr, {{q1, girdle}, {q2, girdle}, {cx, bottom}});
    FillWith(cr, VerticalGradient(girdle, bottom, {{0, gem.base}, {1, gem.dark}}));
    facet({{q2, girdle}, {right, girdle}, {cx, bottom}}, gem.dark);
    cairo_new_path(cr);
    cairo_move_to(cr, left, girdle);
    cairo_line_to(cr, right, girdle);
    cairo_move_to(cr, tableL, top);
    cairo_line_to(cr, q1, girdle);
    cairo_line_to(cr, cx, bottom);
    cairo_line_to(cr, q2, girdle);
    cairo_line_to(cr, tableR, top);
    // All edges go into one stroke, so the translucent lines do not darken where they meet.
    SetColour(cr, gem.outline.WithAlpha(0.4));
    cairo_set_line_width(cr, std::max(1.0, outline * 0.3));
    cairo_stroke(cr);
    // Glint along the upper left facet.
    cairo_new_path(cr);
    PolygonPath(cr, {{tableL + w * 0.05, top + h * 0.03},
                     {tableL + w * 0.13, top + h * 0.03},
                     {left + w * 0.13, girdle - h * 0.03},
                     {left + w * 0.07, girdle - h * 0.03}});
    SetColour(cr, palette::kWhite.WithAlpha(0.75));
    cairo_fill(cr);
}

void ClockFace(cairo_t* cr, double cx, double cy, double r, const Ramp& rim, double outline) {
    const auto disc = [&](double radius) {
        // Captures by value because the returned function outlives radius, which ends with the
        // call to disc.
        return [=](cairo_t* c) { cairo_arc(c, cx, cy, radius, 0, 2 * kPi); };
    };
    InkedPiece(cr, disc(r), rim, cy - r, cy + r, outline);
    const double face = r * 0.74;
    InkOutline(cr, disc(face), outline * 0.6, rim.outline);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, face, 0, 2 * kPi);
    FillWith(cr, RadialGradient(cx - face * 0.3, cy - face * 0.3, 0, face * 1.4,
                                {{0, palette::kWhite}, {1, icon::kCream.base}}));
    // Hour ticks: fat at the quarters.
    for (int i = 0; i < 12; ++i) {
        // Ticks are 30 degrees apart starting at three o'clock, so each multiple of 3 is a
        // quarter.
        const double a = i * kPi / 6;
        const double r0 = face * (i % 3 == 0 ? 0.7 : 0.8), r1 = face * 0.9;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
        cairo_set_line_width(cr, i % 3 == 0 ? face * 0.1 : face * 0.06);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColour(cr, palette::kInk.WithAlpha(0.75));
        cairo_stroke(cr);
    }
    const auto hand = [&](double angle, double length, double width) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + length * std::cos(angle), cy + length * std::sin(angle));
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColour(cr, palette::kInk);
        cairo_stroke(cr);
    };
    // The hour hand leans 56.25 degrees left of twelve, just past ten; the minute hand leans 60
    // degrees right, at ten past.
    hand(-kPi / 2 - kPi / 3.2, face * 0.48, face * 0.15);
    hand(-kPi / 2 + kPi / 3.0, face * 0.66, face * 0.11);
    cairo_new_path(cr);
    // Drawn last so the hub covers the joint of the two hands.
    cairo_arc(cr, cx, cy, face * 0.12, 0, 2 * kPi);
    SetColour(cr, palette::kRed.base);
    cairo_fill(cr);
}

}  // namespace artgen

namespace artgen {

void Padlock(cairo_t* cr, double cx, double cy, double size, bool open, const Ramp& body,
             double outline) {
    const double bw = size, bh = size * 0.8;
    const double bx = cx - bw / 2, by = cy - bh / 2;
    // The shackle: a thick steel arch. Open, it rises clear of the body and its short leg
    // hangs free above it.
    const double sw = size * 0.17, sr = size * 0.3;
    // At size 100 the open arch rises 26 and its right leg drops only 4, ending 22 above the body.
    // Closed, that leg drops 18 and ends inside it.
    const double lift = open ? size * 0.26 : 0;
    const double sx = cx, sy = by - lift;
    const double freeLeg = open ? size * 0.04 : size * 0.18;
    const auto shackle = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, sx, sy, sr, kPi, 2 * kPi);
        cairo_line_to(c, sx + sr, sy + freeLeg);
    };
    const auto leftLeg = [=](cairo_t* c) {
        cairo_move_to(c, sx - sr, sy);
        // Anchored to the body's top, not to the lifted arch, so the left leg lengthens when open
        // and still reaches into the body.
        cairo_line_to(c, sx - sr, by + size * 0.14);
    };
    // Both parts get their ink before either gets steel, otherwise the leg's ink would cut across
    // the finished arch. PathFunction gives the two different lambdas one type for the list.
    for (const auto& part : {PathFunction(shackle), PathFunction(leftLeg)}) {
        cairo_new_path(cr);
        part(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, sw + 2 * outline);
        SetColour(cr, palette::kInk);
        cairo_stroke(cr);
    }
    for (const auto& part : {PathFunction(shackle), PathFunction(leftLeg)}) {
        cairo_new_path(cr);
        part(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, sw);
        SetColour(cr, palette::kSteel.base);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, sw * 0.35);
        SetColour(cr, palette::kSteel.light);
        cairo_stroke(cr);
    }
    const auto case_ = [=](cairo_t* c) { RoundedRectPath(c, bx, by, bw, bh, size * 0.16); };
    // Painted after the shackle to hide the leg ends tucked inside the body.
    InkedPiece(cr, case_, body, by, by + bh, outline);
    // Keyhole.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - bh * 0.08, size * 0.09, 0, 2 * kPi);
    // Starts a separate sub-path wound the same way as the circle, so their overlap stays filled
    // under cairo's default winding rule.
    cairo_move_to(cr, cx - size * 0.05, cy - bh * 0.05);
    cairo_line_to(cr, cx + size * 0.05, cy - bh * 0.05);
    cairo_line_to(cr, cx + size * 0.065, cy + bh * 0.24);
    cairo_line_to(cr, cx - size * 0.065, cy + bh * 0.24);
    cairo_close_path(cr);
    SetColour(cr, body.outline);
    cairo_fill(cr);
}

void ArcArrowPath(cairo_t* cr, double cx, double cy, double r, double a0, double a1, double width) {
    const double head = width * 1.05;           // half the head's width
    const double headAngle = width * 1.25 / r;  // the head's length along the arc
    const double dir = a1 > a0 ? 1.0 : -1.0;
    // Angle where the head's base sits. With r = 50 and width = 10 the head takes 0.25 radians, so
    // an arrow from 0 to 2 has its base at 1.75. The sweep must exceed headAngle, or ab falls
    // behind a0 and the arc wraps almost a full turn.
    const double ab = a1 - dir * headAngle;
    const double ro = r + width / 2, ri = r - width / 2;
    cairo_new_sub_path(cr);
    if (dir > 0) {
        cairo_arc(cr, cx, cy, ro, a0, ab);
    } else {
        cairo_arc_negative(cr, cx, cy, ro, a0, ab);
    }
    cairo_line_to(cr, cx + (r + head) * std::cos(ab), cy + (r + head) * std::sin(ab));
    cairo_line_to(cr, cx + r * std::cos(a1), cy + r * std::sin(a1));
    cairo_line_to(cr, cx + (r - head) * std::cos(ab), cy + (r - head) * std::sin(ab));
    // The inner edge runs back from the head to a0, so its arc call is the opposite of the outer
    // one; the same call would go the long way round.
    if (dir > 0) {
        cairo_arc_negative(cr, cx, cy, ri, ab, a0);
    } else {
        cairo_arc(cr, cx, cy, ri, ab, a0);
    }
    cairo_close_path(cr);
}

}  // namespace artgen
