/*
 * Checks colour text conversion, the camera size chosen for a screen, and the grey look of images.
 * The colour and camera tests call static functions with plain values and need no world. The grey
 * test builds objects, so it resets the world itself at both ends instead of relying on a fixture.
 */
#include <gtest/gtest.h>

#include "Platform.h"
#include "core/GameObject.h"
#include "core/World.h"
#include "presentation/HexColor.h"
#include "presentation/ImageGrey.h"
#include "presentation/ScreenAdaptation.h"
#include "ui/Image.h"

using namespace platform;

TEST(HexColorTest, ConvertsBothWaysAndChecksItsPattern) {
    Color lit = HexColor::HexToColor("FFDD00FF");
    EXPECT_NEAR(lit.r, 1, 1e-4);
    // DD is 221, and 221 / 255 is 0.8667. Likewise F3 gives 243 / 255 = 0.9529 and 3D gives 61 /
    // 255 = 0.2392 below.
    EXPECT_NEAR(lit.g, 0.8667f, 1e-4);
    EXPECT_NEAR(lit.b, 0, 1e-4);
    EXPECT_EQ(HexColor::ColorToHex(lit), "FFDD00FF");
    Color alarm = HexColor::HexToColor("F33D3DFF");
    EXPECT_NEAR(alarm.r, 0.9529f, 1e-4);
    EXPECT_NEAR(alarm.g, 0.2392f, 1e-4);
    EXPECT_EQ(HexColor::ColorToHex(alarm), "F33D3DFF");
    EXPECT_EQ(HexColor::HexToColor("ffdd00ff"), lit);  // either case reads
    // The pattern is stricter than the reader: it wants exactly eight digits with upper-case
    // letters, so "ffdd00ff" is refused here although HexToColor accepts it.
    for (auto [text, ok] : std::initializer_list<std::pair<const char*, bool>>{{"FFDD00FF", true},
                                                                               {"ffdd00ff", false},
                                                                               {"FFDD00F", false},
                                                                               {"FFDD00FF0", false},
                                                                               {"GGDD00FF", false},
                                                                               {"0123ABCD", true}})
        EXPECT_EQ(HexColor::IsHexColor(text), ok) << text;
}

TEST(ScreenAdaptationTest, CameraSizesForKnownScreensOnly) {
    struct Case {
        int w, h;
        float size;
    };
    // Zero means that the table has no size to set. The match is on exact width and height:
    // 1080x2340 gives 0 though 1080x2316 is known, and so does 1080x2160 turned sideways.
    for (Case c : {Case{720, 1280, 0},
                   {1080, 1920, 0},
                   {720, 1344, 6},
                   {720, 1520, 6.3f},
                   {1080, 2160, 6},
                   {1080, 2316, 6.3f},
                   {1125, 2436, 6.3f},
                   {1440, 2560, 5.2f},
                   {1440, 2880, 6},
                   {1080, 2340, 0},
                   {2160, 1080, 0}})
        EXPECT_FLOAT_EQ(UICanvasAdptiveCom::CameraSizeFor(c.w, c.h), c.size) << c.w << "x" << c.h;
}

TEST(ScreenAdaptationTest, WindowsOutsideTheTableStillShowTheWholeFactoryAcross) {
    struct Case {
        int w, h;
        float size;
    };
    // Off the table, a window taller than 9:16 scales the base size by its extra height: 540x1200
    // is 1.25 times as tall for its width, so 5.2 becomes 6.5. Wider windows keep 5.2. A listed
    // size wins over this rule: 720x1520 would work out at about 6.18 but gets 6.3.
    for (Case c : {Case{540, 960, 5.2f},  // the default window, 9:16
                   {1080, 1920, 5.2f},    // listed as unchanged
                   {720, 1520, 6.3f},     // listed
                   {540, 1200, 6.5f},     // taller than 9:16: the width stays in view
                   {1080, 2340, 6.338f},  // a tall phone the table does not list
                   {2160, 1080, 5.2f},    // sideways: the height decides
                   {900, 900, 5.2f}})
        EXPECT_NEAR(UICanvasAdptiveCom::FittedCameraSize(c.w, c.h, 5.2f), c.size, 0.01f)
            << c.w << "x" << c.h;
}

TEST(ImageGreyTest, GreyedGraphicsShareOneMaterialAndRestoreAlone) {
    World::Reset();
    RegisterPlatformTypes();
    auto* a = GameObject::Create("A", nullptr, true)->AddComponent<Image>();
    auto* b = GameObject::Create("B", nullptr, true)->AddComponent<Image>();
    ImageGrey::OnImageGrey(a);
    ImageGrey::OnImageGrey(b);
    ASSERT_NE(a->material, nullptr);
    EXPECT_EQ(a->material, b->material);
    EXPECT_TRUE(a->IsGrey());
    // Dropping the material from one image releases its own reference; the other still holds the
    // shared material and stays grey.
    a->material.reset();
    EXPECT_FALSE(a->IsGrey());
    EXPECT_TRUE(b->IsGrey());
    World::Reset();
}
