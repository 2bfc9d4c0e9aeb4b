// The services on the side walls: colour-coded pipes with flanges, valves and gauges, and
// the caged wall lamps with the warm light they throw.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "FactoryScene.h"
#include "Paint.h"

namespace artgen::factory {

namespace {

// Paints the wall services in picture coordinates, one band of rows at a time. Pipes fills each
// column over the band's full height and hangs flanges, Valve wheels and Gauge dials at places
// fixed in the whole picture, so neighbouring bands agree at their shared edge. LampFittings and
// LampGlow walk the same heights and take x from LampX, which puts each glow on its own bulb. The
// glow goes on after Dusk, whose multiply would otherwise darken it.
constexpr double kPi = std::numbers::pi;

// Flanges repeat every 200 px; the offsets keep their edges off the tile edges (every
// 1024 px), so each tile's top row still matches the next tile's bottom row.
struct Pipe {
    double x;  // centre
    double width;
    Colour colour;
    double flangeOffset;  // picture y of the first flange
};

constexpr Pipe kPipes[] = {
    {96, 14, Colour::Hex(0xF0B93A), 30},
    {124, 18, Colour::Hex(0x3D8FDB), 150},
    {576, 18, Colour::Hex(0xE0533F), 100},
    {604, 12, Colour::Hex(0x4DB86C), 180},
};
constexpr double kFlangeStep = 200;

// Lamps on the pillars, alternating sides, every four units from the press upwards.
constexpr double kFirstLampY = 7.5, kLampStep = 4.0, kLastLampY = 66;
// Even lamps hang at x = 180 and odd ones at 520, 4 px clear of the pillar. Callers derive dir
// from the same parity, so brackets point into the shaft.
double LampX(int i) {
    return i % 2 == 0 ? kBrickLeftEnd + kPillarWidth + 4 : kBrickRightStart - kPillarWidth - 4;
}

// Strokes the current path and keeps it for the caller's fill, which then hides the inner half of
// the line: a width of 3 shows as 1.5 px. The ink colour stays set, so pick a colour before
// filling.
void Ink(cairo_t* cr, double width) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

void Valve(cairo_t* cr, double x, double y) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 13, 0, 2 * kPi);
    // Without a new sub-path a line would join the two circles. The inner one runs backwards, so
    // the windings cancel there and the fill leaves a ring.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, x, y, 9, 0, -2 * kPi);
    Ink(cr, 3);
    SetColour(cr, palette::kRed.base);
    cairo_fill(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        const double a = kPi / 3 * i;
        cairo_move_to(cr, x - 10 * std::cos(a), y - 10 * std::sin(a));
        cairo_line_to(cr, x + 10 * std::cos(a), y + 10 * std::sin(a));
    }
    SetColour(cr, palette::kRed.dark);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, 3.5, 0, 2 * kPi);
    SetColour(cr, palette::kSteel.light);
    cairo_fill(cr);
}

void Gauge(cairo_t* cr, double x, double y) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 11, 0, 2 * kPi);
    Ink(cr, 3.5);
    SetColour(cr, palette::kWhite.Mix(palette::kSkyHorizon, 0.3));
    cairo_fill(cr);
    // Angles grow clockwise as y points down: the scale runs from lower left over the top to lower
    // right, with its gap at the bottom.
    cairo_arc(cr, x, y, 8, kPi * 0.75, kPi * 2.25);
    SetColour(cr, palette::kInk.WithAlpha(0.4));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 6, y - 4);
    SetColour(cr, palette::kRed.base);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace

void Pipes(cairo_t* cr, const Band& band) {
    for (const Pipe& p : kPipes) {
        const double x0 = p.x - p.width / 2;
        cairo_rectangle(cr, x0, band.top, p.width, band.bottom - band.top);
        SetColour(cr, palette::kInk);
        cairo_fill(cr);
        cairo_rectangle(cr, x0 + 2, band.top, p.width - 4, band.bottom - band.top);
        FillWith(cr, HorizontalGradient(x0, x0 + p.width,
                                        {{0, p.colour.Mix(palette::kWhite, 0.25)},
                                         {0.3, p.colour.Mix(palette::kWhite, 0.45)},
                                         {0.6, p.colour},
                                         {1, p.colour.Mix(palette::kInk, 0.45)}}));
        // Start at the last flange at or above the band's top, since its fittings may hang into
        // the band. With top 1024 and offset 180 that is y = 980, whose valve at 1016 reaches past
        // 1024.
        const double first =
            std::floor((band.top - p.flangeOffset) / kFlangeStep) * kFlangeStep + p.flangeOffset;
        for (double y = first; y < band.bottom + kFlangeStep; y += kFlangeStep) {
            RoundedRectPath(cr, x0 - 4, y, p.width + 8, 10, 2);
            Ink(cr, 2.5);
            FillWith(cr, HorizontalGradient(x0 - 4, x0 + p.width + 4,
                                            {{0, p.colour.Mix(palette::kWhite, 0.3)},
                                             {1, p.colour.Mix(palette::kInk, 0.5)}}));
            // Numbered from the picture's y, not by a loop count, so a flange gets the same
            // fittings in whichever band draws it: y = 980 gives n = 5 and a valve.
            const int n = static_cast<int>(std::lround(y / kFlangeStep));
            // Every fourth flange carries a valve wheel, every fifth a gauge.
            if (n % 4 == 1) Valve(cr, p.x, y + 36);
            if (n % 5 == 2) Gauge(cr, p.x + p.width / 2 + 10, y + 60);
        }
    }
}

void LampFittings(cairo_t* cr, const Band& band) {
    int i = 0;
    // The count rises in the loop header, so a lamp skipped by the band test still uses up its
    // number and the sides keep alternating.
    for (double wy = kFirstLampY; wy <= kLastLampY; wy += kLampStep, ++i) {
        const double y = PictureY(wy), x = LampX(i), dir = i % 2 == 0 ? 1.0 : -1.0;
        if (!band.Touches(y - 40, y + 40)) continue;
        // A bracket from the pillar, an enamel shade and the bulb under it.
        cairo_new_path(cr);
        cairo_move_to(cr, x - dir * 6, y - 24);
        cairo_line_to(cr, x + dir * 22, y - 24);
        cairo_line_to(cr, x + dir * 22, y - 14);
        Ink(cr, 6);
        SetColour(cr, palette::kSteel.dark);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        const double cx = x + dir * 22;
        cairo_new_path(cr);
        cairo_arc(cr, cx, y, 6, 0, 2 * kPi);
        SetColour(cr, palette::kHeadlight);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 5, y - 14);
        cairo_line_to(cr, cx + 5, y - 14);
        cairo_line_to(cr, cx + 15, y - 2);
        cairo_line_to(cr, cx - 15, y - 2);
        cairo_close_path(cr);
        Ink(cr, 3);
        FillWith(cr, VerticalGradient(y - 14, y - 2,
                                      {{0, palette::kForest.light}, {1, palette::kForest.dark}}));
    }
}

void LampGlow(cairo_t* cr, const Band& band) {
    int i = 0;
    for (double wy = kFirstLampY; wy <= kLastLampY; wy += kLampStep, ++i) {
        const double y = PictureY(wy), dir = i % 2 == 0 ? 1.0 : -1.0;
        const double cx = LampX(i) + dir * 22;
        // Wider than the test in LampFittings because the light reaches further: the lowest lamp,
        // at y = 6942, throws its cone to 7182, across the tile edge at 7168.
        if (!band.Touches(y - 160, y + 260)) continue;
        // Lamps glow brighter the darker it gets towards the roof.
        const double night = std::clamp((wy - 10) / 50, 0.0, 1.0);
        const Colour warm = Colour::Hex(0xFFD98A);
        cairo_new_path(cr);
        cairo_arc(cr, cx, y + 2, 150, 0, 2 * kPi);
        FillWith(cr, RadialGradient(cx, y + 2, 0, 150,
                                    {{0, warm.WithAlpha(0.35 + 0.3 * night)},
                                     {0.25, warm.WithAlpha(0.12 + 0.12 * night)},
                                     {1, warm.WithAlpha(0)}}));
        // A soft cone of light below the shade.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 14, y - 2);
        cairo_line_to(cr, cx + 14, y - 2);
        cairo_line_to(cr, cx + 90, y + 240);
        cairo_line_to(cr, cx - 90, y + 240);
        cairo_close_path(cr);
        FillWith(
            cr, VerticalGradient(
                    y, y + 240, {{0, warm.WithAlpha(0.1 + 0.12 * night)}, {1, warm.WithAlpha(0)}}));
        // Repaint the bulb over the glow, including the top part that the shade covered.
        cairo_new_path(cr);
        cairo_arc(cr, cx, y, 6, 0, 2 * kPi);
        SetColour(cr, palette::kWhite.Mix(warm, 0.4));
        cairo_fill(cr);
    }
}

}  // namespace artgen::factory
