#include "LuckArt.h"

#include <cmath>
#include <numbers>

#include "IconKit.h"
#include "Icons.h"
#include "Paint.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBox = 160;

// Burlap: warm sand with a darker seam colour.
constexpr Ramp kSack{Colour::Hex(0xF6E3B8), Colour::Hex(0xD9B574), Colour::Hex(0xA47C3D),
                     Colour::Hex(0x5A3F1C)};

// The sack's body: a round belly narrowing to a neck at (80, 50), flaring into a frill above.
void SackPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 66, 56);
    cairo_curve_to(cr, 40, 66, 18, 92, 22, 118);
    cairo_curve_to(cr, 26, 146, 52, 152, 80, 152);
    cairo_curve_to(cr, 108, 152, 134, 146, 138, 118);
    cairo_curve_to(cr, 142, 92, 120, 66, 94, 56);
    cairo_close_path(cr);
}

void FrillPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 64, 54);
    cairo_curve_to(cr, 52, 46, 50, 34, 58, 30);
    cairo_curve_to(cr, 68, 38, 74, 40, 80, 40);
    cairo_curve_to(cr, 86, 40, 92, 38, 102, 30);
    cairo_curve_to(cr, 110, 34, 108, 46, 96, 54);
    cairo_close_path(cr);
}

void Banknote(cairo_t* cr, double cx, double cy, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    const auto note = [](cairo_t* c) { RoundedRectPath(c, -15, -26, 30, 52, 4); };
    InkedPiece(cr, note, palette::kMoney, -26, 26, 4.5, false);
    cairo_new_path(cr);
    CentredTextPath(cr, "$", 0, -10, 16);
    SetColour(cr, palette::kMoney.outline.WithAlpha(0.8));
    cairo_fill(cr);
    cairo_restore(cr);
}

void Coin(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_translate(cr, cx - r, cy - r);
    DrawCoin(cr, 2 * r, 2 * r);
    cairo_restore(cr);
}

}  // namespace

void DrawLuckCashBag(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    DesignBox(cr, w, h, kBox, kBox);
    // Drawn a little smaller and lower than its design, so that the notes above the neck and
    // the coins at the foot keep clear of the sprite's edge.
    cairo_translate(cr, 80, 84);
    cairo_scale(cr, 0.9, 0.9);
    cairo_translate(cr, -80, -80);
    GroundShadow(cr, 80, 148, 64, 8);
    // Notes first: the sack's neck closes over them.
    Banknote(cr, 64, 30, -0.35);
    Banknote(cr, 96, 28, 0.3);
    Banknote(cr, 80, 22, 0.02);
    InkedPiece(cr, FrillPath, kSack, 28, 56);
    InkedPiece(cr, SackPath, kSack, 56, 152);
    // The rope round the neck.
    const auto rope = [](cairo_t* c) { RoundedRectPath(c, 58, 50, 44, 12, 6); };
    InkedPiece(cr, rope, palette::kOrange, 50, 62, 4.5);
    // A big dollar sign printed on the belly.
    ChunkyText(cr, "$", 80, 106, 56, palette::kGold, 5);
    // Seams of the burlap.
    cairo_new_path(cr);
    cairo_move_to(cr, 36, 128);
    cairo_curve_to(cr, 56, 138, 104, 138, 124, 128);
    SetColour(cr, kSack.dark.WithAlpha(0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Coin(cr, 134, 136, 17);
    Coin(cr, 24, 140, 14);
    Sparkle(cr, 124, 70, 10, palette::kWhite);
    Sparkle(cr, 40, 52, 7, palette::kWhite.WithAlpha(0.9));
    cairo_restore(cr);
}

}  // namespace artgen
