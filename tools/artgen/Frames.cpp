// The main interface's frames: top bar, counters, tabs, list panels, rows, dialogs, the
// title ribbon, bars, fields and the buff badge. Most are nine-sliced, so every detail sits
// in the corners and edges and the middle only changes from top to bottom (it stretches).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "IconKit.h"
#include "MainInterfaceArt.h"
#include "Paint.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMargin = 2;  // transparent pixels round every sprite

// A round rivet: ink rim and a steel head lit from above.
void Rivet(cairo_t* cr, double cx, double cy, double r) {
    // The head's gradient spans the full radius while the head covers 0.7 of it, so the steel
    // shows only the middle of the ramp and neither end colour in full.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * kPi);
    FillWith(cr, VerticalGradient(cy - r, cy + r,
                                  {{0, palette::kSteel.light}, {1, palette::kSteel.dark}}));
}

// The blue frame with a cream inside shared by the tab panels and the dialogs.
void FramedPanel(cairo_t* cr, double w, double h, double radius, double band, double lip) {
    // Paints nested shapes from the outside in: ink, dark underside, blue face, light rim, cream
    // inside, rivets. `band` is the distance from the outer edge to the cream, and `lip` is how
    // far the face stops short of the underside at the bottom. Radii shrink with each inset to
    // keep the corners parallel.
    const auto& blue = palette::kBlue;
    const double x = kMargin, y = kMargin, fw = w - 2 * kMargin, fh = h - 2 * kMargin;
    RoundedRectPath(cr, x, y, fw, fh, radius);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    const double o = 6;
    // The frame's darker underside, then its face.
    RoundedRectPath(cr, x + o, y + o, fw - 2 * o, fh - 2 * o, radius - o);
    SetColour(cr, blue.dark);
    cairo_fill(cr);
    // Only the height loses the lip, so the dark shape beneath shows as a strip along the bottom
    // and the frame looks raised.
    RoundedRectPath(cr, x + o, y + o, fw - 2 * o, fh - 2 * o - lip, radius - o);
    FillWith(cr, VerticalGradient(y, y + fh, {{0, blue.light}, {0.06, blue.base}, {1, blue.base}}));
    // A light rim round the top edge of the frame.
    RoundedRectPath(cr, x + o + 2, y + o + 2, fw - 2 * o - 4, fh - 2 * o - lip - 4, radius - o - 2);
    SetColour(cr, palette::kWhite.WithAlpha(0.35));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The cream inside, sunk into the frame.
    const double ix = x + band, iy = y + band, iw = fw - 2 * band, ih = fh - 2 * band - lip * 0.5;
    // The floor of 8 keeps the inner corners round if the band is nearly as wide as the radius.
    // The two callers stay above it, with 54 - 40 = 14 and 70 - 52 = 18.
    const double ir = std::max(8.0, radius - band);
    RoundedRectPath(cr, ix - 4, iy - 4, iw + 8, ih + 8, ir + 4);
    SetColour(cr, blue.outline);
    cairo_fill(cr);
    RoundedRectPath(cr, ix, iy, iw, ih, ir);
    FillWith(cr, VerticalGradient(iy, iy + ih,
                                  {{0, icon::kCream.base.Mix(icon::kCream.dark, 0.45)},
                                   {0.04, icon::kCream.base},
                                   {1, icon::kCream.base.Mix(icon::kCream.light, 0.4)}}));
    // Rivets in the four corners of the frame, on the middle of the band's bend.
    const double rv = radius - (radius - (o + band) / 2) / std::numbers::sqrt2;
    for (const auto& [rx, ry] : {std::pair{x + rv, y + rv},
                                 {x + fw - rv, y + rv},
                                 {x + rv, y + fh - rv - lip},
                                 {x + fw - rv, y + fh - rv - lip}})
        Rivet(cr, rx, ry, band * 0.17);
}

}  // namespace

// The returned function keeps a reference to the ramp, not a copy, so the ramp has to outlive it.
// A palette constant will do, but a temporary would be gone before the button is drawn.
DrawFunction GlossyButton(const Ramp& ramp) {
    return [&ramp](cairo_t* cr, double w, double h) {
        GlossySlab(cr, kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin, 34, ramp, 5, 11);
    };
}

// Four shapes laid over each other make the bar: ink, dark gold, gold and the navy face. What each
// leaves uncovered becomes the trim, so their order matters.
void DrawTopBar(cairo_t* cr, double w, double h) {
    const auto& navy = icon::kNavy;
    const double x = kMargin, y = kMargin, bw = w - 2 * kMargin, bh = h - 2 * kMargin;
    const double r = 44, lip = 12;
    // Flat along the top (it runs off the screen's top edge), rounded below.
    const auto shape = [&](double inset, double bottomLift) {
        // The inset moves the sides and the bottom but never the top, which stays at y in every
        // layer. bottomLift raises the bottom edge only, and the radius falls with the inset but
        // not below zero.
        const double ix = x + inset, iw = bw - 2 * inset, ib = y + bh - inset - bottomLift;
        const double ir = std::max(0.0, r - inset);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, ix, y);
        cairo_line_to(cr, ix + iw, y);
        cairo_arc(cr, ix + iw - ir, ib - ir, ir, 0, kPi / 2);
        cairo_arc(cr, ix + ir, ib - ir, ir, kPi / 2, kPi);
        cairo_close_path(cr);
    };
    cairo_new_path(cr);
    shape(0, 0);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    cairo_new_path(cr);
    shape(5, 0);
    SetColour(cr, palette::kGold.dark);
    cairo_fill(cr);
    cairo_new_path(cr);
    shape(5, 6);
    SetColour(cr, palette::kGold.base);
    cairo_fill(cr);
    cairo_new_path(cr);
    // With inset 11 and lift 12 the face ends 23 above the bar's bottom. The gold ends at 11 and
    // the dark gold at 5, which leaves 12 of gold over 6 of dark gold.
    shape(11, lip);
    FillWith(cr, VerticalGradient(y, y + bh, {{0, navy.dark}, {0.7, navy.base}, {1, navy.light}}));
    // A soft line of light along the lower rim of the face (not along the top, which runs
    // off the screen).
    cairo_save(cr);
    // The outline of shape also runs along y at the top. Clipping to 20 below that keeps the
    // stroke off the upper edge, and the restore afterwards lifts the clip for the rivets.
    cairo_rectangle(cr, 0, y + 20, w, h);
    cairo_clip(cr);
    cairo_new_path(cr);
    shape(15, lip + 4);
    SetColour(cr, palette::kWhite.WithAlpha(0.12));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    Rivet(cr, x + 36, y + bh - 42, 8);
    Rivet(cr, x + bw - 36, y + bh - 42, 8);
}

void DrawCashPanel(cairo_t* cr, double w, double h) {
    const double x = kMargin, y = kMargin, pw = w - 2 * kMargin, ph = h - 2 * kMargin;
    // Half the height as radius makes the ends full half circles. Each later inset comes off the
    // radius too, so the rim keeps its width round them.
    const double r = ph / 2;
    RoundedRectPath(cr, x, y, pw, ph, r);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    // A sunken dark counter: shaded at the top, lit along the bottom.
    RoundedRectPath(cr, x + 5, y + 5, pw - 10, ph - 10, r - 5);
    FillWith(cr, VerticalGradient(y + 5, y + ph - 5,
                                  {{0, Colour::Hex(0x14101F)},
                                   {0.3, Colour::Hex(0x2A2340)},
                                   {1, Colour::Hex(0x3A3157)}}));
    RoundedRectPath(cr, x + 3.5, y + 3.5, pw - 7, ph - 7, r - 3.5);
    SetColour(cr, palette::kWhite.WithAlpha(0.16));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DrawTabButton(cairo_t* cr, double w, double h) {
    // A glossy tab with rounded top corners, tighter at its foot.
    const auto& blue = palette::kBlue;
    const double x = kMargin, y = kMargin, tw = w - 2 * kMargin, th = h - 2 * kMargin;
    // cairo_arc draws a straight line from the current point to its start, so the four corner arcs
    // are enough to form the whole outline. The inset shrinks the radii from 40 and 16, to 35 and
    // 11 at inset 5, and `lift` raises the foot only.
    const auto shape = [&](double inset, double lift) {
        const double rt = std::max(0.0, 40 - inset), rb = std::max(0.0, 16 - inset);
        const double ix = x + inset, iy = y + inset, iw = tw - 2 * inset,
                     ib = y + th - inset - lift;
        cairo_new_sub_path(cr);
        cairo_arc(cr, ix + iw - rt, iy + rt, rt, -kPi / 2, 0);
        cairo_arc(cr, ix + iw - rb, ib - rb, rb, 0, kPi / 2);
        cairo_arc(cr, ix + rb, ib - rb, rb, kPi / 2, kPi);
        cairo_arc(cr, ix + rt, iy + rt, rt, kPi, 3 * kPi / 2);
        cairo_close_path(cr);
    };
    cairo_new_path(cr);
    shape(0, 0);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    cairo_new_path(cr);
    shape(5, 0);
    SetColour(cr, blue.dark);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The face stops 12 above the dark shape, which stays visible as the tab's thickness.
    shape(5, 12);
    FillWith(cr, VerticalGradient(y, y + th, {{0, blue.light}, {0.45, blue.base}, {1, blue.base}}));
    cairo_new_path(cr);
    // Both values are 3 more than the face's. The bottom therefore sits 6 inside the face's lower
    // edge, as inset and lift add up there, against 3 at the top and sides.
    shape(8, 15);
    SetColour(cr, palette::kWhite.WithAlpha(0.35));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Gloss over the top of the face, kept inside the nine-slice top border.
    const double gx = x + 26, gy = y + 12, gw = tw - 52, gh = 30;
    RoundedRectPath(cr, gx, gy, gw, gh, gh / 2);
    FillWith(cr, VerticalGradient(
                     gy, gy + gh,
                     {{0, palette::kWhite.WithAlpha(0.5)}, {1, palette::kWhite.WithAlpha(0.06)}}));
}

// The arguments are radius, band and lip. A caller that lays out content inside has to keep clear
// of the 40-wide band.
void DrawTabPanel(cairo_t* cr, double w, double h) {
    FramedPanel(cr, w, h, 54, 40, 8);
}

// The same construction with a heavier frame; here the inside starts 52 in from the frame's outer
// edge.
void DrawPanelBack(cairo_t* cr, double w, double h) {
    FramedPanel(cr, w, h, 70, 52, 10);
}

// Built like a raised key: outline, dark underside, then a face 9 shorter than the underside. The
// gradient runs over the full cell height, so the face ends a little before the last colour stop.
void DrawListCell(cairo_t* cr, double w, double h) {
    const double x = kMargin, y = kMargin, cw = w - 2 * kMargin, ch = h - 2 * kMargin;
    const double r = 34, lip = 9;
    const Colour edge = icon::kCream.outline;
    RoundedRectPath(cr, x, y, cw, ch, r);
    SetColour(cr, edge);
    cairo_fill(cr);
    RoundedRectPath(cr, x + 4, y + 4, cw - 8, ch - 8, r - 4);
    SetColour(cr, icon::kCream.dark);
    cairo_fill(cr);
    RoundedRectPath(cr, x + 4, y + 4, cw - 8, ch - 8 - lip, r - 4);
    FillWith(cr, VerticalGradient(
                     y, y + ch,
                     {{0, palette::kWhite}, {0.6, icon::kCream.light}, {1, icon::kCream.base}}));
    RoundedRectPath(cr, x + 7, y + 7, cw - 14, ch - 14 - lip, r - 7);
    SetColour(cr, palette::kWhite.WithAlpha(0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DrawIconWell(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2 - kMargin;
    const double cx = w / 2, cy = h / 2;
    // There is no cairo_new_path first, so the context must arrive with an empty path; a leftover
    // point would be joined to the circle by a line.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColour(cr, palette::kBlue.base.Mix(palette::kWhite, 0.35));
    cairo_fill(cr);
    // Sunken: a shadow inside the top edge, light along the bottom.
    cairo_arc(cr, cx, cy, r - 4, 0, 2 * kPi);
    FillWith(cr, VerticalGradient(cy - r, cy + r,
                                  {{0, palette::kBlue.light.Mix(palette::kBlue.base, 0.55)},
                                   {0.25, palette::kBlue.light.Mix(palette::kWhite, 0.45)},
                                   {1, palette::kWhite.Mix(palette::kBlue.light, 0.2)}}));
}

// Painted from back to front: both tails, their folds, then the band that hides where they meet.
// The tails and folds have fixed widths and the band takes up the rest, so only its middle grows
// with w.
void DrawRibbonTitle(cairo_t* cr, double w, double h) {
    const auto& red = palette::kRed;
    const double tail = 92;  // width of each folded tail
    const double top = kMargin + 4, bandH = h * 0.68;
    const double tailTop = top + h * 0.2, tailBottom = h - kMargin - 4;
    // Tails behind the band, with a V-notch at their ends, and the dark folds.
    for (double side : {-1.0, 1.0}) {
        const double outer = side < 0 ? kMargin + 3 : w - kMargin - 3;
        const double inner = side < 0 ? kMargin + tail : w - kMargin - tail;
        // Subtracting side * 24 moves the point inwards on either end: on the left from 5 to 29,
        // on the right from w - 5 to w - 29.
        const double notch = outer - side * 24;
        // The shape takes a context as its argument because it is used twice, once by InkOutline
        // and once for the fill on top.
        const auto tailShape = [=](cairo_t* c) {
            PolygonPath(c, {{inner, tailTop},
                            {outer, tailTop},
                            {notch, (tailTop + tailBottom) / 2},
                            {outer, tailBottom},
                            {inner, tailBottom}});
        };
        InkOutline(cr, tailShape, 3);
        cairo_new_path(cr);
        tailShape(cr);
        FillWith(cr, VerticalGradient(tailTop, tailBottom, {{0, red.base}, {1, red.dark}}));
        const double fold = side < 0 ? kMargin + tail + 22 : w - kMargin - tail - 22;
        cairo_new_path(cr);
        // The triangle starts 4 above the band's lower edge so that the band, drawn later, covers
        // the seam. From there it narrows to the tail's inner bottom corner, as if the ribbon were
        // folded back.
        PolygonPath(cr, {{inner, top + bandH - 4}, {fold, top + bandH - 4}, {inner, tailBottom}});
        SetColour(cr, red.outline);
        cairo_fill(cr);
    }
    // The band in front.
    const double bx = kMargin + tail - 30, bw = w - 2 * (kMargin + tail - 30);
    const auto band = [=](cairo_t* c) { RoundedRectPath(c, bx, top, bw, bandH, 12); };
    InkOutline(cr, band, 3);
    cairo_new_path(cr);
    band(cr);
    FillWith(cr,
             VerticalGradient(top, top + bandH, {{0, red.light}, {0.5, red.base}, {1, red.dark}}));
    cairo_new_path(cr);
    RoundedRectPath(cr, bx + 6, top + 6, bw - 12, bandH * 0.38, 8);
    FillWith(cr, VerticalGradient(
                     top + 6, top + 6 + bandH * 0.38,
                     {{0, palette::kWhite.WithAlpha(0.45)}, {1, palette::kWhite.WithAlpha(0.05)}}));
    // Stitching along the band's edges: plain lines, since the middle of the band stretches.
    cairo_new_path(cr);
    cairo_move_to(cr, bx + 14, top + 10);
    cairo_line_to(cr, bx + bw - 14, top + 10);
    cairo_move_to(cr, bx + 14, top + bandH - 10);
    cairo_line_to(cr, bx + bw - 14, top + bandH - 10);
    cairo_set_line_width(cr, 2.5);
    SetColour(cr, red.light.WithAlpha(0.45));
    cairo_stroke(cr);
}

// The dark groove starts 4 in from the outer edge, and the faint line at 2.5 lies on the ink
// around it. DrawProgressFill relies on these measures.
void DrawProgressBack(cairo_t* cr, double w, double h) {
    const double x = kMargin, y = kMargin, bw = w - 2 * kMargin, bh = h - 2 * kMargin;
    const double r = bh / 2;
    RoundedRectPath(cr, x, y, bw, bh, r);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    RoundedRectPath(cr, x + 4, y + 4, bw - 8, bh - 8, r - 4);
    FillWith(cr, VerticalGradient(y + 4, y + bh - 4,
                                  {{0, Colour::Hex(0x1E1930)},
                                   {0.35, Colour::Hex(0x3A3152)},
                                   {1, Colour::Hex(0x4A4066)}}));
    RoundedRectPath(cr, x + 2.5, y + 2.5, bw - 5, bh - 5, r - 2.5);
    SetColour(cr, palette::kWhite.WithAlpha(0.16));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DrawProgressFill(cairo_t* cr, double w, double h) {
    // Same size as the track and inset by its rim, so the two overlay exactly.
    const double inset = kMargin + 6;
    const double x = inset, y = inset, fw = w - 2 * inset, fh = h - 2 * inset;
    const double r = fh / 2;
    const auto& green = palette::kGreen;
    RoundedRectPath(cr, x, y, fw, fh, r);
    // The final true keeps the pill's path after the fill, because the clip below uses it.
    // cairo_save does not disturb the path.
    FillWith(cr,
             VerticalGradient(y, y + fh, {{0, green.light}, {0.5, green.base}, {1, green.dark}}),
             true);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // The corner radius is half the strip's height, which makes it a small pill of its own, and
    // the clip holds it inside the bar however short that is.
    RoundedRectPath(cr, x + r * 0.5, y + fh * 0.12, fw - r, fh * 0.34, fh * 0.17);
    FillWith(cr, VerticalGradient(
                     y, y + fh * 0.5,
                     {{0, palette::kWhite.WithAlpha(0.7)}, {1, palette::kWhite.WithAlpha(0.1)}}));
    cairo_restore(cr);
}

void DrawTooltipBack(cairo_t* cr, double w, double h) {
    const double x = kMargin, y = kMargin, tw = w - 2 * kMargin, th = h - 2 * kMargin;
    RoundedRectPath(cr, x, y, tw, th, 28);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    // The radii 28, 24 and 22 follow the insets 0, 4 and 6. The stroke is centred at 6 and covers
    // 5 to 7, so here the light line lies on the navy face, not on the ink.
    RoundedRectPath(cr, x + 4, y + 4, tw - 8, th - 8, 24);
    FillWith(cr, VerticalGradient(y, y + th, {{0, icon::kNavy.light}, {1, icon::kNavy.dark}}));
    RoundedRectPath(cr, x + 6, y + 6, tw - 12, th - 12, 22);
    SetColour(cr, palette::kWhite.WithAlpha(0.2));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DrawInputBack(cairo_t* cr, double w, double h) {
    const double x = kMargin, y = kMargin, fw = w - 2 * kMargin, fh = h - 2 * kMargin;
    RoundedRectPath(cr, x, y, fw, fh, 22);
    SetColour(cr, icon::kCream.outline);
    cairo_fill(cr);
    RoundedRectPath(cr, x + 3, y + 3, fw - 6, fh - 6, 19);
    // The dark cream fades to white within the first 18 percent, which reads as a shadow cast by
    // the top edge and makes the field look hollow.
    FillWith(cr, VerticalGradient(
                     y, y + fh,
                     {{0, icon::kCream.dark}, {0.18, palette::kWhite}, {1, palette::kWhite}}));
}

void DrawToggleBack(cairo_t* cr, double w, double h) {
    // The box is the largest square that fits, centred, so a sprite that is not square gets empty
    // space and not a stretched box.
    const double s = std::min(w, h) - 2 * kMargin;
    const double x = (w - s) / 2, y = (h - s) / 2;
    RoundedRectPath(cr, x, y, s, s, s * 0.26);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    RoundedRectPath(cr, x + 5, y + 5, s - 10, s - 10, s * 0.2);
    FillWith(cr, VerticalGradient(
                     y, y + s,
                     {{0, icon::kCream.dark}, {0.3, palette::kWhite}, {1, icon::kCream.light}}));
}

void DrawToggleCheck(cairo_t* cr, double w, double h) {
    const double s = std::min(w, h);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // The tick is laid out in a box of 100 units centred on the origin. With its round ends and
    // ink it spans about -39 to 41 across and -37 to 33 down, so it stays inside the sprite.
    cairo_scale(cr, s / 100, s / 100);
    cairo_new_path(cr);
    cairo_move_to(cr, -26, 0);
    cairo_line_to(cr, -8, 20);
    cairo_line_to(cr, 28, -24);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 26);
    SetColour(cr, palette::kInk);
    // The path is kept so that the same tick can be stroked again in green. Widths of 26 and 14
    // leave 6 of ink on each side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 14);
    SetColour(cr, palette::kGreen.base);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawBuffBack(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2 - kMargin;
    const double cx = w / 2, cy = h / 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    // A gold ring round a dark face: the buff's picture sits in the middle.
    cairo_arc(cr, cx, cy, r - 4, 0, 2 * kPi);
    FillWith(cr, VerticalGradient(cy - r, cy + r,
                                  {{0, palette::kGold.light}, {1, palette::kGold.dark}}));
    // What remains of the gold lies between 0.8 * r and r - 4. DrawBuffFill repeats both radii, so
    // change them together or its ring will no longer cover the gold.
    cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * kPi);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.8 - 3, 0, 2 * kPi);
    FillWith(cr, RadialGradient(cx, cy - r * 0.3, 0, r,
                                {{0, icon::kNavy.light}, {1, icon::kNavy.dark}}));
}

void DrawBuffFill(cairo_t* cr, double w, double h) {
    // The ring over the badge's gold rim that empties as the buff runs out (a radial fill).
    const double r = std::min(w, h) / 2 - kMargin;
    const double cx = w / 2, cy = h / 2;
    // Even-odd turns the inner circle into a hole. No cairo_save surrounds this, so the rule is
    // set back by hand at the end; otherwise the next drawing on this context would inherit it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, cx, cy, r - 4, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * kPi);
    FillWith(cr, VerticalGradient(cy - r, cy + r,
                                  {{0, palette::kGreen.light}, {1, palette::kGreen.base}}));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

}  // namespace artgen
