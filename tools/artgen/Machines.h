// The machines and pieces of the production line ("FactoryTexGroup") and the effects that
// fly off them ("EffectTexGroup"). Sizes and pivots the scene relies on are constants here.
#pragma once

#include <cairo.h>

#include "AtlasIndex.h"

namespace artgen {

// Press: one clamping plate, its pressing face on the right edge. The pivot sits on the
// middle of the left edge; the game puts it at x = -d and mirrors the plate for the right.
inline constexpr int kPressPlateWidth = 270;
inline constexpr int kPressPlateHeight = 120;
inline constexpr Pivot kPressPlatePivot{0.0, 0.5};
// The face's distance from the pivot, in pixels (258 px = 2.58 units).
inline constexpr double kPressFaceX = 258;
inline constexpr int kPressPistonWidth = 60;
inline constexpr int kPressPistonHeight = 200;

void DrawPressPlate(cairo_t* cr, double w, double h);
// The plate's outline as a white glow, tinted by the game when the press is sped up.
void DrawPressGlow(cairo_t* cr, double w, double h);
// A vertical hydraulic rod; the same at its top and bottom rows, so it tiles upwards.
void DrawPressPiston(cairo_t* cr, double w, double h);

// Crusher: a saw plate is a stadium, a half circle of kSawRadius on the +x side of a
// straight of kSawStraight to its left. The pivot is the half circle's centre.
inline constexpr int kSawWidth = 520;
inline constexpr int kSawHeight = 220;
inline constexpr double kSawRadius = 100;
inline constexpr double kSawStraight = 400;
inline constexpr double kSawCentreX = 410;  // from the sprite's left edge
inline constexpr double kSawCentreY = 110;  // from the top (the middle)
inline constexpr Pivot kSawPivot{kSawCentreX / kSawWidth, 0.5};
inline constexpr int kSawToothSize = 100;
inline constexpr Pivot kSawToothPivot{0.5, 0.1};  // the middle of the tooth's base

void DrawSawBack(cairo_t* cr, double w, double h);
// The track ring ("ludai"): a roller chain along the stadium's edge, open inside.
void DrawSawTrack(cairo_t* cr, double w, double h);
void DrawSawTooth(cairo_t* cr, double w, double h);
void DrawSawToothGlow(cairo_t* cr, double w, double h);

// Rare metal: the look of a piece that pays three times.
void DrawRareMetal(cairo_t* cr, double w, double h);

// Line pieces.
inline constexpr Border kRampBorder{60, 12, 60, 12};
inline constexpr Border kWarningLineBorder{30, 0, 30, 0};
void DrawRamp(cairo_t* cr, double w, double h);
// A vertical steel wall strip; tiles upwards like the piston.
void DrawWall(cairo_t* cr, double w, double h);
void DrawHatch(cairo_t* cr, double w, double h);
void DrawHatchOpen(cairo_t* cr, double w, double h);
void DrawWarningLine(cairo_t* cr, double w, double h);
void DrawCollector(cairo_t* cr, double w, double h);
// The special project: a glowing lucky crate with a question mark.
void DrawSpecial(cairo_t* cr, double w, double h);

// Effects.
void DrawSpark(cairo_t* cr, double w, double h);
// Small metal bits, `kind` 0..3: a nut, a bolt, a bent strip and a cog fragment.
void DrawDebris(cairo_t* cr, double w, double h, int kind);
void DrawSmoke(cairo_t* cr, double w, double h);
void DrawMoneyNote(cairo_t* cr, double w, double h);
void DrawFlash(cairo_t* cr, double w, double h);

}  // namespace artgen
