/*
 * Builds cairo paths and fills them, from single shapes and gradients up to whole glossy buttons
 * and discs. The path helpers leave a path on the context for the caller to fill or stroke. The
 * gradient helpers return a new pattern that the caller owns, and FillWith uses and releases it,
 * so the two are paired in one expression. GlossySlab and GlossyDisc paint from back to front,
 * later layers lying over earlier ones.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

void SetColour(cairo_t* cr, const Colour& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// The corners are arcs, joined by the straight lines cairo adds between them. Neither w nor h may
// be negative, as clamp needs an upper bound of at least 0; a 40 x 20 box with radius 15 gets
// radius 10.
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    const double r = std::clamp(radius, 0.0, std::min(w, h) / 2.0);
    const double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

// Beyond y0 and y1 the end colours carry on, so a shape may reach past the range.
cairo_pattern_t* VerticalGradient(double y0, double y1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.offset, s.colour.r, s.colour.g, s.colour.b,
                                          s.colour.a);
    return p;
}

cairo_pattern_t* HorizontalGradient(double x0, double x1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.offset, s.colour.r, s.colour.g, s.colour.b,
                                          s.colour.a);
    return p;
}

cairo_pattern_t* RadialGradient(double cx, double cy, double r0, double r1,
                                std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.offset, s.colour.r, s.colour.g, s.colour.b,
                                          s.colour.a);
    return p;
}

void FillWith(cairo_t* cr, cairo_pattern_t* pattern, bool preserve) {
    cairo_set_source(cr, pattern);
    if (preserve) {
        cairo_fill_preserve(cr);
    } else {
        cairo_fill(cr);
    }
    // cr holds its own reference to its source, so this drops only the caller's, whose pointer
    // must not be used again.
    cairo_pattern_destroy(pattern);
}

void FillVertical(cairo_t* cr, double y0, const Colour& top, double y1, const Colour& bottom,
                  bool preserve) {
    FillWith(cr, VerticalGradient(y0, y1, {{0, top}, {1, bottom}}), preserve);
}

// With height 60, outline 4 and lip 8, the inner shape is 52 high and the face 44, which leaves 8
// units of the dark tone showing below. The height must be at least twice the outline plus the lip
// plus 3, or the rim gets a negative size.
void GlossySlab(cairo_t* cr, double x, double y, double w, double h, double radius,
                const Ramp& ramp, double outline, double lip) {
    // Outline: the whole shape in the darkest tone.
    RoundedRectPath(cr, x, y, w, h, radius);
    SetColour(cr, ramp.outline);
    cairo_fill(cr);
    const double ix = x + outline, iy = y + outline, iw = w - 2 * outline, ih = h - 2 * outline;
    const double ir = std::max(0.0, radius - outline);
    // Lip: the shaded side seen below the face, which makes the slab look pressable.
    RoundedRectPath(cr, ix, iy, iw, ih, ir);
    SetColour(cr, ramp.dark);
    cairo_fill(cr);
    // Face.
    const double fh = ih - lip;
    RoundedRectPath(cr, ix, iy, iw, fh, ir);
    FillWith(cr,
             VerticalGradient(iy, iy + fh, {{0, ramp.light}, {0.55, ramp.base}, {1, ramp.base}}));
    // A thin light rim along the top of the face.
    RoundedRectPath(cr, ix + 1.5, iy + 1.5, iw - 3, fh - 3, ir - 1.5);
    SetColour(cr, palette::kWhite.WithAlpha(0.35));
    // The rim path lies 1.5 inside the face, so this stroke covers 0.5 to 2.5 and stays within the
    // edge.
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    // Gloss: a soft band over the upper half of the face.
    const double gx = ix + ir * 0.45, gy = iy + fh * 0.1, gw = iw - ir * 0.9, gh = fh * 0.38;
    RoundedRectPath(cr, gx, gy, gw, gh, gh / 2);
    FillWith(cr, VerticalGradient(
                     gy, gy + gh,
                     {{0, palette::kWhite.WithAlpha(0.55)}, {1, palette::kWhite.WithAlpha(0.08)}}));
}

void GlossyDisc(cairo_t* cr, double cx, double cy, double radius, const Ramp& ramp, double outline,
                double lip) {
    const double pi2 = 2 * std::numbers::pi;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, pi2);
    SetColour(cr, ramp.outline);
    cairo_fill(cr);
    const double r = radius - outline;
    cairo_arc(cr, cx, cy, r, 0, pi2);
    SetColour(cr, ramp.dark);
    cairo_fill(cr);
    // The face is a slightly smaller disc lifted by the lip.
    const double fr = r - lip / 2;
    // With radius 40, outline 4 and lip 8, the face has radius 32 and sits 4 higher: its top meets
    // the dark disc's top, 36 above cy, while its bottom ends 8 short.
    const double fcy = cy - lip / 2;
    cairo_arc(cr, cx, fcy, fr, 0, pi2);
    FillWith(cr, VerticalGradient(fcy - fr, fcy + fr,
                                  {{0, ramp.light}, {0.5, ramp.base}, {1, ramp.base}}));
    // The gloss is a unit circle scaled into an ellipse. The path survives the restore, so the
    // gradient can use plain coordinates, and 0.42 plus or minus 0.38 gives its ends, 0.8 and
    // 0.04. fr must be above 0, as a zero scale puts cr in an error state.
    cairo_save(cr);
    cairo_translate(cr, cx, fcy - fr * 0.42);
    cairo_scale(cr, fr * 0.68, fr * 0.38);
    cairo_arc(cr, 0, 0, 1, 0, pi2);
    cairo_restore(cr);
    FillWith(cr, VerticalGradient(
                     fcy - fr * 0.8, fcy - fr * 0.04,
                     {{0, palette::kWhite.WithAlpha(0.6)}, {1, palette::kWhite.WithAlpha(0.05)}}));
}

void Sparkle(cairo_t* cr, double cx, double cy, double size, const Colour& c) {
    const double s = size, t = size * 0.22;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx + t * 0.3, cy - t, cx + t, cy - t * 0.3, cx + s, cy);
    cairo_curve_to(cr, cx + t, cy + t * 0.3, cx + t * 0.3, cy + t, cx, cy + s);
    cairo_curve_to(cr, cx - t * 0.3, cy + t, cx - t, cy + t * 0.3, cx - s, cy);
    cairo_curve_to(cr, cx - t, cy - t * 0.3, cx - t * 0.3, cy - t, cx, cy - s);
    cairo_close_path(cr);
    SetColour(cr, c);
    cairo_fill(cr);
}

// The first tooth points straight up. Tips take 0.36 of a step and tooth feet 0.52, so 8 teeth
// have 45-degree steps with a 16.2-degree tip and 21.6 degrees of root arc.
void GearPath(cairo_t* cr, double cx, double cy, double outer, double inner, double hole,
              int teeth) {
    const double pi = std::numbers::pi;
    const double step = 2 * pi / teeth;
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth; ++i) {
        const double a = i * step - pi / 2;
        // Each tooth: flank up, flat top, flank down, then the root arc to the next tooth.
        const double a0 = a - step * 0.18, a1 = a + step * 0.18;
        const double b0 = a - step * 0.26, b1 = a + step * 0.26;
        if (i == 0) cairo_move_to(cr, cx + inner * std::cos(b0), cy + inner * std::sin(b0));
        cairo_line_to(cr, cx + outer * std::cos(a0), cy + outer * std::sin(a0));
        cairo_arc(cr, cx, cy, outer, a0, a1);
        cairo_line_to(cr, cx + inner * std::cos(b1), cy + inner * std::sin(b1));
        cairo_arc(cr, cx, cy, inner, b1, a + step - step * 0.26);
    }
    cairo_close_path(cr);
    if (hole > 0) {
        cairo_new_sub_path(cr);
        // Runs against the outer edge, so the hole stays open under the winding fill rule too.
        cairo_arc_negative(cr, cx, cy, hole, 0, -2 * pi);
        cairo_close_path(cr);
    }
}

void CentredTextPath(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_new_path(cr);
    // Centres the inked box, not the advance width: with width 40, bearing 2 and cx 100 the pen
    // starts at 78 and the ink spans 80 to 120. The baseline therefore depends on which letters
    // the text has.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
}

}  // namespace artgen
