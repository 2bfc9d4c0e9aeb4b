// Drawings of the main interface atlas "UIMianTexture": the main screen's frames and
// buttons, the list rows' icons, the status widgets and the tutorial's pointer. Each draws
// into a transparent w x h sprite and keeps a margin of a few pixels free.
#pragma once

#include <cairo.h>

#include "AtlasBuilder.h"
#include "Palette.h"

namespace artgen {

// Frames and panels (nine-sliced by the interface; their centres stretch cleanly).
void DrawTopBar(cairo_t* cr, double w, double h);
void DrawCashPanel(cairo_t* cr, double w, double h);
void DrawTabButton(cairo_t* cr, double w, double h);
void DrawTabPanel(cairo_t* cr, double w, double h);
void DrawPanelBack(cairo_t* cr, double w, double h);
void DrawListCell(cairo_t* cr, double w, double h);
void DrawIconWell(cairo_t* cr, double w, double h);
void DrawRibbonTitle(cairo_t* cr, double w, double h);
void DrawProgressBack(cairo_t* cr, double w, double h);
void DrawProgressFill(cairo_t* cr, double w, double h);
void DrawTooltipBack(cairo_t* cr, double w, double h);
void DrawInputBack(cairo_t* cr, double w, double h);
void DrawToggleBack(cairo_t* cr, double w, double h);
void DrawToggleCheck(cairo_t* cr, double w, double h);
void DrawBuffBack(cairo_t* cr, double w, double h);
void DrawBuffFill(cairo_t* cr, double w, double h);
// A glossy nine-slice button face in the given material.
DrawFunction GlossyButton(const Ramp& ramp);

// Small state icons that sit on buttons.
void DrawLevelUpArrow(cairo_t* cr, double w, double h);
void DrawLockClosed(cairo_t* cr, double w, double h);
void DrawLockOpen(cairo_t* cr, double w, double h);
void DrawVideoBadge(cairo_t* cr, double w, double h);
void DrawGem(cairo_t* cr, double w, double h);
void DrawGemGlowing(cairo_t* cr, double w, double h);
void DrawExclamation(cairo_t* cr, double w, double h);
void DrawCheck(cairo_t* cr, double w, double h);

// Machine-part row icons.
void DrawRecycleIcon(cairo_t* cr, double w, double h);
void DrawPressIcon(cairo_t* cr, double w, double h);
void DrawCrushIcon(cairo_t* cr, double w, double h);
void DrawGravityIcon(cairo_t* cr, double w, double h);

// Boost, shop and settings row icons.
DrawFunction TimeWarpIcon(int level);  // level 1 to 4
void DrawGemPile(cairo_t* cr, double w, double h);
// The income multiplier's badge of tier 2 to 5: its colour and rising chevrons, no number.
DrawFunction MultiplierBadge(int level);
void DrawRecoveryIcon(cairo_t* cr, double w, double h);
void DrawPrivacyIcon(cairo_t* cr, double w, double h);

// Special buffs: firepower, rare metal, bomb.
void DrawFirepowerBuff(cairo_t* cr, double w, double h);
void DrawRareMetalBuff(cairo_t* cr, double w, double h);
void DrawBombBuff(cairo_t* cr, double w, double h);

// The delivery truck: the green truck with 1 to 5 loads, and the idle truck.
DrawFunction GreenTruck(int loads);
void DrawIdleTruck(cairo_t* cr, double w, double h);

// Main screen buttons and tab icons.
void DrawSettingIcon(cairo_t* cr, double w, double h);
void DrawSoundOnIcon(cairo_t* cr, double w, double h);
void DrawSoundOffIcon(cairo_t* cr, double w, double h);
void DrawTrophyIcon(cairo_t* cr, double w, double h);
void DrawTrophyStarIcon(cairo_t* cr, double w, double h);
void DrawSpeedometerIcon(cairo_t* cr, double w, double h);
void DrawBoltIcon(cairo_t* cr, double w, double h);
void DrawCarIcon(cairo_t* cr, double w, double h);
void DrawWrenchIcon(cairo_t* cr, double w, double h);
void DrawShopBagIcon(cairo_t* cr, double w, double h);
void DrawGlobeIcon(cairo_t* cr, double w, double h);
void DrawTurnBackIcon(cairo_t* cr, double w, double h);

// Status widgets: the gauge, the alarm, the big speed-up button.
void DrawDashboardDial(cairo_t* cr, double w, double h);
void DrawNeedle(cairo_t* cr, double w, double h);
void DrawAlarm(cairo_t* cr, double w, double h);
void DrawAlarmGlow(cairo_t* cr, double w, double h);
void DrawClickButton(cairo_t* cr, double w, double h);

// Tutorial pointer, highlights and rating stars.
void DrawFinger(cairo_t* cr, double w, double h);
void DrawGlowRing(cairo_t* cr, double w, double h);
void DrawSparkleFlash(cairo_t* cr, double w, double h);
void DrawStarEmpty(cairo_t* cr, double w, double h);
void DrawStarFull(cairo_t* cr, double w, double h);

// Where the hub of the gauge and of its needle, and the tip of the finger, lie in their
// sprites (normalised, (0, 0) at the bottom-left): the sprites' pivots.
inline constexpr Pivot kDialPivot{0.5, 0.26};
inline constexpr Pivot kNeedlePivot{0.5, 0.14};
inline constexpr Pivot kFingerPivot{0.30, 0.96};

}  // namespace artgen
