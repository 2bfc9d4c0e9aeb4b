// The hydraulic press: a heavy steel head on a chrome ram, its hazard-striped side facing
// the viewer and a ribbed hardened face on the right; its glow; the vertical piston rod.
#include "Blur.h"
#include "Hazard.h"
#include "Machines.h"
#include "Paint.h"
#include "VehicleParts.h"

namespace artgen {

namespace {

constexpr double kInkWidth = 5;

// Where the head and face sit inside the 270 x 120 sprite.
constexpr double kRamTop = 42, kRamBottom = 78, kRamLeft = 5;
constexpr double kHeadLeft = 128, kHeadTop = 14, kHeadBottom = 106;
constexpr double kFaceLeft = 238, kFaceTop = 10, kFaceBottom = 110;

void HeadPath(cairo_t* cr) {
    RoundedRectPath(cr, kHeadLeft, kHeadTop, kFaceLeft + 6 - kHeadLeft, kHeadBottom - kHeadTop, 12);
}

void FacePath(cairo_t* cr) {
    RoundedRectPath(cr, kFaceLeft, kFaceTop, kPressFaceX - kFaceLeft, kFaceBottom - kFaceTop, 5);
}

void Ink(cairo_t* cr, double width = kInkWidth) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

}  // namespace

void DrawPressPlate(cairo_t* cr, double w, double h) {
    vehicle::FitDesign(cr, w, h, kPressPlateWidth, kPressPlateHeight);
    const Ramp& steel = palette::kSteel;
    // Chrome ram coming out of the wall, with a collar where it meets the head.
    cairo_rectangle(cr, kRamLeft, kRamTop, kHeadLeft - kRamLeft + 4, kRamBottom - kRamTop);
    Ink(cr);
    FillWith(cr,
             VerticalGradient(
                 kRamTop, kRamBottom,
                 {{0, steel.dark}, {0.25, palette::kWhite}, {0.5, steel.light}, {1, steel.dark}}));
    RoundedRectPath(cr, kHeadLeft - 22, kRamTop - 8, 22, kRamBottom - kRamTop + 16, 4);
    Ink(cr);
    FillWith(cr, VerticalGradient(kRamTop - 8, kRamBottom + 8,
                                  {{0, steel.light}, {0.5, steel.base}, {1, steel.dark}}));
    // The head block.
    HeadPath(cr);
    Ink(cr);
    FillWith(cr, VerticalGradient(kHeadTop, kHeadBottom,
                                  {{0, steel.light}, {0.3, steel.base}, {1, steel.dark}}));
    // Hazard panel set into the head's side, with a dark frame.
    const double px = kHeadLeft + 18, py = kHeadTop + 16, pw = 78, ph = kHeadBottom - kHeadTop - 32;
    RoundedRectPath(cr, px - 3, py - 3, pw + 6, ph + 6, 6);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    cairo_save(cr);
    RoundedRectPath(cr, px, py, pw, ph, 4);
    cairo_clip(cr);
    HazardStripes(cr, px, py, pw, ph, 12);
    cairo_rectangle(cr, px, py, pw, ph);
    FillWith(cr, VerticalGradient(py, py + ph,
                                  {{0, palette::kWhite.WithAlpha(0.35)},
                                   {0.45, palette::kWhite.WithAlpha(0.0)},
                                   {1, palette::kBlack.WithAlpha(0.25)}}));
    cairo_restore(cr);
    // Gloss along the top of the head and bolts at its corners.
    RoundedRectPath(cr, kHeadLeft + 8, kHeadTop + 4, kFaceLeft - kHeadLeft - 14, 7, 3.5);
    SetColour(cr, palette::kWhite.WithAlpha(0.45));
    cairo_fill(cr);
    for (double bx : {kHeadLeft + 9.0, kFaceLeft - 12.0})
        for (double by : {kHeadTop + 9.0, kHeadBottom - 9.0})
            BoltHead(cr, bx, by, 4.5);
    // The hardened face: darker steel with ribs that bite into the vehicles.
    FacePath(cr);
    Ink(cr);
    FillWith(cr, HorizontalGradient(kFaceLeft, kPressFaceX,
                                    {{0, steel.dark}, {0.5, steel.base}, {1, steel.light}}));
    for (double y = kFaceTop + 10; y < kFaceBottom - 6; y += 10) {
        cairo_new_path(cr);
        cairo_move_to(cr, kFaceLeft + 4, y);
        cairo_line_to(cr, kPressFaceX - 2, y);
        SetColour(cr, palette::kInk.WithAlpha(0.6));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, kFaceLeft + 4, y + 2);
        cairo_line_to(cr, kPressFaceX - 2, y + 2);
        SetColour(cr, palette::kWhite.WithAlpha(0.35));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void DrawPressGlow(cairo_t* cr, double w, double h) {
    vehicle::FitDesign(cr, w, h, kPressPlateWidth, kPressPlateHeight);
    // Light along the outline of the head and face (the ram stays inside the wall): a soft
    // halo either side of the edge and a bright rim, with the middle left almost clear so
    // the lit plate still shows its stripes.
    PaintBlurred(cr, 9, [](cairo_t* g) {
        HeadPath(g);
        FacePath(g);
        cairo_set_line_width(g, 10);
        SetColour(g, palette::kWhite);
        cairo_stroke(g);
    });
    cairo_save(cr);
    HeadPath(cr);
    FacePath(cr);
    cairo_clip_preserve(cr);
    SetColour(cr, palette::kWhite.WithAlpha(0.18));
    cairo_fill_preserve(cr);
    SetColour(cr, palette::kWhite.WithAlpha(0.85));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_restore(cr);
    FadeOutEdges(cr, 2.5, 6);
}

void DrawPressPiston(cairo_t* cr, double w, double h) {
    const Ramp& steel = palette::kSteel;
    // Chrome across the rod's width; nothing changes along its length except one ring in
    // the middle, so the top and bottom rows match and the rod tiles.
    const double x0 = 8, x1 = w - 8;
    cairo_rectangle(cr, x0, -1, x1 - x0, h + 2);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    cairo_rectangle(cr, x0 + 3, -1, x1 - x0 - 6, h + 2);
    FillWith(cr, HorizontalGradient(x0, x1,
                                    {{0, steel.dark},
                                     {0.22, palette::kWhite},
                                     {0.4, steel.light},
                                     {0.8, steel.base},
                                     {1, steel.dark}}));
    const double ring = h / 2;
    RoundedRectPath(cr, x0 - 4, ring - 8, x1 - x0 + 8, 16, 4);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    RoundedRectPath(cr, x0 - 1, ring - 5, x1 - x0 + 2, 10, 3);
    FillWith(cr,
             HorizontalGradient(x0, x1, {{0, steel.base}, {0.3, steel.light}, {1, steel.dark}}));
}

}  // namespace artgen
