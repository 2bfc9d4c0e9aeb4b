// The crusher's saw plate: its dark back, the roller chain the teeth ride on, one tooth and
// the tooth's glow. Back and chain share the stadium geometry of Machines.h.
#include <cmath>
#include <numbers>

#include "Blur.h"
#include "Hazard.h"
#include "Machines.h"
#include "Paint.h"
#include "VehicleParts.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kLeft = kSawCentreX - kSawStraight;  // where the straight ends, in the wall

// The stadium at `radius` around the half circle's centre, closed by a flat left end.
void StadiumPath(cairo_t* cr, double radius) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kLeft, kSawCentreY - radius);
    cairo_line_to(cr, kSawCentreX, kSawCentreY - radius);
    cairo_arc(cr, kSawCentreX, kSawCentreY, radius, -kPi / 2, kPi / 2);
    cairo_line_to(cr, kLeft, kSawCentreY + radius);
    cairo_close_path(cr);
}

// The track alone: top straight, half circle, bottom straight, open at the left.
void TrackPath(cairo_t* cr, double radius) {
    cairo_new_path(cr);
    cairo_move_to(cr, kLeft, kSawCentreY - radius);
    cairo_line_to(cr, kSawCentreX, kSawCentreY - radius);
    cairo_arc(cr, kSawCentreX, kSawCentreY, radius, -kPi / 2, kPi / 2);
    cairo_line_to(cr, kLeft, kSawCentreY + radius);
}

// The tooth's outline: a sharp blade with slightly hollow flanks on a small foot.
constexpr double kToothBase = 90, kToothTip = 14, kToothHalf = 30;
void ToothPath(cairo_t* cr, double cx) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - kToothHalf, kToothBase);
    cairo_curve_to(cr, cx - kToothHalf * 0.55, kToothBase - 30, cx - 6, kToothTip + 26, cx,
                   kToothTip);
    cairo_curve_to(cr, cx + 6, kToothTip + 26, cx + kToothHalf * 0.55, kToothBase - 30,
                   cx + kToothHalf, kToothBase);
    cairo_close_path(cr);
}

}  // namespace

void DrawSawBack(cairo_t* cr, double w, double h) {
    vehicle::FitDesign(cr, w, h, kSawWidth, kSawHeight);
    const Colour deep = palette::kInk;
    const Colour plate = palette::kLimo.dark.Mix(palette::kSteel.outline, 0.5);
    StadiumPath(cr, kSawRadius - 2);
    SetColour(cr, deep);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    FillWith(cr, VerticalGradient(kSawCentreY - kSawRadius, kSawCentreY + kSawRadius,
                                  {{0, plate.Mix(palette::kSteel.dark, 0.45)},
                                   {0.5, plate},
                                   {1, plate.Mix(deep, 0.5)}}));
    // An inset plate with bolts around it, so the dark back still reads as steel.
    StadiumPath(cr, kSawRadius - 22);
    SetColour(cr, palette::kSteel.dark.WithAlpha(0.35));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double x = kLeft + 40; x < kSawCentreX; x += 60) {
        BoltHead(cr, x, kSawCentreY - kSawRadius + 12, 4);
        BoltHead(cr, x, kSawCentreY + kSawRadius - 12, 4);
    }
    for (int i = 1; i < 6; ++i) {
        const double a = -kPi / 2 + kPi * i / 6;
        BoltHead(cr, kSawCentreX + (kSawRadius - 12) * std::cos(a),
                 kSawCentreY + (kSawRadius - 12) * std::sin(a), 4);
    }
    // The drive hub at the half circle's centre: a cog with a dark axle.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    GearPath(cr, kSawCentreX, kSawCentreY, 38, 31, 11, 10);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    FillWith(cr, VerticalGradient(kSawCentreY - 38, kSawCentreY + 38,
                                  {{0, palette::kSteel.light}, {1, palette::kSteel.dark}}));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Subtle warning chevrons along the straight, pointing at the bite.
    cairo_save(cr);
    cairo_rectangle(cr, kLeft + 20, kSawCentreY - 14, 260, 28);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (double x = kLeft + 20; x < kLeft + 290; x += 36) {
        cairo_move_to(cr, x, kSawCentreY - 14);
        cairo_line_to(cr, x + 14, kSawCentreY);
        cairo_line_to(cr, x, kSawCentreY + 14);
        cairo_line_to(cr, x + 10, kSawCentreY + 14);
        cairo_line_to(cr, x + 24, kSawCentreY);
        cairo_line_to(cr, x + 10, kSawCentreY - 14);
        cairo_close_path(cr);
    }
    SetColour(cr, palette::kHazardYellow.WithAlpha(0.35));
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawSawTrack(cairo_t* cr, double w, double h) {
    vehicle::FitDesign(cr, w, h, kSawWidth, kSawHeight);
    const double r = kSawRadius - 6;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Outer plates of the chain: ink edge, dark band.
    TrackPath(cr, r);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 18);
    cairo_stroke_preserve(cr);
    SetColour(cr, palette::kSteel.dark);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    // Links: light plates with gaps, then a roller pin in every gap.
    const double links[] = {12, 5};
    cairo_set_dash(cr, links, 2, 0);
    SetColour(cr, palette::kSteel.light);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    const double pins[] = {0, 17};
    cairo_set_dash(cr, pins, 2, -14.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // A thin gloss along the outer edge.
    TrackPath(cr, r + 4);
    SetColour(cr, palette::kWhite.WithAlpha(0.3));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void DrawSawTooth(cairo_t* cr, double w, double h) {
    vehicle::FitDesign(cr, w, h, kSawToothSize, kSawToothSize);
    const double cx = kSawToothSize / 2.0;
    // The foot that clamps onto the chain, under the blade.
    RoundedRectPath(cr, cx - 20, kToothBase - 6, 40, 12, 4);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    // Blade: a thick ink outline (the game shows it at a fifth of this size), then a bevel:
    // the left flank catches the light, the right one falls into shade.
    ToothPath(cr, cx);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    FillWith(cr, HorizontalGradient(cx - kToothHalf, cx + kToothHalf,
                                    {{0, palette::kWhite},
                                     {0.49, palette::kSteel.light},
                                     {0.51, palette::kSteel.base},
                                     {1, palette::kSteel.dark}}));
    cairo_new_path(cr);
    cairo_move_to(cr, cx, kToothTip + 4);
    cairo_line_to(cr, cx, kToothBase - 4);
    SetColour(cr, palette::kInk.WithAlpha(0.35));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A red safety band across the root.
    cairo_save(cr);
    ToothPath(cr, cx);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, kToothBase - 14, kSawToothSize, 9);
    SetColour(cr, palette::kRed.base);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawSawToothGlow(cairo_t* cr, double w, double h) {
    vehicle::FitDesign(cr, w, h, kSawToothSize, kSawToothSize);
    const double cx = kSawToothSize / 2.0;
    // A halo around the blade and a bright edge; the blade's middle stays half clear.
    PaintBlurred(cr, 7, [cx](cairo_t* g) {
        ToothPath(g, cx);
        SetColour(g, palette::kWhite);
        cairo_set_line_width(g, 10);
        cairo_stroke(g);
    });
    cairo_save(cr);
    ToothPath(cr, cx);
    cairo_clip_preserve(cr);
    SetColour(cr, palette::kWhite.WithAlpha(0.35));
    cairo_fill_preserve(cr);
    SetColour(cr, palette::kWhite.WithAlpha(0.9));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_restore(cr);
    FadeOutEdges(cr, 2.5, 6);
}

}  // namespace artgen
