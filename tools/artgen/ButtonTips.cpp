// The small state icons that sit on buttons and badges: level up, locked and unlocked, the
// video offer, the diamond, the "something to buy" mark and the tick. Drawn in a 160 x 160
// design box, with bolder outlines, since they are shown small.
#include <cmath>
#include <numbers>

#include "IconKit.h"
#include "MainInterfaceArt.h"
#include "Paint.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBox = 160;
constexpr double kBold = 9;  // outline of icons shown at button size

}  // namespace

void DrawLevelUpArrow(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    const auto arrow = [](cairo_t* c) { ArrowPath(c, 80, 144, 80, 18, 52, 122, 64); };
    InkedPiece(cr, arrow, palette::kGold, 18, 144, kBold);
    // A second, smaller chevron below for a "double" level-up look.
    cairo_new_path(cr);
    cairo_move_to(cr, 54, 112);
    cairo_line_to(cr, 80, 92);
    cairo_line_to(cr, 106, 112);
    cairo_set_line_width(cr, 9);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, palette::kWhite.WithAlpha(0.6));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawLockClosed(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    Padlock(cr, 80, 104, 104, false, palette::kGold, kBold);
    cairo_restore(cr);
}

void DrawLockOpen(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    Padlock(cr, 80, 109, 90, true, palette::kGreen, kBold);
    Sparkle(cr, 136, 36, 16, palette::kWhite);
    cairo_restore(cr);
}

void DrawVideoBadge(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    // A little screen with a play button: white so it reads on every button colour.
    const auto screen = [](cairo_t* c) { RoundedRectPath(c, 14, 30, 132, 100, 26); };
    InkedPiece(cr, screen, icon::kCream, 30, 130, kBold);
    const auto play = [](cairo_t* c) { PolygonPath(c, {{64, 52}, {110, 80}, {64, 108}}); };
    InkOutline(cr, play, 6, palette::kRed.outline);
    cairo_new_path(cr);
    play(cr);
    FillWith(cr, VerticalGradient(52, 108, {{0, palette::kRed.light}, {1, palette::kRed.base}}));
    cairo_restore(cr);
}

void DrawGem(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    GemShape(cr, 18, 26, 124, 114, palette::kGem, kBold);
    Sparkle(cr, 126, 30, 16, palette::kWhite);
    cairo_restore(cr);
}

void DrawGemGlowing(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    cairo_new_path(cr);
    cairo_arc(cr, 80, 80, 78, 0, 2 * kPi);
    FillWith(cr, RadialGradient(80, 80, 10, 78,
                                {{0, palette::kGem.light.WithAlpha(0.9)},
                                 {0.6, palette::kGem.light.WithAlpha(0.35)},
                                 {1, palette::kGem.light.WithAlpha(0)}}));
    GemShape(cr, 26, 34, 108, 100, palette::kGem, 7);
    Sparkle(cr, 122, 38, 15, palette::kWhite);
    Sparkle(cr, 36, 120, 10, palette::kWhite);
    cairo_restore(cr);
}

void DrawExclamation(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2 - 2;
    GlossyDisc(cr, w / 2, h / 2, r, palette::kRed, std::max(3.0, r * 0.1), r * 0.12);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2 - r * 0.06);
    cairo_scale(cr, r / 50, r / 50);
    // The mark as paths: a tapering bar and a dot.
    const auto mark = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -9, -30);
        cairo_line_to(c, 9, -30);
        cairo_line_to(c, 5, 8);
        cairo_line_to(c, -5, 8);
        cairo_close_path(c);
        cairo_new_sub_path(c);
        cairo_arc(c, 0, 22, 7, 0, 2 * kPi);
    };
    InkOutline(cr, mark, 3.5, palette::kRed.outline);
    cairo_new_path(cr);
    mark(cr);
    SetColour(cr, palette::kWhite);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawCheck(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2 - 2;
    GlossyDisc(cr, w / 2, h / 2, r, palette::kGreen, std::max(3.0, r * 0.09), r * 0.12);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2 - r * 0.06);
    cairo_scale(cr, r / 50, r / 50);
    cairo_new_path(cr);
    cairo_move_to(cr, -22, 0);
    cairo_line_to(cr, -7, 15);
    cairo_line_to(cr, 24, -17);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 19);
    SetColour(cr, palette::kGreen.outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 11);
    SetColour(cr, palette::kWhite);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace artgen
