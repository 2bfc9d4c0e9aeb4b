// The interface read right to left: rectangles mirrored about their parents, texts and fills
// from the other side, directional pictures flipped, subtrees that keep left to right, and a
// change of direction at run time laying everything out again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "Platform.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/World.h"
#include "render/RenderSystem.h"
#include "render/Screen.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/LayoutDirection.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using namespace platform;

namespace {

class MirroringTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        Engine::Get().Reset();
        RegisterPlatformTypes();
        LayoutDirection::SetRightToLeft(false);
        // One canvas unit is one pixel: a 1080 x 1920 canvas over a 1080 x 1920 screen.
        Screen::SetSize(1080, 1920);
        GameObject* cgo = GameObject::Create("Canvas", nullptr, true);
        canvas = cgo->AddComponent<Canvas>();
        cgo->AddComponent<CanvasScaler>();
        canvas->UpdatePlacement();
    }
    void TearDown() override {
        LayoutDirection::SetRightToLeft(false);
        World::Reset();
        Engine::Get().Reset();
    }

    RectTransform* Rect(const char* name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                        Vec2 pivot, Vec2 position, Vec2 size) {
        GameObject* go = GameObject::Create(name, parent, true);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->set_anchorMin(anchorMin);
        rt->set_anchorMax(anchorMax);
        rt->set_pivot(pivot);
        rt->set_anchoredPosition(position);
        rt->set_sizeDelta(size);
        return rt;
    }

    // Left, bottom, right and top of a rectangle on the screen, in pixels (y up).
    static std::array<float, 4> Edges(const RectTransform* rt) {
        auto c = rt->GetWorldCorners();
        return {c[0].x, c[0].y, c[2].x, c[2].y};
    }

    Canvas* canvas = nullptr;
};

void ExpectEdges(const std::array<float, 4>& got, const std::array<float, 4>& want) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(got[static_cast<std::size_t>(i)], want[static_cast<std::size_t>(i)], 0.01f)
            << "edge " << i;
}

TEST_F(MirroringTest, RectanglesAreMirroredAboutTheirParentsWhateverTheirAnchorsAndPivot) {
    GameObject* root = canvas->gameObject();
    // A panel 40 from the left edge, a row stretched with unequal insets inside it, and an icon
    // at the row's left with an off-centre pivot.
    RectTransform* panel = Rect("Panel", root, {0, 1}, {0, 1}, {0, 1}, {40, -100}, {600, 400});
    RectTransform* row =
        Rect("Row", panel->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    row->set_offsetMin({10, 20});
    row->set_offsetMax({-50, -30});
    RectTransform* icon =
        Rect("Icon", row->gameObject(), {0, 0.5f}, {0, 0.5f}, {0.2f, 0.5f}, {30, 0}, {60, 60});

    const auto panelLtr = Edges(panel), rowLtr = Edges(row), iconLtr = Edges(icon);
    ExpectEdges(panelLtr, {40, 1420, 640, 1820});
    ExpectEdges(rowLtr, {50, 1440, 590, 1790});
    ExpectEdges(iconLtr, {68, 1585, 128, 1645});

    LayoutDirection::SetRightToLeft(true);
    auto mirror = [](std::array<float, 4> e) {
        return std::array<float, 4>{1080 - e[2], e[1], 1080 - e[0], e[3]};
    };
    ExpectEdges(Edges(panel), mirror(panelLtr));
    ExpectEdges(Edges(row), mirror(rowLtr));
    ExpectEdges(Edges(icon), mirror(iconLtr));
    // The values set stay those of the left-to-right layout.
    EXPECT_EQ(icon->anchoredPosition(), Vec2(30, 0));
    EXPECT_EQ(icon->pivot(), Vec2(0.2f, 0.5f));
    EXPECT_EQ(icon->placedPivot(), Vec2(0.8f, 0.5f));
    EXPECT_EQ(icon->placedAnchoredPosition(), Vec2(-30, 0));

    // Moving in the reading direction: further from the start edge, which is now the right one.
    icon->set_anchoredPosition({40, 0});
    EXPECT_NEAR(Edges(icon)[2], mirror(iconLtr)[2] - 10, 0.01f);

    LayoutDirection::SetRightToLeft(false);
    EXPECT_NEAR(Edges(icon)[0], iconLtr[0] + 10, 0.01f);
    ExpectEdges(Edges(panel), panelLtr);
}

TEST_F(MirroringTest, ASubtreeThatKeepsLeftToRightStaysWhereItIsAndWorldPlacementsHold) {
    GameObject* root = canvas->gameObject();
    RectTransform* keep = Rect("Keep", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    keep->set_keepsLeftToRight(true);
    RectTransform* pad =
        Rect("Pad", keep->gameObject(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {50, 50});
    RectTransform* free = Rect("Free", root, {0, 0}, {0, 0}, {0.3f, 0.9f}, {0, 0}, {80, 120});

    LayoutDirection::SetRightToLeft(true);
    ExpectEdges(Edges(pad), {100, 100, 150, 150});
    EXPECT_FALSE(pad->mirrored());
    EXPECT_FALSE(pad->readsRightToLeft());
    EXPECT_TRUE(free->mirrored());

    // Put at a world point (a finger over a target), a mirrored rectangle stays there.
    free->set_position({500, 700, 0});
    EXPECT_NEAR(free->position().x, 500, 0.01f);
    EXPECT_NEAR(free->position().y, 700, 0.01f);
    EXPECT_NEAR(Edges(free)[0], 500 - 0.7f * 80, 0.01f);

    // Moved under a mirrored parent, the pad is mirrored too.
    pad->gameObject()->SetParent(root, false);
    EXPECT_TRUE(pad->mirrored());
    ExpectEdges(Edges(pad), {930, 100, 980, 150});
}

std::uint32_t PixelAt(const RenderSystem& render, int x, int screenY) {
    const SDL_Surface* f = render.frame();
    // The frame's rows run from the top; tests speak of y up from the bottom.
    const int row = f->h - 1 - screenY;
    return static_cast<const std::uint32_t*>(f->pixels)[row * (f->pitch / 4) + x] & 0xFFFFFF;
}

bool Red(std::uint32_t rgb) {
    return (rgb >> 16 & 0xFF) > 200 && (rgb & 0xFF) < 50;
}
bool Blue(std::uint32_t rgb) {
    return (rgb & 0xFF) > 200 && (rgb >> 16 & 0xFF) < 50;
}

TEST_F(MirroringTest, HorizontalFillsAndDirectionalPicturesTurnAroundButPlainPicturesDoNot) {
    RenderSystem render;
    ASSERT_TRUE(render.Init(1080, 1920));
    GameObject* root = canvas->gameObject();
    // A picture red on its left half, blue on its right half.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(pixels, nullptr);
    const std::uint8_t redThenBlue[] = {255, 0, 0, 255, 0, 0, 255, 255};
    std::memcpy(pixels->pixels, redThenBlue, sizeof redThenBlue);
    auto picture = Sprite::WholeTexture(std::make_shared<Texture2D>(pixels));

    RectTransform* bar =
        Rect("Bar", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {400, 100});
    auto* fill = bar->gameObject()->AddComponent<Image>();
    fill->sprite = picture;
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0.25f;
    RectTransform* arrow =
        Rect("Arrow", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100});
    auto* pointer = arrow->gameObject()->AddComponent<Image>();
    pointer->sprite = picture;
    pointer->directional = true;
    RectTransform* plain =
        Rect("Plain", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {400, 100});
    plain->gameObject()->AddComponent<Image>()->sprite = picture;

    auto drawn = [&](RectTransform* rt, int fromLeft) {
        const auto e = Edges(rt);
        return PixelAt(render, static_cast<int>(e[0]) + fromLeft, static_cast<int>(e[1]) + 50);
    };
    render.Render();
    EXPECT_NE(drawn(bar, 20), 0u);
    EXPECT_EQ(drawn(bar, 380), 0u);
    EXPECT_TRUE(Red(drawn(arrow, 20)));
    EXPECT_TRUE(Blue(drawn(arrow, 380)));

    LayoutDirection::SetRightToLeft(true);
    render.Render();
    EXPECT_EQ(drawn(bar, 20), 0u);
    EXPECT_NE(drawn(bar, 380), 0u);
    EXPECT_TRUE(Blue(drawn(arrow, 20)));
    EXPECT_TRUE(Red(drawn(arrow, 380)));
    EXPECT_TRUE(Red(drawn(plain, 20)));
    EXPECT_TRUE(Blue(drawn(plain, 380)));
}

TEST_F(MirroringTest, TextsAlignedToOneSideAlignToTheOther) {
    RenderSystem render;
    ASSERT_TRUE(render.Init(1080, 1920));
    RectTransform* box = Rect("Label", canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                              {0.5f, 0.5f}, {0, 0}, {800, 100});
    auto* label = box->gameObject()->AddComponent<Text>();
    label->set_text("III");
    label->fontSize = 60;
    label->alignment = TextAnchor::MiddleLeft;
    label->color = Color(1, 1, 1, 1);
    // Whether any of the text is drawn within 200 pixels of the box's left or right edge.
    auto inked = [&](bool left) {
        const auto e = Edges(box);
        const int x0 = static_cast<int>(left ? e[0] : e[2] - 200);
        for (int x = x0; x < x0 + 200; ++x)
            for (int y = static_cast<int>(e[1]); y < static_cast<int>(e[3]); ++y)
                if (PixelAt(render, x, y) != 0) return true;
        return false;
    };
    render.Render();
    EXPECT_TRUE(inked(true));
    EXPECT_FALSE(inked(false));
    LayoutDirection::SetRightToLeft(true);
    render.Render();
    EXPECT_FALSE(inked(true));
    EXPECT_TRUE(inked(false));
}

}  // namespace
