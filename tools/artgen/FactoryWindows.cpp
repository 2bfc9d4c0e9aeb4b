// Tall arched windows in the outer wall panels. Through them the sky runs from a bright
// day at the bottom of the shaft through a sunset to a starry night under the roof, and the
// roof's glazing shows the night sky with the moon.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "FactoryScene.h"
#include "Paint.h"

namespace artgen::factory {

namespace {

// The angles below are in radians, as cairo takes them. Its y axis points down, so an arc from kPi
// to 2 * kPi runs over the top.
constexpr double kPi = std::numbers::pi;
constexpr double kWindowW = 80, kWindowH = 230, kFrame = 7;
constexpr double kWindowXs[] = {194, 426};
// World y of each window row's bottom edge.
constexpr double kRows[] = {9, 17.5, 26, 34.5, 43, 51.5, 60};
// WindowSky steps the crossbars up from the sill by this much. In a 230-high window they land at
// 56, 112 and 168; the next, at 224, is past the loop's limit of 200 and stays out of the arch.
constexpr double kMullionStep = 56;

double Hash(int a, int b) {
    // Unsigned arithmetic wraps by definition, so equal arguments give the same value on every
    // run. The low 16 bits over 65535 give a result from 0 to 1, both ends included.
    std::uint32_t h =
        static_cast<std::uint32_t>(a) * 2246822519u + static_cast<std::uint32_t>(b) * 3266489917u;
    h = (h ^ (h >> 15)) * 668265263u;
    return static_cast<double>((h ^ (h >> 13)) & 0xFFFF) / 65535.0;
}

// The arched outline of a window whose bottom-left corner is (x, bottom).
void ArchPath(cairo_t* cr, double x, double bottom, double w, double h, double inset) {
    // The arc's centre ignores the inset while its radius shrinks by it, so nested outlines stay
    // parallel. An 80 by 230 window has its centre 190 above the bottom, with radius 40 at inset 0
    // and 33 at inset 7.
    const double r = w / 2 - inset;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x + inset, bottom - inset);
    cairo_line_to(cr, x + inset, bottom - h + w / 2);
    cairo_arc(cr, x + w / 2, bottom - h + w / 2, r, kPi, 2 * kPi);
    cairo_line_to(cr, x + w - inset, bottom - inset);
    cairo_close_path(cr);
}

// The sky seen at a picture height, the same for every window at that height.
cairo_pattern_t* Sky() {
    // The gradient is tied to the picture, not to a window, so each window filled with it shows
    // its own slice of one sky. at(77) is 0 and at(-5) is 1, hence the stops go from high to low
    // world y.
    const double top = PictureY(77), bottom = PictureY(-5), span = bottom - top;
    const auto at = [&](double worldY) { return (PictureY(worldY) - top) / span; };
    return VerticalGradient(top, bottom,
                            {{at(77), Colour::Hex(0x10143A)},
                             {at(66), Colour::Hex(0x23265E)},
                             {at(60), Colour::Hex(0x4A3A7E)},
                             {at(54), Colour::Hex(0xB65E82)},
                             {at(48), Colour::Hex(0xFF8A5C)},
                             {at(42), Colour::Hex(0xFFB870)},
                             {at(37), Colour::Hex(0xFFE0A0)},
                             {at(31), Colour::Hex(0xB9E4F0)},
                             {at(20), Colour::Hex(0x8ED6FA)},
                             {at(-5), Colour::Hex(0xC4F0FF)}});
}

// Clouds, the setting sun or stars and the moon, depending on the hour at that height.
void Weather(cairo_t* cr, double x, double bottom, double worldY, int seed) {
    // WindowSky passes row + 1.15, so rows 9, 17.5 and 26 get white clouds, 34.5 the fainter
    // tinted ones, 43 the sunset, and 51.5 and 60 the stars. Shapes can run past the window, so
    // the caller must have clipped to the panes.
    if (worldY < 40) {
        const double alpha = worldY < 30 ? 0.85 : 0.55;
        const Colour cloud =
            worldY < 30 ? palette::kWhite : palette::kSkyHorizon.Mix(palette::kWhite, 0.5);
        for (int i = 0; i < 2; ++i) {
            const double cx = x + kWindowW * (0.2 + 0.6 * Hash(seed, i));
            const double cy = bottom - kWindowH * (0.25 + 0.5 * Hash(seed, i + 5));
            const double s = 16 + 10 * Hash(seed, i + 9);
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, s * 0.6, 0, 2 * kPi);
            // Without a new sub-path cairo would join the end of one puff to the start of the next
            // with a straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + s * 0.7, cy + s * 0.15, s * 0.45, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx - s * 0.7, cy + s * 0.2, s * 0.4, 0, 2 * kPi);
            RoundedRectPath(cr, cx - s * 1.1, cy + s * 0.1, s * 2.2, s * 0.5, s * 0.25);
            // All four shapes go into a single fill, because separate translucent fills would show
            // denser patches where they overlap.
            SetColour(cr, cloud.WithAlpha(alpha));
            cairo_fill(cr);
        }
    } else if (worldY < 50) {
        // The row at 43 has seeds 9 and 10, and only 10 leaves 1, so the sun stands in the
        // right-hand window alone.
        if (seed % 3 == 1) {
            const double cx = x + kWindowW * 0.55, cy = bottom - kWindowH * 0.35;
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, 60, 0, 2 * kPi);
            FillWith(cr, RadialGradient(
                             cx, cy, 18, 60,
                             {{0, palette::kSun.WithAlpha(0.7)}, {1, palette::kSun.WithAlpha(0)}}));
            cairo_arc(cr, cx, cy, 20, 0, 2 * kPi);
            SetColour(cr, palette::kSun);
            cairo_fill(cr);
        }
    } else {
        // Row 51.5 gives 2.65 / 14 = 0.19, raised to 0.2; row 60 gives 11.15 / 14 = 0.80. A star
        // is dropped when its hash exceeds this, so the sky fills up with height.
        const double density = std::clamp((worldY - 50) / 14, 0.2, 1.0);
        for (int i = 0; i < 26; ++i) {
            if (Hash(seed, i + 40) > density) continue;
            // The offsets 0, 40, 100, 200 and 300 lie further apart than the 26 stars, so place,
            // presence, size and brightness never share a hash value.
            const double sx = x + kWindowW * Hash(seed, i),
                         sy = bottom - kWindowH * Hash(seed, i + 100);
            const double r = 0.8 + 1.2 * Hash(seed, i + 200);
            cairo_new_path(cr);
            cairo_arc(cr, sx, sy, r, 0, 2 * kPi);
            SetColour(cr, palette::kWhite.WithAlpha(0.6 + 0.4 * Hash(seed, i + 300)));
            cairo_fill(cr);
        }
        if (seed % 4 == 0)
            Sparkle(cr, x + kWindowW * 0.7, bottom - kWindowH * 0.7, 6, palette::kWhite);
    }
}

void Moon(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 2.6, 0, 2 * kPi);
    FillWith(cr,
             RadialGradient(cx, cy, r, r * 2.6,
                            {{0, palette::kSun.WithAlpha(0.3)}, {1, palette::kSun.WithAlpha(0)}}));
    // A crescent: the disc, less a disc shifted towards the upper right.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_clip(cr);
    // The shifted disc reaches beyond the moon, and even-odd would paint that part as well; the
    // clip to radius r cuts it off. The outer circle is 1 larger so that the clip alone shapes the
    // rim.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, cx, cy, r + 1, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + r * 0.45, cy - r * 0.25, r * 0.85, 0, 2 * kPi);
    SetColour(cr, palette::kSun);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

// Each beam starts where the window's arch begins, slants to the right and widens from 68 to 150.
// Its gradient reaches zero at the foot, so no lower edge shows. The band test reaches 20 past
// that foot.
void Sunbeams(cairo_t* cr, const Band& band) {
    for (double row : kRows) {
        if (row > 46) continue;  // no sun after dusk
        const double bottom = PictureY(row);
        if (!band.Touches(bottom - kWindowH, bottom + 420)) continue;
        // Evening light is warmer and lower.
        const Colour light = row < 30 ? palette::kWhite : palette::kSkyHorizon;
        const double alpha = row < 30 ? 0.1 : 0.12;
        for (double x : kWindowXs) {
            cairo_new_path(cr);
            cairo_move_to(cr, x + 6, bottom - kWindowH + 40);
            cairo_line_to(cr, x + kWindowW - 6, bottom - kWindowH + 40);
            cairo_line_to(cr, x + kWindowW + 150, bottom + 400);
            cairo_line_to(cr, x + 80, bottom + 400);
            cairo_close_path(cr);
            FillWith(cr, VerticalGradient(bottom - kWindowH, bottom + 400,
                                          {{0, light.WithAlpha(alpha)}, {1, light.WithAlpha(0)}}));
        }
    }
}

// Works from the back forwards, each smaller shape leaving a rim of the one before. The last fill
// covers the whole opening, so on a shared surface the panes of WindowSky have to be painted
// afterwards.
void WindowFrames(cairo_t* cr, const Band& band) {
    for (double row : kRows) {
        const double bottom = PictureY(row);
        if (!band.Touches(bottom - kWindowH - 20, bottom + 24)) continue;
        for (double x : kWindowXs) {
            // A sill below, then the dark frame the panes sit in.
            RoundedRectPath(cr, x - 8, bottom - 2, kWindowW + 16, 12, 3);
            SetColour(cr, palette::kInk);
            cairo_fill(cr);
            RoundedRectPath(cr, x - 6, bottom, kWindowW + 12, 7, 2);
            SetColour(cr, palette::kSteel.base);
            cairo_fill(cr);
            // Growing the width and height by 6 and lowering the bottom by 3 keeps the arch's
            // centre where it was, so the ink line is an even 3 wide round the curve too.
            ArchPath(cr, x - 3, bottom + 3, kWindowW + 6, kWindowH + 6, 0);
            SetColour(cr, palette::kInk);
            cairo_fill(cr);
            ArchPath(cr, x, bottom, kWindowW, kWindowH, 0);
            SetColour(cr, Colour::Hex(0x3B465E));
            cairo_fill(cr);
        }
    }
}

void WindowSky(cairo_t* cr, const Band& band) {
    int seed = 0;
    for (double row : kRows) {
        const double bottom = PictureY(row);
        for (double x : kWindowXs) {
            // Counted before the band test, so a window keeps its seed, and with it its clouds and
            // stars, whichever other windows are skipped.
            ++seed;
            if (!band.Touches(bottom - kWindowH, bottom)) continue;
            cairo_save(cr);
            // Panes: the window's inside minus one upright and the glazing bars.
            ArchPath(cr, x, bottom, kWindowW, kWindowH, kFrame);
            cairo_clip(cr);
            cairo_rectangle(cr, x, bottom - kWindowH, kWindowW, kWindowH);
            FillWith(cr, Sky());
            Weather(cr, x, bottom, row + kWindowH / 200, seed);
            // Both values come straight from the arrays, so the exact comparison of doubles holds:
            // the moon hangs in the top row's left window only.
            if (row == kRows[std::size(kRows) - 1] && x == kWindowXs[0])
                Moon(cr, x + kWindowW * 0.45, bottom - kWindowH * 0.62, 15);
            // Old glass: a slight haze and one reflection across the panes.
            cairo_rectangle(cr, x, bottom - kWindowH, kWindowW, kWindowH);
            SetColour(cr, Colour::Hex(0x6C7C96).WithAlpha(0.12));
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, x + 10, bottom);
            cairo_line_to(cr, x + 34, bottom);
            cairo_line_to(cr, x + kWindowW + 10, bottom - kWindowH * 0.55);
            cairo_line_to(cr, x + kWindowW - 14, bottom - kWindowH * 0.55);
            cairo_close_path(cr);
            SetColour(cr, palette::kWhite.WithAlpha(0.1));
            cairo_fill(cr);
            // Glazing bars.
            const Colour bar = Colour::Hex(0x3B465E).Mix(palette::kInk, 0.3);
            cairo_rectangle(cr, x + kWindowW / 2 - 2.5, bottom - kWindowH, 5, kWindowH);
            for (double y = bottom - kMullionStep; y > bottom - kWindowH + 30; y -= kMullionStep)
                cairo_rectangle(cr, x, y - 2.5, kWindowW, 5);
            SetColour(cr, bar);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
    // The roof's glazing over the truss: the night sky with stars.
    const double roofBottom = PictureY(69.2);  // hidden under the truss's bottom chord
    if (band.Touches(0, roofBottom)) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, kWidth, roofBottom);
        cairo_clip(cr);
        // cairo_clip used up the path, so the rectangle is needed again for the fill.
        cairo_rectangle(cr, 0, 0, kWidth, roofBottom);
        FillWith(cr, Sky());
        for (int i = 0; i < 140; ++i) {
            // Seeds 996 to 999 are far from the windows' 1 to 14, so the roof's stars do not
            // repeat a window's pattern.
            const double sx = kWidth * Hash(999, i), sy = roofBottom * Hash(998, i);
            cairo_new_path(cr);
            cairo_arc(cr, sx, sy, 0.8 + 1.4 * Hash(997, i), 0, 2 * kPi);
            SetColour(cr, palette::kWhite.WithAlpha(0.5 + 0.5 * Hash(996, i)));
            cairo_fill(cr);
        }
        Sparkle(cr, 120, roofBottom * 0.35, 8, palette::kWhite);
        Sparkle(cr, 560, roofBottom * 0.6, 6, palette::kWhite);
        Moon(cr, 470, PictureY(74.3), 26);
        cairo_restore(cr);
    }
}

}  // namespace artgen::factory
