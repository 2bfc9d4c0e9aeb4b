// The built parts of the shaft: the machine bay at the bottom where the press and the
// crusher stand, yellow-railed catwalks on the side walls, and the roof truss at the top.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "FactoryScene.h"
#include "Hazard.h"
#include "Paint.h"

namespace artgen::factory {

namespace {

// Draws the shaft's fixed structures from world heights turned into picture y by PictureY.
// MachineBay, Catwalks and Roof each test a piece's reach against the band and then draw that
// piece whole, even where it runs past the band, so its shape does not depend on how the picture
// is cut. Within a piece the order is back to front, and later shapes hide the joints and ends of
// earlier ones. The helpers share one cairo context: Ink keeps the path for the fill that follows,
// and clips, transforms and the fill rule are put back after use.
constexpr double kPi = std::numbers::pi;
constexpr double kBayLeft = kBrickLeftEnd + kPillarWidth;
constexpr double kBayRight = kBrickRightStart - kPillarWidth;

// The path survives the stroke, so the same shape can be filled or stroked again on top. A fill
// covers the inner half of the line, so a width of 6 leaves a 3 px outline.
void Ink(cairo_t* cr, double width) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

void WarningSign(cairo_t* cr, double cx, double cy) {
    const double r = 22;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx + r * 1.1, cy + r * 0.8);
    cairo_line_to(cr, cx - r * 1.1, cy + r * 0.8);
    cairo_close_path(cr);
    Ink(cr, 6);
    SetColour(cr, palette::kHazardYellow);
    cairo_fill(cr);
    // The mark sits 4 px below cy because the triangle reaches 22 px up but 17.6 px down, which
    // puts its centroid about 4.4 px below cy.
    CentredTextPath(cr, "!", cx, cy + 4, 26);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
}

// A big cog in low relief on the bay's back wall.
void ReliefCog(cairo_t* cr, double cx, double cy, double r, const Colour& c) {
    // Even-odd filling cuts a hole wherever one contour lies inside another, whichever way each is
    // wound. The rule stays set on the context, so it is put back to cairo's default after the
    // fill.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    GearPath(cr, cx, cy, r, r * 0.84, r * 0.3, 12);
    SetColour(cr, c);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// A wall-mounted control box with coloured buttons and a lit screen, near the machines.
void ControlPanel(cairo_t* cr, double x, double y) {
    RoundedRectPath(cr, x, y, 70, 96, 8);
    Ink(cr, 5);
    FillWith(cr,
             VerticalGradient(y, y + 96, {{0, palette::kSteel.light}, {1, palette::kSteel.dark}}));
    RoundedRectPath(cr, x + 10, y + 10, 50, 30, 4);
    Ink(cr, 3);
    FillWith(cr, VerticalGradient(y + 10, y + 40,
                                  {{0, palette::kMoney.light}, {1, palette::kMoney.dark}}));
    cairo_new_path(cr);
    cairo_move_to(cr, x + 14, y + 30);
    cairo_line_to(cr, x + 24, y + 22);
    cairo_line_to(cr, x + 34, y + 27);
    cairo_line_to(cr, x + 46, y + 16);
    cairo_line_to(cr, x + 56, y + 19);
    SetColour(cr, palette::kWhite.WithAlpha(0.85));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const Ramp* buttons[] = {&palette::kRed, &palette::kGreen, &palette::kGold, &palette::kBlue};
    for (int i = 0; i < 4; ++i) {
        const double bx = x + 16 + (i % 2) * 38 * 0.5 + (i / 2) * 19, by = y + 56 + (i % 2) * 20;
        cairo_new_path(cr);
        cairo_arc(cr, bx, by, 6.5, 0, 2 * kPi);
        Ink(cr, 3);
        // The gradient's centre lies 2 px up and left of the button's, which makes the button look
        // domed.
        FillWith(cr, RadialGradient(bx - 2, by - 2, 0, 8,
                                    {{0, buttons[i]->light}, {1, buttons[i]->base}}));
    }
    cairo_new_path(cr);
    cairo_arc(cr, x + 52, y + 76, 8, 0, 2 * kPi);
    Ink(cr, 3);
    SetColour(cr, palette::kInk.Mix(palette::kSteel.dark, 0.5));
    cairo_fill(cr);
}

// A round extraction vent with fan blades behind a ring.
void VentFan(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Ink(cr, 6);
    FillWith(cr, VerticalGradient(cy - r, cy + r,
                                  {{0, palette::kSteel.light}, {1, palette::kSteel.dark}}));
    cairo_arc(cr, cx, cy, r * 0.82, 0, 2 * kPi);
    SetColour(cr, palette::kInk.Mix(palette::kSteel.outline, 0.4));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Each blade is drawn in its own frame, centred on the hub and turned 72 degrees from the
        // last. The restore undoes the turn; without it the rotations would add up. The curves
        // stay inside the dark disc of radius 0.82 r.
        cairo_rotate(cr, 2 * kPi * i / 5 + 0.3);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, r * 0.3, -r * 0.15, r * 0.75, -r * 0.2, r * 0.74, r * 0.1);
        cairo_curve_to(cr, r * 0.5, r * 0.12, r * 0.2, r * 0.1, 0, 0);
        SetColour(cr, palette::kSteel.base);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    // The hub goes on last and hides the point where the blades meet.
    cairo_arc(cr, cx, cy, r * 0.14, 0, 2 * kPi);
    Ink(cr, 3);
    SetColour(cr, palette::kSteel.light);
    cairo_fill(cr);
}

// Catwalk levels (world y of the deck) on the left and right walls, each clear of the tile
// edges (world y = -5 + 10.24 k) so no deck edge or rail runs along a seam.
constexpr double kLeftDecks[] = {12, 24, 37, 48, 60};
constexpr double kRightDecks[] = {18, 30, 42, 54, 65};

// deckY is already a picture y, not a world height. A left catwalk spans x = 0 to 212 and a right
// one 488 to 700, so both reach 36 px past their pillar into the shaft.
void Catwalk(cairo_t* cr, double deckY, bool left) {
    const double wallX = left ? 0 : kWidth;
    const double endX = left ? kBayLeft + 36 : kBayRight - 36;
    const double x0 = std::min(wallX, endX), x1 = std::max(wallX, endX);
    const Colour rail = palette::kHazardYellow;
    // Diagonal brace from the wall up to the deck's end.
    cairo_new_path(cr);
    cairo_move_to(cr, wallX, deckY + 90);
    // The brace stops 20 px short of the open end and 6 px below the deck's top, where the deck,
    // 12 px thick and drawn later, covers its tip.
    cairo_line_to(cr, endX - (left ? 20 : -20), deckY + 6);
    Ink(cr, 8);
    SetColour(cr, palette::kSteel.dark);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Railing: posts, a hand rail and a knee rail.
    cairo_new_path(cr);
    for (double x = x1 - 6; x > x0; x -= 38) {
        // Posts are spaced from the open end on both sides, so the right side mirrors x: left
        // posts stand at 206, 168 and so on towards the wall, right ones at 494, 532 and so on.
        const double px = left ? x : x0 + (x1 - x);
        cairo_move_to(cr, px, deckY);
        cairo_line_to(cr, px, deckY - 46);
    }
    // The rails join the posts' path so that one ink pass lies under all the yellow; stroked one
    // by one, the ink of a later bar would cross an earlier one.
    cairo_move_to(cr, x0, deckY - 46);
    cairo_line_to(cr, x1 - 4, deckY - 46);
    cairo_move_to(cr, x0, deckY - 24);
    cairo_line_to(cr, x1 - 4, deckY - 24);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Ink(cr, 7);
    SetColour(cr, rail);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // Something stored on every deck: a barrel and a crate, varied by level.
    const int level = static_cast<int>(deckY / 100);
    // Near the deck's open end, where the camera sees it past the line's wall.
    const double stash = left ? x1 - 84 - (level % 3) * 12 : x0 + 30 + (level % 3) * 12;
    const Ramp* barrels[] = {&palette::kRed, &palette::kBlue, &palette::kGreen, &palette::kGold};
    // The level comes from the deck's height, so moving a deck can change its barrel and the
    // stash's position. World height 37 gives y = 3992 and level 39: 39 % 4 = 3 picks gold, and 39
    // % 3 = 0 leaves the stash unshifted at x = 128. The deck must lie at a positive y, or the
    // index could turn negative.
    const Ramp& barrel = *barrels[level % 4];
    RoundedRectPath(cr, stash, deckY - 30, 20, 30, 3);
    Ink(cr, 3);
    FillWith(cr, HorizontalGradient(stash, stash + 20,
                                    {{0, barrel.light}, {0.5, barrel.base}, {1, barrel.dark}}));
    for (double ry : {deckY - 22, deckY - 9}) {
        cairo_rectangle(cr, stash, ry, 20, 2.5);
        SetColour(cr, barrel.outline.WithAlpha(0.7));
        cairo_fill(cr);
    }
    RoundedRectPath(cr, stash + 24, deckY - 22, 24, 22, 2);
    Ink(cr, 3);
    FillWith(cr, VerticalGradient(deckY - 22, deckY,
                                  {{0, palette::kSand.light}, {1, palette::kSand.dark}}));
    cairo_new_path(cr);
    cairo_move_to(cr, stash + 24, deckY - 22);
    cairo_line_to(cr, stash + 48, deckY);
    cairo_move_to(cr, stash + 48, deckY - 22);
    cairo_line_to(cr, stash + 24, deckY);
    SetColour(cr, palette::kSand.outline.WithAlpha(0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The grated deck.
    cairo_rectangle(cr, x0 - 4, deckY, x1 - x0 + 4, 12);
    // The deck comes after the railing and the stash, so it covers the feet of the posts and the
    // lower outlines of the barrel and crate.
    Ink(cr, 3);
    FillWith(cr, VerticalGradient(deckY, deckY + 12,
                                  {{0, palette::kSteel.light}, {1, palette::kSteel.dark}}));
    cairo_new_path(cr);
    for (double x = x0 + 4; x < x1 - 2; x += 8)
        cairo_rectangle(cr, x, deckY + 4, 4, 4);
    SetColour(cr, palette::kInk.WithAlpha(0.55));
    cairo_fill(cr);
}

}  // namespace

void MachineBay(cairo_t* cr, const Band& band) {
    const double bayTop = PictureY(5.9), floorTop = PictureY(-4.3);
    // The bay starts at y = 7102 and its lintel at 7084, so the test begins 40 px higher to take
    // in the girder and its outline. The band from 6144 to 7168 therefore draws the bay too, not
    // just the last one.
    if (!band.Touches(bayTop - 40, kHeight)) return;
    // A darker recess in the back wall behind the machines.
    const Colour recess = Colour::Hex(0x465069);
    cairo_rectangle(cr, kBayLeft, bayTop, kBayRight - kBayLeft, floorTop - bayTop);
    FillWith(cr, VerticalGradient(bayTop, floorTop,
                                  {{0, recess.Mix(palette::kInk, 0.35)},
                                   {0.15, recess},
                                   {1, recess.Mix(palette::kInk, 0.2)}}));
    ReliefCog(cr, kBayLeft + 40, PictureY(0.8), 90, recess.Mix(palette::kWhite, 0.06));
    ReliefCog(cr, kBayRight - 30, PictureY(-1.6), 70, recess.Mix(palette::kWhite, 0.05));
    // Vertical ribs of the recess.
    for (double x = kBayLeft + 58; x < kBayRight - 20; x += 58) {
        // The ribs are translucent and come after the cogs, so they darken the relief and the
        // recess alike.
        cairo_rectangle(cr, x, bayTop, 4, floorTop - bayTop);
        SetColour(cr, palette::kInk.WithAlpha(0.18));
        cairo_fill(cr);
    }
    // The lintel over the bay: a girder in hazard paint.
    const double lintel = bayTop - 18;
    cairo_rectangle(cr, kBrickLeftEnd, lintel, kBrickRightStart - kBrickLeftEnd, 26);
    Ink(cr, 4);
    // The clip takes the rectangle that Ink kept and holds the slanted stripes inside it. The
    // restore lifts it again; otherwise the panel, fan, signs and floor that follow would be
    // cropped to the girder.
    cairo_save(cr);
    cairo_clip(cr);
    HazardStripes(cr, kBrickLeftEnd, lintel, kBrickRightStart - kBrickLeftEnd, 26, 14);
    // cairo_clip used up the path, so the rectangle is built again for the shading, which runs
    // from a light top edge to a dark lower one.
    cairo_rectangle(cr, kBrickLeftEnd, lintel, kBrickRightStart - kBrickLeftEnd, 26);
    FillWith(cr, VerticalGradient(lintel, lintel + 26,
                                  {{0, palette::kWhite.WithAlpha(0.3)},
                                   {0.5, palette::kWhite.WithAlpha(0)},
                                   {1, palette::kBlack.WithAlpha(0.3)}}));
    cairo_restore(cr);
    ControlPanel(cr, kBayLeft + 14, PictureY(-1.2));
    VentFan(cr, kBayRight - 64, PictureY(-2.4), 42);
    // Warning signs at the press and at the crusher.
    WarningSign(cr, kBayLeft + 34, PictureY(3.6));
    WarningSign(cr, kBayRight - 34, PictureY(0.9));
    // Floor: a hazard-striped edge over dark concrete.
    cairo_rectangle(cr, 0, floorTop, kWidth, kHeight - floorTop);
    FillWith(cr, VerticalGradient(floorTop, kHeight,
                                  {{0, Colour::Hex(0x4B4560)}, {1, Colour::Hex(0x2E2A40)}}));
    cairo_rectangle(cr, 0, floorTop, kWidth, 22);
    Ink(cr, 4);
    cairo_save(cr);
    cairo_clip(cr);
    // Stripes cover the inner half of the outline, leaving 2 px of ink around the strip.
    HazardStripes(cr, 0, floorTop, kWidth, 22, 16);
    cairo_restore(cr);
    for (double x = 30; x < kWidth; x += 80) {
        cairo_rectangle(cr, x, floorTop + 34, 40, 3);
        SetColour(cr, palette::kWhite.WithAlpha(0.06));
        cairo_fill(cr);
    }
}

void Catwalks(cairo_t* cr, const Band& band) {
    for (double wy : kLeftDecks) {
        const double y = PictureY(wy);
        // The margins cover the tallest parts: the hand rail, 46 px above the deck, and the foot
        // of the brace, 90 px below it, each with its stroke. Taller railings or longer braces
        // need a wider test.
        if (band.Touches(y - 60, y + 100)) Catwalk(cr, y, true);
    }
    for (double wy : kRightDecks) {
        const double y = PictureY(wy);
        if (band.Touches(y - 60, y + 100)) Catwalk(cr, y, false);
    }
}

void Roof(cairo_t* cr, const Band& band) {
    const double bottomChord = PictureY(69.2), topChord = PictureY(72.6);
    if (!band.Touches(0, bottomChord + 30)) return;
    const Colour beam = Colour::Hex(0x2C2F50);
    const Colour beamLight = Colour::Hex(0x4A4F7A);
    // Diagonals first, then the two chords over them.
    cairo_new_path(cr);
    const double step = 100;
    // Each pass draws one tooth of the zigzag: up from the lower chord at x to the upper at x +
    // 50, and down again at x + 100. The last starts at the right edge and runs off the picture.
    for (double x = 0; x <= kWidth; x += step) {
        cairo_move_to(cr, x, bottomChord);
        cairo_line_to(cr, x + step / 2, topChord);
        cairo_line_to(cr, x + step, bottomChord);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 14);
    // Keep the path so the 8 px beam can go over the 14 px ink, which leaves a 3 px outline on
    // each side.
    cairo_stroke_preserve(cr);
    SetColour(cr, beam);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    for (double y : {bottomChord, topChord}) {
        // The chord overhangs the picture by 2 px at both ends, half the 4 px outline, so the end
        // lines fall outside and the beam seems to run on into the walls.
        cairo_rectangle(cr, -2, y - 12, kWidth + 4, 24);
        Ink(cr, 4);
        FillWith(cr, VerticalGradient(y - 12, y + 12, {{0, beamLight}, {1, beam}}));
        for (double x = 25; x < kWidth; x += 50) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 3, 0, 2 * kPi);
            SetColour(cr, beamLight.Mix(palette::kWhite, 0.2));
            cairo_fill(cr);
        }
    }
    // Glazing bars of the skylight above the truss.
    cairo_new_path(cr);
    for (double x = 70; x < kWidth; x += 140) {
        cairo_move_to(cr, x, topChord - 12);
        cairo_line_to(cr, x, 0);
    }
    cairo_move_to(cr, 0, PictureY(75.2));
    cairo_line_to(cr, kWidth, PictureY(75.2));
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 9);
    // Both directions of bar share one path, so the inner colour runs through the crossings with
    // no ink across them.
    cairo_stroke_preserve(cr);
    SetColour(cr, beam);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // A crane hook hanging from the truss on a chain.
    const double hookX = 250, hookY = bottomChord + 150;
    cairo_new_path(cr);
    for (double y = bottomChord + 12; y < hookY - 18; y += 12) {
        // Without a new sub-path each link would be tied to the one before by a straight line.
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, hookX, y + 6);
        // Squeezes the circle into a link 8.4 px wide and 14 px tall; at a pitch of 12 the links
        // overlap by 2. The scale is undone before the stroke, so the line keeps an even
        // thickness.
        cairo_scale(cr, 0.6, 1.0);
        cairo_arc(cr, 0, 0, 7, 0, 2 * kPi);
        cairo_restore(cr);
    }
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    SetColour(cr, beamLight);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, hookX, hookY - 18);
    cairo_line_to(cr, hookX, hookY);
    // The arc starts at angle 0, which is the shank's lower end (250, 922), so the two join
    // smoothly. It then runs down, round to the left and a little past level, to 207 degrees,
    // which leaves the hook open.
    cairo_arc(cr, hookX - 14, hookY, 14, 0, kPi * 1.15);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    SetColour(cr, palette::kHazardYellow.Mix(beam, 0.45));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

}  // namespace artgen::factory
