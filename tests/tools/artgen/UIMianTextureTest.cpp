// Checks on the main interface atlas: every picture the screens ask for by name is there,
// nine-slice sprites stretch cleanly, every sprite keeps a transparent margin, and the
// pictures that turn or point have their pivot where it belongs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "ArtPixels.h"
#include "Atlases.h"
#include "Surface.h"

namespace artgen {
namespace {

using testing::Alpha;
using testing::BuildAtlas;
using testing::Difference;
using testing::FindSprite;
using testing::Pixel;

AtlasBuilder MainInterfaceAtlas() {
    return BuildAtlas("UIMianTexture");
}

// The sprite is drawn at its own width and height, so pixel coordinates in the tests line up with
// its border and pivot numbers.
Surface Render(const SpriteSource& s) {
    return testing::Render(s.draw, s.width, s.height);
}

// Counts pixels that are more than half covered. Faint shadows and thin antialiased edges stay out
// of the count, and so does an alpha of exactly 128.
int OpaquePixels(cairo_surface_t* s) {
    int count = 0;
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(s); ++x)
            if (Alpha(s, x, y) > 128) ++count;
    return count;
}

// The names the screens load from this atlas, and where they are used.
const std::map<std::string, std::string>& NamesTheScreensLoad() {
    // The value only goes into the failure message, to tell which screen loses its picture; the
    // lookup uses the key alone.
    static const std::map<std::string, std::string> kNames{
        {"LvUp", "list row state icon"},
        {"ICON_Lock", "list row state icon"},
        {"ICON_Unlock", "list row state icon"},
        {"Button_yellow", "pressed row button"},
        {"Button_red", "video-offer row button"},
        {"ICON_ADS", "video tip on boost rows and row buttons"},
        {"gem", "diamond tip on boost rows"},
        {"gem1", "luck panel's free-gem picture"},
        {"ICON_Recycle", "upgrades row 0"},
        {"ICON_Press", "upgrades rows 1 and 2"},
        {"ICON_Crush", "upgrades rows 3 to 6"},
        {"ICON_Gravity", "upgrades row 7"},
        {"ICON_TimeWarp_1", "boost row 0"},
        {"ICON_GemWarp_1", "boost row 1, shop row 0"},
        {"ICON_TimeWarp_2", "boost row 2"},
        {"ICON_TimeWarp_3", "boost row 3"},
        {"ICON_TimeWarp_4", "boost row 4"},
        {"ICON_Multi_2", "boost row 5, luck panel 4Multi"},
        {"ICON_Multi_3", "boost row 6"},
        {"ICON_Multi_4", "boost row 7, luck panel 8Multi"},
        {"ICON_Multi_5", "boost row 8"},
        {"ICON_Recovery", "settings row 0"},
        {"ICON_Private", "settings row 1"},
        {"Buff03", "firepower buff view and offer"},
        {"Buff04", "rare-metal buff view and offer"},
        {"Buff05", "bomb buff view and offer"},
        {"GreenCar_1", "truck with 1 load"},
        {"GreenCar_2", "truck with 2 loads"},
        {"GreenCar_3", "truck with 3 loads"},
        {"GreenCar_4", "truck with 4 loads"},
        {"GreenCar_5", "truck with 5 loads, arrived"},
    };
    return kNames;
}

// The main screen's and the panels' own pictures, placed by the screens' templates.
constexpr const char* kTemplateArt[] = {
    "TopBar",
    "CashPanel",
    "TabButton",
    "TabPanel",
    "ListCell",
    "IconWell",
    "Button_green",
    "Button_blue",
    "Button_grey",
    "ProgressBack",
    "ProgressFill",
    "ICON_Exclamation",
    "ICON_Setting",
    "ICON_SoundOn",
    "ICON_SoundOff",
    "ICON_Achievement",
    "ICON_Achievement_Has",
    "ICON_Dashboard",
    "ICON_Truck",
    "ICON_Boost",
    "ICON_Vehicle",
    "ICON_Upgrades",
    "ICON_Shop",
    "ICON_Coin",
    "ICON_Note",
    "ICON_Language",
    "ICON_Back",
    "ICON_Check",
    "Finger",
    "GlowRing",
    "Sparkle",
    "PanelBack",
    "RibbonTitle",
    "CloseButton",
    "Needle",
    "DashboardDial",
    "Alarm",
    "AlarmGlow",
    "ClickBtn",
    "BuffBack",
    "BuffFill",
    "TooltipBack",
    "InputBack",
    "ToggleBack",
    "ToggleCheck",
    "StarEmpty",
    "StarFull",
};

// Sprites the interface stretches: they must carry a nine-slice border.
constexpr const char* kStretched[] = {
    "Button_yellow", "Button_red",  "Button_green", "Button_blue", "Button_grey",  "TopBar",
    "CashPanel",     "TabButton",   "TabPanel",     "ListCell",    "ProgressBack", "ProgressFill",
    "PanelBack",     "RibbonTitle", "TooltipBack",  "InputBack",
};

// EXPECT rather than ASSERT, so a single run lists every missing name instead of stopping at the
// first.
TEST(UIMianTextureTest, HasEveryPictureTheScreensAskFor) {
    const AtlasBuilder atlas = MainInterfaceAtlas();
    for (const auto& [name, use] : NamesTheScreensLoad())
        EXPECT_NE(FindSprite(atlas, name), nullptr) << name << " (" << use << ")";
    for (const char* name : kTemplateArt)
        EXPECT_NE(FindSprite(atlas, name), nullptr) << name;
}

TEST(UIMianTextureTest, StretchedSpritesHaveBordersThatLeaveAMiddle) {
    const AtlasBuilder atlas = MainInterfaceAtlas();
    for (const char* name : kStretched) {
        const SpriteSource* s = FindSprite(atlas, name);
        // Stops the test here, because the lines below read through the pointer.
        ASSERT_NE(s, nullptr) << name;
        const Border& b = s->border;
        EXPECT_GT(b.left, 0) << name;
        EXPECT_GT(b.right, 0) << name;
        EXPECT_GT(b.top, 0) << name;
        EXPECT_GT(b.bottom, 0) << name;
        // At least a few pixels between the borders, so there is something to stretch.
        EXPECT_GE(s->width - b.left - b.right, 4) << name;
        // Sprites stretch in height too, so the same rule holds here: 40 high with borders of 18
        // and 18 leaves 4 and passes, while 18 and 19 leaves 3 and fails.
        EXPECT_GE(s->height - b.top - b.bottom, 4) << name;
    }
}

TEST(UIMianTextureTest, MiddleOfEveryNineSliceIsTheSameAllTheWayAcross) {
    // Stretching repeats the middle columns; any detail drawn there would smear.
    const AtlasBuilder atlas = MainInterfaceAtlas();
    // Goes over the atlas itself and not over kStretched, so a new sprite with a border is checked
    // without being listed.
    for (const SpriteSource& s : atlas.Sprites()) {
        if (s.border.IsZero()) continue;
        Surface image = Render(s);
        // Both ends belong to the middle. A sprite 40 wide with borders of 12 and 12 gives x0 = 12
        // and x1 = 27, which is 16 columns.
        const int x0 = s.border.left, x1 = s.width - s.border.right - 1;
        int worst = 0, worstRow = 0;
        for (int y = 0; y < s.height; ++y)
            for (int x = x0 + 1; x <= x1; ++x) {
                // Each pixel is compared with the first middle pixel of its own row, not with its
                // left neighbour, so a slow drift across the middle adds up and is caught. Rows
                // may differ from one another, which leaves vertical gradients allowed.
                const int d = Difference(Pixel(image.get(), x, y), Pixel(image.get(), x0, y));
                // The row is kept along with the value so that the message can point at it; on a
                // tie the topmost row stays.
                if (d > worst) worst = d, worstRow = y;
            }
        // Differences up to 3 pass, which leaves room for rounding in the drawing.
        EXPECT_LE(worst, 3) << s.name << " varies across its middle in row " << worstRow;
    }
}

// When a texture is filtered, samples at a sprite's edge can pick up colour from its neighbour in
// the atlas; the empty margin keeps that from showing.
TEST(UIMianTextureTest, EverySpriteKeepsATwoPixelTransparentMargin) {
    const AtlasBuilder atlas = MainInterfaceAtlas();
    for (const SpriteSource& s : atlas.Sprites()) {
        Surface image = Render(s);
        int most = 0;
        // Ring 0 is the outermost frame of pixels and ring 1 the one inside it. For a sprite 64
        // wide and 64 high, ring 1 covers rows 1 and 62 and columns 1 and 62, each from 1 to 62.
        // Corners are read twice, which does no harm to a maximum.
        for (int ring = 0; ring < 2; ++ring) {
            for (int x = ring; x < s.width - ring; ++x)
                most = std::max({most, Alpha(image.get(), x, ring),
                                 Alpha(image.get(), x, s.height - 1 - ring)});
            for (int y = ring; y < s.height - ring; ++y)
                most = std::max(
                    {most, Alpha(image.get(), ring, y), Alpha(image.get(), s.width - 1 - ring, y)});
        }
        // An alpha of 1 or 2 out of 255 cannot be seen, so such a trace of a soft edge still
        // passes.
        EXPECT_LE(most, 2) << s.name << " reaches its edge";
    }
}

TEST(UIMianTextureTest, TurningAndPointingPicturesHaveTheirPivotOnTheirShape) {
    const AtlasBuilder atlas = MainInterfaceAtlas();
    // The needle turns about its hub on the gauge's socket; the finger's pivot is its tip.
    for (const char* name : {"Needle", "DashboardDial", "Finger"}) {
        const SpriteSource* s = FindSprite(atlas, name);
        ASSERT_NE(s, nullptr) << name;
        Surface image = Render(*s);
        // The pivot is a fraction of the sprite's size with y counted from the bottom, while pixel
        // rows count from the top, hence the 1 - y below. A pivot of (0.5, 0.25) on a sprite 100
        // wide and 200 high lands on column 50, row 150.
        const int px = static_cast<int>(s->pivot.x * s->width);
        const int py = static_cast<int>((1 - s->pivot.y) * s->height);
        // A pivot on the far right or bottom edge fails here, since x = 1 gives px = width and y =
        // 0 gives py = height, both one past the last pixel.
        ASSERT_TRUE(px >= 0 && px < s->width && py >= 0 && py < s->height) << name;
        // Within a few pixels of the pivot there is paint (the tip is rounded).
        int near = 0;
        // Searches a square of 13 by 13 pixels centred on the pivot.
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx) {
                const int x = px + dx, y = py + dy;
                // The square may hang over the sprite's edge when the pivot lies close to it;
                // those positions hold no pixel to read.
                if (x >= 0 && y >= 0 && x < s->width && y < s->height)
                    near = std::max(near, Alpha(image.get(), x, y));
            }
        // At least one pixel in the square must be fully opaque, so a glow or a soft shadow around
        // the pivot is not enough.
        EXPECT_EQ(near, 255) << name;
    }
    const SpriteSource* needle = FindSprite(atlas, "Needle");
    const SpriteSource* dial = FindSprite(atlas, "DashboardDial");
    ASSERT_TRUE(needle && dial);
    // An exact comparison is fine because 0.5 has an exact binary form.
    EXPECT_EQ(needle->pivot.x, 0.5);
    EXPECT_EQ(dial->pivot.x, 0.5);
    // With y counted from the bottom, a value under 0.5 puts the hub in the lower half, which
    // leaves the longer part of the picture above it.
    EXPECT_LT(needle->pivot.y, 0.5) << "the needle must point up from its hub";
}

TEST(UIMianTextureTest, TruckFillsUpWithEveryLoad) {
    const AtlasBuilder atlas = MainInterfaceAtlas();
    int previous = 0;
    const SpriteSource* idle = FindSprite(atlas, "ICON_Truck");
    ASSERT_NE(idle, nullptr);
    // The idle truck sets the starting count, so even the first load has to add paint to it. The
    // temporary surface lives until the end of this statement, long enough for the count.
    previous = OpaquePixels(Render(*idle).get());
    for (int loads = 1; loads <= 5; ++loads) {
        const std::string name = "GreenCar_" + std::to_string(loads);
        const SpriteSource* s = FindSprite(atlas, name);
        ASSERT_NE(s, nullptr) << name;
        // Pictures of one size can replace each other in the same place without a jump or a change
        // of scale.
        EXPECT_EQ(s->width, idle->width) << name << " must swap in for the idle truck";
        EXPECT_EQ(s->height, idle->height) << name;
        const int painted = OpaquePixels(Render(*s).get());
        EXPECT_GT(painted, previous) << name << " shows no more load than the stage before";
        // Each stage is measured against the one just before it, so the counts must rise strictly
        // from the idle truck through all five loads.
        previous = painted;
    }
}

}  // namespace
}  // namespace artgen
