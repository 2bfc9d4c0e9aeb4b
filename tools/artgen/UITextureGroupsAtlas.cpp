// Sprites of the interface atlas "UITextureGroups".
#include "Atlases.h"
#include "Icons.h"
#include "Palette.h"
#include "UiShapes.h"

namespace artgen {

namespace {

// The returned function holds a reference to the ramp, not a copy, so the ramp has to outlive the
// drawing. The palette constants passed in below do; a temporary Ramp would be left dangling.
DrawFunction Button(const Ramp& ramp) {
    return [&ramp](cairo_t* cr, double w, double h) { DrawButton(cr, w, h, ramp); };
}

}  // namespace

void AddUITextureGroups(AtlasBuilder& atlas) {
    atlas.Add("white", 4, 4, DrawWhite);
    // The slice border of 44 is wider than the panel's rounded corner, 36 plus a 1 pixel inset, so
    // stretching never reaches the curve.
    atlas.Add("panel_round", kPanelSize, kPanelSize, DrawRoundPanel, kPanelBorder);
    atlas.Add("btn_green", kButtonWidth, kButtonHeight, Button(palette::kGreen), kButtonBorder);
    atlas.Add("btn_blue", kButtonWidth, kButtonHeight, Button(palette::kBlue), kButtonBorder);
    atlas.Add("btn_orange", kButtonWidth, kButtonHeight, Button(palette::kOrange), kButtonBorder);
    atlas.Add("btn_grey", kButtonWidth, kButtonHeight, Button(palette::kGrey), kButtonBorder);
    atlas.Add("btn_close", 96, 96, DrawCloseButton);
    atlas.Add("icon_coin", 96, 96, DrawCoin);
    atlas.Add("icon_note", 120, 96, DrawNote);
    atlas.Add("icon_diamond", 96, 96, DrawDiamond);
    atlas.Add("shadow_round", 128, 128, DrawRoundShadow);
}

}  // namespace artgen
