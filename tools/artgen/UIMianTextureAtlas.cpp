// Sprites of the main interface atlas "UIMianTexture" (the interface's texture pack): the
// main screen's frames, buttons and widgets, the list rows' icons, the buff pictures, the
// truck stages and the tutorial's pointer. Sizes are for the 1080 x 1920 reference screen.
#include <string>

#include "Atlases.h"
#include "Icons.h"
#include "LuckArt.h"
#include "MainInterfaceArt.h"
#include "Palette.h"
#include "UiShapes.h"

namespace artgen {

namespace {

// Glossy buttons: the rounded ends and the lip below stay, the middle stretches.
constexpr int kButtonW = 300, kButtonH = 110;
constexpr Border kButtonSlices{44, 52, 44, 44};

constexpr int kRowIcon = 160;   // icons of the list rows
constexpr int kTipIcon = 96;    // state icons on buttons
constexpr int kMenuIcon = 140;  // icons of the main screen's buttons and tabs
constexpr int kBuffIcon = 150;  // special-buff pictures
constexpr int kTruckW = 220, kTruckH = 150;

void AddPivoted(AtlasBuilder& atlas, std::string name, int w, int h, DrawFunction draw,
                Pivot pivot) {
    atlas.Add(SpriteSource{std::move(name), w, h, std::move(draw), pivot, 100.0, Border{}});
}

}  // namespace

void AddUIMianTexture(AtlasBuilder& atlas) {
    // List rows: state icons and button faces.
    atlas.Add("LvUp", kTipIcon, kTipIcon, DrawLevelUpArrow);
    atlas.Add("ICON_Lock", kTipIcon, kTipIcon, DrawLockClosed);
    atlas.Add("ICON_Unlock", kTipIcon, kTipIcon, DrawLockOpen);
    atlas.Add("ICON_ADS", kTipIcon, kTipIcon, DrawVideoBadge);
    atlas.Add("gem", kTipIcon, kTipIcon, DrawGem);
    atlas.Add("gem1", kRowIcon, kRowIcon, DrawGemGlowing);
    atlas.Add("Button_yellow", kButtonW, kButtonH, GlossyButton(palette::kGold), kButtonSlices);
    atlas.Add("Button_red", kButtonW, kButtonH, GlossyButton(palette::kRed), kButtonSlices);
    atlas.Add("Button_green", kButtonW, kButtonH, GlossyButton(palette::kGreen), kButtonSlices);
    atlas.Add("Button_blue", kButtonW, kButtonH, GlossyButton(palette::kBlue), kButtonSlices);
    atlas.Add("Button_grey", kButtonW, kButtonH, GlossyButton(palette::kGrey), kButtonSlices);

    // Machine parts (upgrades list).
    atlas.Add("ICON_Recycle", kRowIcon, kRowIcon, DrawRecycleIcon);
    atlas.Add("ICON_Press", kRowIcon, kRowIcon, DrawPressIcon);
    atlas.Add("ICON_Crush", kRowIcon, kRowIcon, DrawCrushIcon);
    atlas.Add("ICON_Gravity", kRowIcon, kRowIcon, DrawGravityIcon);

    // Boost, shop and settings lists; the luck panel's multipliers.
    for (int level = 1; level <= 4; ++level)
        atlas.Add("ICON_TimeWarp_" + std::to_string(level), kRowIcon, kRowIcon,
                  TimeWarpIcon(level));
    atlas.Add("ICON_GemWarp_1", kRowIcon, kRowIcon, DrawGemPile);
    // Four tiers of the income multiplier's badge.
    for (int level = 2; level <= 5; ++level)
        atlas.Add("ICON_Multi_" + std::to_string(level), kRowIcon, kRowIcon,
                  MultiplierBadge(level));
    atlas.Add("ICON_Recovery", kRowIcon, kRowIcon, DrawRecoveryIcon);
    atlas.Add("ICON_Private", kRowIcon, kRowIcon, DrawPrivacyIcon);

    // Special buffs and the truck button's pictures.
    atlas.Add("Buff03", kBuffIcon, kBuffIcon, DrawFirepowerBuff);
    atlas.Add("Buff04", kBuffIcon, kBuffIcon, DrawRareMetalBuff);
    atlas.Add("Buff05", kBuffIcon, kBuffIcon, DrawBombBuff);
    for (int loads = 1; loads <= 5; ++loads)
        atlas.Add("GreenCar_" + std::to_string(loads), kTruckW, kTruckH, GreenTruck(loads));
    atlas.Add("ICON_Truck", kTruckW, kTruckH, DrawIdleTruck);

    // The luck panel's free-money picture.
    atlas.Add("LuckCashBag", 300, 300, DrawLuckCashBag);

    // Main screen frames.
    atlas.Add("TopBar", 360, 200, DrawTopBar, {90, 72, 90, 40});
    atlas.Add("CashPanel", 220, 84, DrawCashPanel, {42, 40, 42, 40});
    atlas.Add("TabButton", 200, 170, DrawTabButton, {50, 36, 50, 60});
    atlas.Add("TabPanel", 1000, 900, DrawTabPanel, {60, 60, 60, 60});
    atlas.Add("ListCell", 960, 200, DrawListCell, {50, 50, 50, 50});
    atlas.Add("IconWell", 170, 170, DrawIconWell);
    atlas.Add("ProgressBack", 400, 56, DrawProgressBack, {28, 26, 28, 26});
    atlas.Add("ProgressFill", 400, 56, DrawProgressFill, {28, 26, 28, 26});
    atlas.Add("BuffBack", kBuffIcon, kBuffIcon, DrawBuffBack);
    atlas.Add("BuffFill", kBuffIcon, kBuffIcon, DrawBuffFill);

    // Main screen buttons and tab icons.
    atlas.Add("ICON_Exclamation", 84, 84, DrawExclamation);
    atlas.Add("ICON_Setting", kMenuIcon, kMenuIcon, DrawSettingIcon);
    atlas.Add("ICON_SoundOn", kMenuIcon, kMenuIcon, DrawSoundOnIcon);
    atlas.Add("ICON_SoundOff", kMenuIcon, kMenuIcon, DrawSoundOffIcon);
    atlas.Add("ICON_Achievement", kMenuIcon, kMenuIcon, DrawTrophyIcon);
    atlas.Add("ICON_Achievement_Has", kMenuIcon, kMenuIcon, DrawTrophyStarIcon);
    atlas.Add("ICON_Dashboard", kMenuIcon, kMenuIcon, DrawSpeedometerIcon);
    atlas.Add("ICON_Boost", kMenuIcon, kMenuIcon, DrawBoltIcon);
    atlas.Add("ICON_Vehicle", kMenuIcon, kMenuIcon, DrawCarIcon);
    atlas.Add("ICON_Upgrades", kMenuIcon, kMenuIcon, DrawWrenchIcon);
    atlas.Add("ICON_Shop", kMenuIcon, kMenuIcon, DrawShopBagIcon);
    atlas.Add("ICON_Language", kMenuIcon, kMenuIcon, DrawGlobeIcon);
    atlas.Add("ICON_Back", 100, 100, DrawTurnBackIcon);
    atlas.Add("ICON_Coin", 120, 120, DrawCoin);
    atlas.Add("ICON_Note", 150, 120, DrawNote);

    // Status widgets.
    AddPivoted(atlas, "DashboardDial", 300, 230, DrawDashboardDial, kDialPivot);
    AddPivoted(atlas, "Needle", 44, 150, DrawNeedle, kNeedlePivot);
    atlas.Add("Alarm", 120, 140, DrawAlarm);
    atlas.Add("AlarmGlow", 200, 200, DrawAlarmGlow);
    atlas.Add("ClickBtn", 260, 260, DrawClickButton);

    // Panels: dialogs, titles, close button, tooltips, fields, toggles, stars.
    atlas.Add("PanelBack", 900, 1100, DrawPanelBack, {80, 80, 80, 80});
    atlas.Add("RibbonTitle", 640, 140, DrawRibbonTitle, {130, 40, 130, 40});
    atlas.Add("CloseButton", 110, 110, DrawCloseButton);
    atlas.Add("TooltipBack", 300, 130, DrawTooltipBack, {36, 36, 36, 36});
    atlas.Add("InputBack", 300, 100, DrawInputBack, {30, 30, 30, 30});
    atlas.Add("ToggleBack", 84, 84, DrawToggleBack);
    atlas.Add("ToggleCheck", 84, 84, DrawToggleCheck);
    atlas.Add("ICON_Check", kTipIcon, kTipIcon, DrawCheck);
    atlas.Add("StarEmpty", 130, 130, DrawStarEmpty);
    atlas.Add("StarFull", 130, 130, DrawStarFull);

    // Tutorial pointer and reward highlights.
    AddPivoted(atlas, "Finger", 170, 210, DrawFinger, kFingerPivot);
    atlas.Add("GlowRing", 260, 260, DrawGlowRing);
    atlas.Add("Sparkle", 96, 96, DrawSparkleFlash);
}

}  // namespace artgen
