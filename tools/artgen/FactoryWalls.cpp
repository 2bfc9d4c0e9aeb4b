// The shaft's walls: calm steel panels behind the falling vehicles, warm brick at the sides,
// riveted pillars between them, and the light of the hour over all of it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "FactoryScene.h"
#include "Hazard.h"
#include "Paint.h"

namespace artgen::factory {

namespace {

// Paints the shaft's walls for one band and then tints them. BackWall, Bricks and Pillars fill the
// band from top to bottom but count their rows, seams and rivets from the whole picture's top, so
// a pattern carries on unbroken into the next band. Variation comes from Hash over fixed indices,
// not from a random generator, for the same reason. Dusk multiplies what is already on the
// surface, so it has to run after the walls it should tint.
constexpr double kPi = std::numbers::pi;
constexpr double kBrickW = 40, kBrickH = 16;
// Rows start 7 px below the picture's top, so no mortar line lies on a tile's edge.
constexpr double kBrickOffset = 7;
// Seams fall at 128, 384 and so on, which keeps them 128 px away from the nearest tile edge, as
// 1024 is a multiple of 256.
constexpr double kPanelH = 256, kPanelOffset = 128;

// Integer hash for per-brick colour variation: the same brick always looks the same.
double Hash(int a, int b) {
    // Unsigned arithmetic lets the products wrap, where signed overflow would be undefined, and
    // takes the negative rows and columns met near the edges. The result runs from 0 to 1, both
    // included.
    std::uint32_t h =
        static_cast<std::uint32_t>(a) * 374761393u + static_cast<std::uint32_t>(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<double>((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

constexpr Colour kPanel = Colour::Hex(0x6A84A6);
constexpr Colour kBrick = Colour::Hex(0xB4654C);
constexpr Colour kMortar = Colour::Hex(0x6E4A4A);

}  // namespace

void BackWall(cairo_t* cr, const Band& band) {
    const double left = kBrickLeftEnd + kPillarWidth, right = kBrickRightStart - kPillarWidth;
    cairo_rectangle(cr, left, band.top, right - left, band.bottom - band.top);
    SetColour(cr, kPanel);
    cairo_fill(cr);
    // Three columns of panels, each a touch lighter at its top, seams and rivet rows.
    const double columnW = (right - left) / 3;
    // floor rounds down for negative values too, where a plain cast would round towards zero. Band
    // top 1024 gives 3 - 1 = 2, so the first panel starts at y = 640; the gradient spans the whole
    // panel, so its shading matches across bands.
    const int first = static_cast<int>(std::floor((band.top - kPanelOffset) / kPanelH)) - 1;
    for (int row = first; row * kPanelH + kPanelOffset < band.bottom + kPanelH; ++row) {
        const double y = row * kPanelH + kPanelOffset;
        for (int c = 0; c < 3; ++c) {
            const double x = left + c * columnW;
            cairo_rectangle(cr, x, y, columnW, kPanelH);
            FillWith(cr, VerticalGradient(y, y + kPanelH,
                                          {{0, kPanel.Mix(palette::kWhite, 0.1)},
                                           {0.5, kPanel},
                                           {1, kPanel.Mix(palette::kInk, 0.1)}}));
        }
        // The seam straddles two panels. Going down row by row, the panel above is already painted
        // and cannot cover the seam's upper half.
        cairo_rectangle(cr, left, y - 1.5, right - left, 3);
        SetColour(cr, palette::kInk.WithAlpha(0.28));
        cairo_fill(cr);
        for (double x = left + 12; x < right; x += 29) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y + 8, 2.2, 0, 2 * kPi);
            SetColour(cr, palette::kInk.WithAlpha(0.25));
            cairo_fill(cr);
            cairo_arc(cr, x, y + 7.4, 1.4, 0, 2 * kPi);
            SetColour(cr, palette::kWhite.WithAlpha(0.18));
            cairo_fill(cr);
        }
    }
    for (int c = 1; c < 3; ++c) {
        cairo_rectangle(cr, left + c * columnW - 1.5, band.top, 3, band.bottom - band.top);
        SetColour(cr, palette::kInk.WithAlpha(0.22));
        cairo_fill(cr);
    }
    // Faint grime streaks running down the panels.
    for (int i = 0; i < 14; ++i) {
        // Place, width and strength depend on i alone, so each streak runs straight through all
        // bands. The second argument differs to draw a separate value for each.
        const double x = left + 10 + Hash(i, 7) * (right - left - 20);
        const double width = 6 + Hash(i, 9) * 18;
        cairo_rectangle(cr, x, band.top, width, band.bottom - band.top);
        SetColour(cr, palette::kInk.WithAlpha(0.025 + 0.03 * Hash(i, 11)));
        cairo_fill(cr);
    }
}

void Bricks(cairo_t* cr, const Band& band) {
    const int first = static_cast<int>(std::floor((band.top - kBrickOffset) / kBrickH)) - 1;
    const int last = static_cast<int>(std::ceil((band.bottom - kBrickOffset) / kBrickH)) + 1;
    for (double side : {0.0, 1.0}) {
        const double x0 = side == 0 ? 0 : kBrickRightStart, x1 = side == 0 ? kBrickLeftEnd : kWidth;
        // Clips only shrink, so the restore is needed before the right wall: its clip inside the
        // left one would be empty.
        cairo_save(cr);
        cairo_rectangle(cr, x0, band.top, x1 - x0, band.bottom - band.top);
        cairo_clip(cr);
        SetColour(cr, kMortar);
        cairo_paint(cr);
        for (int row = first; row <= last; ++row) {
            const double y = kBrickOffset + row * kBrickH;
            // Odd rows move by half a brick, negative ones too, since their remainder is not 0.
            // Columns start at -1 so that the row shifted by 20 still has a brick over x = 0 to
            // 20.
            const double shift = (row % 2 == 0) ? 0 : kBrickW / 2;
            for (int col = -1; col * kBrickW + shift < x1 + kBrickW; ++col) {
                const double x = col * kBrickW + shift;
                if (x + kBrickW < x0) continue;
                // v below 0.5 darkens the brick and v above lightens it, by the distance from 0.5:
                // v = 0.9 mixes in 0.14 of the sky colour. The strength is 0 at the switch, so
                // there is no jump.
                const double v = Hash(col + (side == 0 ? 0 : 1000), row);
                const Colour c = kBrick.Mix(v < 0.5 ? palette::kInk : palette::kSkyHorizon,
                                            std::abs(v - 0.5) * 0.35);
                RoundedRectPath(cr, x + 1.5, y + 1.5, kBrickW - 3, kBrickH - 3, 2);
                SetColour(cr, c);
                cairo_fill(cr);
                cairo_rectangle(cr, x + 2.5, y + 2, kBrickW - 5, 2);
                SetColour(cr, palette::kWhite.WithAlpha(0.12));
                cairo_fill(cr);
            }
        }
        // Shade towards the outer edge, so the eye stays on the line.
        const double outer = side == 0 ? x0 : x1, inner = side == 0 ? x1 : x0;
        cairo_rectangle(cr, x0, band.top, x1 - x0, band.bottom - band.top);
        // On the right wall the gradient runs from 700 back to 550, so the darker stop lies at the
        // picture's edge on both sides.
        FillWith(cr, HorizontalGradient(
                         outer, inner,
                         {{0, palette::kInk.WithAlpha(0.45)}, {1, palette::kInk.WithAlpha(0.1)}}));
        cairo_restore(cr);
    }
}

void Pillars(cairo_t* cr, const Band& band) {
    const Ramp& steel = palette::kSteel;
    const double hazardTop = PictureY(5.6);
    for (double x : {kBrickLeftEnd, kBrickRightStart - kPillarWidth}) {
        cairo_rectangle(cr, x, band.top, kPillarWidth, band.bottom - band.top);
        SetColour(cr, palette::kInk);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 3, band.top, kPillarWidth - 6, band.bottom - band.top);
        FillWith(cr, HorizontalGradient(x, x + kPillarWidth,
                                        {{0, steel.light}, {0.35, steel.base}, {1, steel.dark}}));
        // Hazard paint on the pillars around the press and the crusher.
        if (band.Touches(hazardTop, kHeight)) {
            // Paint starts at y = 7132 or at the band's top, whichever is lower in the picture:
            // the band from 6144 to 7168 gets its last 36 px striped, the next one its full
            // height.
            const double y0 = std::max(band.top, hazardTop);
            HazardStripes(cr, x + 3, y0, kPillarWidth - 6, band.bottom - y0, 9);
            cairo_rectangle(cr, x + 3, y0, kPillarWidth - 6, band.bottom - y0);
            FillWith(cr, HorizontalGradient(x, x + kPillarWidth,
                                            {{0, palette::kWhite.WithAlpha(0.25)},
                                             {0.4, palette::kWhite.WithAlpha(0)},
                                             {1, palette::kBlack.WithAlpha(0.3)}}));
        }
        // 48 does not divide 1024, so rivets counted from each band's top would be unevenly spaced
        // at the edges. Counted from y = 20, a band at 1024 starts with the rivet at 980.
        const double first = std::floor((band.top - 20) / 48) * 48 + 20;
        for (double y = first; y < band.bottom + 8; y += 48) {
            for (double rx : {x + 7.0, x + kPillarWidth - 7.0}) {
                cairo_new_path(cr);
                cairo_arc(cr, rx, y, 2.4, 0, 2 * kPi);
                SetColour(cr, palette::kInk.WithAlpha(0.6));
                cairo_fill(cr);
                cairo_arc(cr, rx, y - 0.5, 1.5, 0, 2 * kPi);
                SetColour(cr, steel.light);
                cairo_fill(cr);
            }
        }
    }
}

void Dusk(cairo_t* cr, const Band& band) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, band.top, kWidth, band.bottom - band.top);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    // Stops by world height: bright day at the bottom, evening warmth, then a blue night.
    const double top = PictureY(77), bottom = PictureY(-5), span = bottom - top;
    // Turns a world height into a gradient offset over the whole picture, not the band, so the
    // tint has no steps between bands. Height 77 gives 0, 40 gives 0.45 and -5 gives 1, which is
    // why the stops are listed from the roof down.
    const auto at = [&](double worldY) { return (PictureY(worldY) - top) / span; };
    FillWith(cr, VerticalGradient(top, bottom,
                                  {{at(77), Colour::Hex(0x3C4282)},
                                   {at(64), Colour::Hex(0x5F64A6)},
                                   {at(52), Colour::Hex(0xA893C4)},
                                   {at(40), Colour::Hex(0xF2CDB8)},
                                   {at(24), Colour::Hex(0xFFF1E4)},
                                   {at(-5), palette::kWhite}}));
    // Brings back the normal operator; left on multiply, whatever is drawn next could only darken
    // the picture.
    cairo_restore(cr);
}

}  // namespace artgen::factory
