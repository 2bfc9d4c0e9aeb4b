// Icons of the boost, shop and settings rows: fast-forward clocks (instant cash of a span
// of time), a pile of gems, the income multiplier badges, restore and privacy. Drawn in a
// 160 x 160 design box.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "IconKit.h"
#include "MainInterfaceArt.h"
#include "Paint.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBox = 160;

// The clock's rim and the badges get warmer and richer with the size of the reward.
const Ramp& LevelRamp(int level) {
    static const std::array<const Ramp*, 5> kRamps{
        &palette::kBlue, &palette::kGreen, &palette::kOrange, &icon::kPurple, &palette::kRed};
    return *kRamps[static_cast<std::size_t>(std::clamp(level, 1, 5) - 1)];
}

// A right-pointing chevron (one "fast-forward" step) with its tip at (x, cy).
void ChevronPath(cairo_t* cr, double x, double cy, double size) {
    const double t = size * 0.42;
    PolygonPath(cr, {{x - size, cy - size},
                     {x - size + t, cy - size},
                     {x, cy},
                     {x - size + t, cy + size},
                     {x - size, cy + size},
                     {x - t, cy}});
}

void DrawTimeWarp(cairo_t* cr, double w, double h, int level) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    const Ramp& rim = LevelRamp(level);
    // Speed streaks behind the clock.
    for (int i = 0; i < 3; ++i) {
        const double y = 46 + i * 26, len = 26 - std::abs(i - 1) * 8;
        cairo_new_path(cr);
        cairo_move_to(cr, 10, y);
        cairo_line_to(cr, 10 + len, y);
        cairo_set_line_width(cr, 8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColour(cr, rim.base.WithAlpha(0.75));
        cairo_stroke(cr);
    }
    ClockFace(cr, 84, 70, 60, rim, icon::kOutline);
    // A pill of chevrons: one per level of the reward.
    const double pw = 34 + level * 22.0, ph = 40;
    const double px = 148 - pw, py = 110;
    const auto pill = [=](cairo_t* c) { RoundedRectPath(c, px, py, pw, ph, ph / 2); };
    InkedPiece(cr, pill, icon::kNavy, py, py + ph, 5);
    for (int i = 0; i < level; ++i) {
        const double tip = px + 30 + i * 22.0;
        const auto chevron = [=](cairo_t* c) { ChevronPath(c, tip, py + ph / 2, 11); };
        InkOutline(cr, chevron, 2.5);
        cairo_new_path(cr);
        chevron(cr);
        FillWith(cr, VerticalGradient(py + 8, py + ph - 8,
                                      {{0, palette::kGold.light}, {1, palette::kGold.base}}));
    }
    cairo_restore(cr);
}

// A chevron pointing up, its tip at (cx, y).
void UpChevronPath(cairo_t* cr, double cx, double y, double size) {
    const double t = size * 0.42;
    PolygonPath(cr, {{cx - size, y + size},
                     {cx - size, y + size - t},
                     {cx, y},
                     {cx + size, y + size - t},
                     {cx + size, y + size},
                     {cx, y + t}});
}

// The income multiplier's badge of one tier (2 to 5): the tier's colour and as many rising
// chevrons as tiers above the first. It carries no number: the luck panel shows the 4x
// event's badge and the boost list its x2 row's with the same picture, and each says its
// multiplier in its own words beside it.
void DrawMultiplier(cairo_t* cr, double w, double h, int level) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    const Ramp& ramp = LevelRamp(level - 1);
    const auto burst = [](cairo_t* c) { BurstPath(c, 80, 80, 68, 57, 14); };
    InkOutline(cr, burst, icon::kOutline);
    cairo_new_path(cr);
    burst(cr);
    FillWith(cr,
             RadialGradient(64, 50, 6, 86, {{0, ramp.light}, {0.55, ramp.base}, {1, ramp.dark}}));
    // A darker inner disc carries the chevrons.
    cairo_new_path(cr);
    cairo_arc(cr, 80, 80, 52, 0, 2 * kPi);
    SetColour(cr, ramp.outline.WithAlpha(0.55));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 80, 78, 49, 0, 2 * kPi);
    FillWith(cr, VerticalGradient(30, 128, {{0, ramp.dark}, {1, ramp.base}}));
    GlossBand(
        cr, [](cairo_t* c) { cairo_arc(c, 80, 78, 49, 0, 2 * kPi); }, 29, 40, 0.35);
    const int chevrons = level - 1;
    const double step = 22, size = 26;
    const double top = 80 - (chevrons - 1) * step / 2 - size / 2 - 4;
    for (int i = 0; i < chevrons; ++i) {
        const double y = top + i * step;
        const auto chevron = [=](cairo_t* c) { UpChevronPath(c, 80, y, size); };
        InkOutline(cr, chevron, 3.0);
        cairo_new_path(cr);
        chevron(cr);
        FillWith(cr, VerticalGradient(y, y + size,
                                      {{0, palette::kGold.light}, {1, palette::kGold.base}}));
    }
    Sparkle(cr, 128, 30, 12, palette::kWhite);
    cairo_restore(cr);
}

}  // namespace

DrawFunction TimeWarpIcon(int level) {
    return [level](cairo_t* cr, double w, double h) { DrawTimeWarp(cr, w, h, level); };
}

DrawFunction MultiplierBadge(int level) {
    return [level](cairo_t* cr, double w, double h) { DrawMultiplier(cr, w, h, level); };
}

void DrawGemPile(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    GroundShadow(cr, 80, 146, 70, 11);
    // Back row first, then the big gem in front, then the little ones at its feet.
    GemShape(cr, 12, 40, 60, 58, palette::kGem, 5);
    GemShape(cr, 88, 34, 60, 58, icon::kPurple, 5);
    GemShape(cr, 38, 56, 84, 86, palette::kGem, 6);
    GemShape(cr, 10, 110, 34, 32, icon::kPurple, 4);
    GemShape(cr, 118, 108, 34, 34, palette::kGem, 4);
    Sparkle(cr, 112, 58, 13, palette::kWhite);
    Sparkle(cr, 30, 28, 9, palette::kWhite.WithAlpha(0.9));
    cairo_restore(cr);
}

void DrawRecoveryIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    // Two arrows chasing round a circle: restore / refresh.
    const double cx = 80, cy = 80, r = 52, t = 24;
    for (double start : {-kPi * 0.95, kPi * 0.05}) {
        const auto arrow = [=](cairo_t* c) {
            ArcArrowPath(c, cx, cy, r, start, start + kPi * 0.8, t);
        };
        InkOutline(cr, arrow, icon::kOutline);
        cairo_new_path(cr);
        arrow(cr);
        FillWith(cr, VerticalGradient(cy - r - t, cy + r + t,
                                      {{0, palette::kGreen.light}, {1, palette::kGreen.dark}}));
    }
    GlossBand(
        cr, [=](cairo_t* c) { ArcArrowPath(c, cx, cy, r, -kPi * 0.95, -kPi * 0.15, t); },
        cy - r - t, 30, 0.4);
    // A small disc in the middle: the saved game being brought back.
    const auto disc = [=](cairo_t* c) { cairo_arc(c, cx, cy, 20, 0, 2 * kPi); };
    InkedPiece(cr, disc, palette::kBlue, cy - 20, cy + 20, 5);
    cairo_restore(cr);
}

void DrawPrivacyIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    const auto shield = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 80, 10);
        cairo_curve_to(c, 102, 22, 122, 24, 140, 24);
        cairo_curve_to(c, 140, 90, 124, 128, 80, 150);
        cairo_curve_to(c, 36, 128, 20, 90, 20, 24);
        cairo_curve_to(c, 38, 24, 58, 22, 80, 10);
        cairo_close_path(c);
    };
    InkedPiece(cr, shield, palette::kBlue, 10, 150);
    // A lighter inner plate, like an embossed rim.
    cairo_save(cr);
    cairo_translate(cr, 80, 80);
    cairo_scale(cr, 0.8, 0.8);
    cairo_translate(cr, -80, -78);
    cairo_new_path(cr);
    shield(cr);
    cairo_restore(cr);
    cairo_set_line_width(cr, 4);
    SetColour(cr, palette::kWhite.WithAlpha(0.45));
    cairo_stroke(cr);
    Padlock(cr, 80, 92, 54, false, palette::kGold, 4.5);
    cairo_restore(cr);
}

}  // namespace artgen
