// The loading screen's backdrop: a warm evening sky over a factory yard, layered flat
// silhouettes (far town, factory with chimneys, a tower crane holding a crushed car) and
// piles of crushed cars in front.
#include <array>
#include <cmath>
#include <numbers>

#include "LoadingScreen.h"
#include "Paint.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

void Sky(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    // The colours run out at 72% of the height, so the horizon tone is reached well above the
    // bottom edge, near where the town and yard stand.
    FillWith(cr,
             VerticalGradient(
                 0, h * 0.72,
                 {{0, palette::kSkyTop}, {0.55, palette::kSkyMiddle}, {1, palette::kSkyHorizon}}));
}

void Sun(cairo_t* cr, double cx, double cy, double r) {
    // The halo's gradient starts at the disc's rim, not its centre, and fades to nothing at 3.2
    // radii: for a radius of 140 it ends at 448. The solid disc is painted afterwards and covers
    // the middle.
    cairo_arc(cr, cx, cy, r * 3.2, 0, 2 * kPi);
    FillWith(cr,
             RadialGradient(cx, cy, r, r * 3.2,
                            {{0, palette::kSun.WithAlpha(0.55)}, {1, palette::kSun.WithAlpha(0)}}));
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColour(cr, palette::kSun);
    cairo_fill(cr);
}

// A puffy cloud of overlapping circles on a flat base.
void Cloud(cairo_t* cr, double x, double y, double s, double alpha) {
    // Each row is an x offset, a y offset and a radius, in units of the cloud's size s.
    constexpr std::array<std::array<double, 3>, 5> kPuffs{{
        {0.0, 0.0, 0.42},
        {0.45, -0.22, 0.55},
        {0.95, -0.05, 0.45},
        {1.3, 0.08, 0.32},
        {-0.35, 0.1, 0.3},
    }};
    cairo_new_path(cr);
    for (const auto& p : kPuffs) {
        // Without a new sub-path, cairo would join each circle to the end of the last one with a
        // straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + p[0] * s, y + p[1] * s, p[2] * s, 0, 2 * kPi);
    }
    RoundedRectPath(cr, x - 0.62 * s, y, 2.15 * s, 0.4 * s, 0.2 * s);
    // The puffs and base are filled as one path, so overlaps count once and the translucent cloud
    // has no darker or brighter lenses. The tallest puff reaches 0.77 s above y, just inside the
    // gradient's start at 0.8 s.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillWith(cr, VerticalGradient(
                     y - 0.8 * s, y + 0.4 * s,
                     {{0, palette::kWhite.WithAlpha(alpha)},
                      {1, palette::kSkyMiddle.Mix(palette::kWhite, 0.5).WithAlpha(alpha)}}));
}

// Distant town: blocks and thin chimneys of varying heights along the horizon.
void FarSkyline(cairo_t* cr, double w, double base) {
    // Width and height of each block; the list repeats when the canvas is wider than its sum.
    constexpr std::array<std::array<double, 2>, 14> kBlocks{{
        {90, 120},
        {70, 180},
        {110, 90},
        {60, 150},
        {100, 210},
        {80, 110},
        {120, 160},
        {70, 240},
        {90, 130},
        {110, 190},
        {60, 100},
        {100, 170},
        {80, 140},
        {120, 200},
    }};
    SetColour(cr, palette::kFarSilhouette);
    double x = -20;
    // Only x ends this loop, so every width in the table must stay positive.
    for (std::size_t i = 0; x < w; ++i) {
        const auto& b = kBlocks[i % kBlocks.size()];
        // Each block is drawn 6 short of its step, leaving a gap to the next. It also runs 400
        // below its base, so no sky shows under the town before the ground covers it.
        cairo_rectangle(cr, x, base - b[1], b[0] - 6, b[1] + 400);
        // The second block and every third after it get a chimney, rising 90 above the roof and
        // sinking 10 into it so the two join.
        if (i % 3 == 1) cairo_rectangle(cr, x + b[0] * 0.3, base - b[1] - 90, 16, 100);
        x += b[0];
    }
    cairo_fill(cr);
}

void Smoke(cairo_t* cr, double x, double y, double s) {
    constexpr std::array<std::array<double, 3>, 5> kPuffs{{
        {0, 0, 0.5},
        {0.5, -0.9, 0.7},
        {1.3, -1.7, 0.85},
        {2.3, -2.3, 0.95},
        {3.5, -2.8, 1.0},
    }};
    // Puffs are filled one by one so each has its own opacity, falling from 0.75 to 0.27 as the
    // trail grows and drifts up to the right. A sixth puff would still be visible at 0.15, but an
    // eighth would go below zero.
    for (std::size_t i = 0; i < kPuffs.size(); ++i) {
        const auto& p = kPuffs[i];
        cairo_arc(cr, x + p[0] * s, y + p[1] * s, p[2] * s, 0, 2 * kPi);
        SetColour(cr, palette::kWhite.Mix(palette::kSkyMiddle, 0.3).WithAlpha(0.75 - 0.12 * i));
        cairo_fill(cr);
    }
}

void Chimney(cairo_t* cr, double x, double top, double base, double width) {
    const Colour body = palette::kMidSilhouette;
    // The shaft tapers from the full width at the foot to 0.76 of it at the top.
    cairo_move_to(cr, x - width * 0.5, base);
    cairo_line_to(cr, x - width * 0.38, top);
    cairo_line_to(cr, x + width * 0.38, top);
    cairo_line_to(cr, x + width * 0.5, base);
    cairo_close_path(cr);
    SetColour(cr, body);
    cairo_fill(cr);
    // A cap and two painted rings, a shade lighter.
    RoundedRectPath(cr, x - width * 0.48, top - 14, width * 0.96, 22, 6);
    SetColour(cr, body.Mix(palette::kNearSilhouette, 0.35));
    cairo_fill(cr);
    // The rings sit 18% and 30% of the way down: for a top at 960 and a base at 1560 they start at
    // 1068 and 1140. Their width of 0.84 is slightly more than the shaft has at either height, so
    // they wrap it fully.
    for (double f : {0.18, 0.3}) {
        const double y = top + (base - top) * f;
        cairo_rectangle(cr, x - width * 0.42, y, width * 0.84, 16);
    }
    SetColour(cr, body.Mix(palette::kSkyHorizon, 0.25));
    cairo_fill(cr);
}

void Factory(cairo_t* cr, double base) {
    const Colour body = palette::kMidSilhouette;
    // Smoke goes first, so the chimney caps cover the foot of each trail. Its coordinates are
    // fixed and must move together with the chimneys below.
    Smoke(cr, 205, 930, 44);
    Smoke(cr, 345, 1010, 36);
    Chimney(cr, 200, 960, base, 74);
    Chimney(cr, 340, 1040, base, 60);
    // Main hall with a sawtooth roof.
    cairo_new_path(cr);
    cairo_move_to(cr, 40, base);
    cairo_line_to(cr, 40, 1290);
    // Each tooth is 120 wide: a slope over 80, a flat top over 40, then a vertical drop. The fifth
    // ends at x 640, exactly where the right wall goes down.
    for (int i = 0; i < 5; ++i) {
        const double x = 40 + i * 120;
        cairo_line_to(cr, x + 80, 1210);
        cairo_line_to(cr, x + 120, 1210);
        cairo_line_to(cr, x + 120, 1290);
    }
    cairo_line_to(cr, 640, base);
    cairo_close_path(cr);
    SetColour(cr, body);
    cairo_fill(cr);
    // Skylights in the roof teeth and a row of lit windows.
    for (int i = 0; i < 5; ++i) {
        const double x = 40 + i * 120;
        // The triangle stays under the flat part of its tooth, between x + 80 and x + 120, so it
        // never pokes out of the roof.
        cairo_move_to(cr, x + 84, 1222);
        cairo_line_to(cr, x + 112, 1222);
        cairo_line_to(cr, x + 112, 1282);
        cairo_close_path(cr);
    }
    SetColour(cr, palette::kSkyHorizon.WithAlpha(0.8));
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        RoundedRectPath(cr, 70 + i * 70, 1340, 40, 56, 8);
    }
    SetColour(cr, palette::kHazardYellow.Mix(palette::kSkyHorizon, 0.3).WithAlpha(0.9));
    cairo_fill(cr);
    // Big door with hazard stripes.
    RoundedRectPath(cr, 250, 1430, 190, base - 1430 + 10, 10);
    SetColour(cr, palette::kNearSilhouette);
    cairo_fill(cr);
    // Water tank on legs beside the hall.
    SetColour(cr, body);
    cairo_rectangle(cr, 655, 1230, 12, base - 1230);
    cairo_rectangle(cr, 733, 1230, 12, base - 1230);
    cairo_fill(cr);
    // The tank spans 1140 to 1240 and so overlaps the tops of the legs, which start at 1230.
    RoundedRectPath(cr, 640, 1140, 120, 100, 24);
    cairo_fill(cr);
    cairo_move_to(cr, 632, 1146);
    cairo_line_to(cr, 700, 1098);
    cairo_line_to(cr, 768, 1146);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A crushed car cube: a dented block in the car's colour with a flattened window strip,
// creases, a wheel pressed into the side and a headlight.
void CarCube(cairo_t* cr, double x, double y, double w, double h, const Ramp& ramp, double tilt) {
    // The outline of a squashed block, as fractions of its box: dents on top and bottom.
    constexpr std::array<std::array<double, 2>, 10> kShape{{
        {0.02, 0.05},
        {0.40, 0.0},
        {0.55, 0.09},
        {0.98, 0.02},
        {1.0, 0.5},
        {0.97, 0.97},
        {0.62, 1.0},
        {0.36, 0.93},
        {0.03, 1.0},
        {0.0, 0.55},
    }};
    cairo_save(cr);
    // The origin moves to the middle of the box, so the tilt turns the cube in place instead of
    // swinging it round a corner.
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_rotate(cr, tilt);
    // The outline below is 10 wide and lies half outside the shape, so a margin of 5 keeps an
    // untilted cube within its box.
    const double m = 5, lx = -w / 2 + m, ly = -h / 2 + m, bw = w - 2 * m, bh = h - 2 * m;
    // The path is kept as a function because it is needed twice, for painting and for clipping,
    // and the fill in between uses it up.
    const auto shape = [&] {
        cairo_new_path(cr);
        for (std::size_t i = 0; i < kShape.size(); ++i) {
            const double px = lx + kShape[i][0] * bw, py = ly + kShape[i][1] * bh;
            if (i == 0) {
                cairo_move_to(cr, px, py);
            } else {
                cairo_line_to(cr, px, py);
            }
        }
        cairo_close_path(cr);
    };
    shape();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 10);
    SetColour(cr, palette::kInk);
    // The stroke comes before the fill, which then covers its inner half and leaves about 5 of
    // outline showing.
    cairo_stroke_preserve(cr);
    FillWith(cr, VerticalGradient(ly, ly + bh,
                                  {{0, ramp.base.Mix(palette::kSkyHorizon, 0.2)}, {1, ramp.dark}}));
    // This inner save limits only the clip: the details stay inside the dented outline, and the
    // matching restore lifts the clip while keeping the tilt for the parts that follow.
    cairo_save(cr);
    shape();
    cairo_clip(cr);
    // Flattened window strip, bumper and creases.
    RoundedRectPath(cr, lx + bw * 0.14, ly + bh * 0.24, bw * 0.52, bh * 0.15, 5);
    SetColour(cr, Colour::Hex(0x9FD8F0).Mix(palette::kSkyHorizon, 0.3));
    cairo_fill(cr);
    cairo_rectangle(cr, lx, ly + bh * 0.84, bw, bh * 0.1);
    SetColour(cr, palette::kSteel.base.Mix(palette::kInk, 0.2));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, lx + 6, ly + bh * 0.56);
    cairo_line_to(cr, lx + bw * 0.35, ly + bh * 0.48);
    cairo_line_to(cr, lx + bw * 0.6, ly + bh * 0.62);
    cairo_line_to(cr, lx + bw - 6, ly + bh * 0.52);
    cairo_move_to(cr, lx + bw * 0.42, ly + bh * 0.08);
    cairo_line_to(cr, lx + bw * 0.5, ly + bh * 0.3);
    SetColour(cr, palette::kInk.WithAlpha(0.5));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Light catching the top edge.
    cairo_rectangle(cr, lx, ly, bw, bh * 0.14);
    SetColour(cr, palette::kWhite.WithAlpha(0.25));
    cairo_fill(cr);
    cairo_restore(cr);
    // Headlight and a wheel pressed into the side.
    cairo_arc(cr, lx + bw * 0.1, ly + bh * 0.68, bh * 0.08, 0, 2 * kPi);
    SetColour(cr, palette::kInk);
    cairo_fill_preserve(cr);
    cairo_arc(cr, lx + bw * 0.1, ly + bh * 0.68, bh * 0.05, 0, 2 * kPi);
    SetColour(cr, palette::kSun);
    cairo_fill(cr);
    cairo_arc(cr, lx + bw * 0.8, ly + bh * 0.32, bh * 0.15, 0, 2 * kPi);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
    cairo_arc(cr, lx + bw * 0.8, ly + bh * 0.32, bh * 0.065, 0, 2 * kPi);
    SetColour(cr, palette::kSteel.base);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Crane(cairo_t* cr, double mastX, double top, double base) {
    const Colour steel = palette::kNearSilhouette;
    SetColour(cr, steel);
    cairo_set_line_width(cr, 6);
    // Lattice mast: two rails with cross-bracing.
    const double half = 26;
    // The rails are 10 wide and lie 20 to 30 from the mast's centre on either side, so the braces,
    // which end at 26, finish inside them.
    cairo_rectangle(cr, mastX - half - 4, top, 10, base - top);
    cairo_rectangle(cr, mastX + half - 6, top, 10, base - top);
    cairo_fill(cr);
    cairo_new_path(cr);
    // Each turn draws one crossed panel 60 high. For a top of 780 and a base of 1560 the last
    // starts at 1500 and ends exactly on the base; other heights may end a little above or below
    // it.
    for (double y = top; y < base - 40; y += 60) {
        cairo_move_to(cr, mastX - half, y);
        cairo_line_to(cr, mastX + half, y + 60);
        cairo_move_to(cr, mastX + half, y);
        cairo_line_to(cr, mastX - half, y + 60);
    }
    cairo_stroke(cr);
    // Jib reaching left over the yard, short counter-jib with its weight on the right.
    const double jibY = top - 10, jibLeft = 470, jibRight = 1100;
    cairo_rectangle(cr, jibLeft, jibY, jibRight - jibLeft, 12);
    // The lower chord stops at the mast, so only the long arm is a truss; the short arm to the
    // right is a single beam.
    cairo_rectangle(cr, jibLeft, jibY + 38, mastX - jibLeft, 8);
    cairo_fill(cr);
    cairo_new_path(cr);
    // Each step is one zigzag 44 wide between the two chords. With the mast at 880 the last starts
    // at 866 and ends at 910, level with the outer edge of the right rail.
    for (double x = jibLeft; x < mastX - 10; x += 44) {
        cairo_move_to(cr, x, jibY + 42);
        cairo_line_to(cr, x + 22, jibY + 6);
        cairo_line_to(cr, x + 44, jibY + 42);
    }
    cairo_stroke(cr);
    // Tower top and tie lines.
    cairo_move_to(cr, mastX - half, jibY);
    cairo_line_to(cr, mastX, jibY - 110);
    cairo_line_to(cr, mastX + half, jibY);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, mastX, jibY - 110);
    cairo_line_to(cr, jibLeft + 20, jibY);
    cairo_move_to(cr, mastX, jibY - 110);
    cairo_line_to(cr, jibRight - 20, jibY);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    RoundedRectPath(cr, 990, jibY + 10, 90, 70, 10);
    cairo_fill(cr);
    // Cab.
    RoundedRectPath(cr, mastX - 40, jibY + 46, 80, 56, 10);
    cairo_fill(cr);
    RoundedRectPath(cr, mastX - 30, jibY + 56, 36, 28, 6);
    SetColour(cr, palette::kSkyHorizon.WithAlpha(0.85));
    cairo_fill(cr);
    // Trolley, cable and hook with a crushed car hanging from it.
    const double hookX = 600, carTop = 1010;
    // The cab window left its own colour set, so the steel has to be chosen again.
    SetColour(cr, steel);
    cairo_rectangle(cr, hookX - 22, jibY + 12, 44, 18);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, hookX - 5, jibY + 30);
    // The twin cables stop at 50 above the car, inside the hook block drawn later from 66 to 44
    // above it, which hides their ends.
    cairo_line_to(cr, hookX - 5, carTop - 50);
    cairo_move_to(cr, hookX + 5, jibY + 30);
    cairo_line_to(cr, hookX + 5, carTop - 50);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, hookX, carTop - 52);
    // The slings spread 60 to each side, within the car, which is 150 wide and centred on the
    // hook.
    cairo_line_to(cr, hookX - 60, carTop + 4);
    cairo_move_to(cr, hookX, carTop - 52);
    cairo_line_to(cr, hookX + 60, carTop + 4);
    cairo_stroke(cr);
    RoundedRectPath(cr, hookX - 14, carTop - 66, 28, 22, 6);
    cairo_fill(cr);
    CarCube(cr, hookX - 75, carTop, 150, 100, palette::kBlue, 0.0);
}

void Ground(cairo_t* cr, double w, double h, double base) {
    // This opaque fill also hides whatever the earlier layers let hang below the base, such as the
    // town blocks and the factory door, so it must come after them.
    cairo_rectangle(cr, 0, base, w, h - base);
    FillWith(cr, VerticalGradient(base, h,
                                  {{0, palette::kGround.Mix(palette::kNearSilhouette, 0.4)},
                                   {0.3, palette::kGround},
                                   {1, palette::kGround.Mix(palette::kInk, 0.5)}}));
    // Floor slabs in perspective: seams running to a point on the horizon, and cross seams
    // that spread out towards the viewer.
    cairo_save(cr);
    // The seams meet at a point 260 above the base, which must not show. The clip keeps only the
    // part from 20 below the base, where the lane line ends.
    cairo_rectangle(cr, 0, base + 20, w, h - base - 20);
    cairo_clip(cr);
    cairo_new_path(cr);
    const double vx = w / 2, vy = base - 260;
    // Seventeen seams reach the bottom edge 260 apart, with the middle one vertical.
    for (int i = -8; i <= 8; ++i) {
        cairo_move_to(cr, vx, vy);
        cairo_line_to(cr, vx + i * 260, h);
    }
    // Multiplying the step makes the gaps widen towards the viewer: t takes 0.08, 0.128, 0.205,
    // 0.328, 0.524 and 0.839, and the next value passes 1.
    for (double t = 0.08; t < 1.0; t *= 1.6)
        cairo_rectangle(cr, 0, base + 20 + (h - base) * t, w, 3);
    SetColour(cr, palette::kWhite.WithAlpha(0.05));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    // A painted lane line along the front of the yard.
    cairo_rectangle(cr, 0, base + 6, w, 14);
    SetColour(cr, palette::kHazardYellow.WithAlpha(0.55));
    cairo_fill(cr);
}

// Within each pile the lower cubes are drawn first, so the ones stacked on them overlap their
// tops. The leftmost cube starts at -40 and is cut by the canvas edge. All x positions are fixed
// and do not follow the canvas width.
void ScrapPiles(cairo_t* cr, double base) {
    // Left pile.
    CarCube(cr, -40, base - 120, 190, 125, palette::kRed, 0.03);
    CarCube(cr, 140, base - 110, 170, 115, palette::kGreen, -0.04);
    CarCube(cr, 40, base - 230, 170, 112, palette::kGold, -0.06);
    // Right pile.
    CarCube(cr, 760, base - 118, 180, 122, palette::kOrange, -0.03);
    CarCube(cr, 925, base - 125, 190, 128, palette::kSteel, 0.02);
    CarCube(cr, 840, base - 235, 170, 112, palette::kRed, 0.07);
    CarCube(cr, 880, base - 340, 150, 100, palette::kGreen, -0.05);
}

}  // namespace

// Layers are painted from back to front, each covering the feet of the one behind, so the order of
// calls matters. Only the sky, town, haze and ground stretch with the canvas; the sun, clouds,
// factory, crane and piles have fixed places, and another canvas size would need them moved by
// hand.
void DrawLoadingBackground(cairo_t* cr, double w, double h) {
    const double base = 1560;
    Sky(cr, w, h);
    Sun(cr, 800, 1010, 140);
    Cloud(cr, 150, 330, 120, 0.75);
    Cloud(cr, 780, 520, 95, 0.65);
    Cloud(cr, 420, 760, 70, 0.5);
    FarSkyline(cr, w, 1330);
    // The far town fades into the haze at its foot.
    cairo_rectangle(cr, 0, 1150, w, 200);
    FillWith(cr, VerticalGradient(1150, 1350,
                                  {{0, palette::kSkyHorizon.WithAlpha(0)},
                                   {1, palette::kSkyHorizon.WithAlpha(0.45)}}));
    Factory(cr, base);
    Crane(cr, 880, 780, base);
    Ground(cr, w, h, base);
    // The piles stand 10 lower than the factory and crane, which puts them nearer the viewer: the
    // bottom cubes end at about 1575, over the painted lane line.
    ScrapPiles(cr, base + 10);
}

}  // namespace artgen
