// Texts sized to fit their box: a caption in a taller face that wraps must still stay inside
// the box it was fitted to, in every script.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "Platform.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/World.h"
#include "render/DisplayList.h"
#include "render/RenderContext.h"
#include "render/RenderSystem.h"
#include "render/Screen.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/text/TextCache.h"

using namespace platform;

namespace {

class TextFitTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        World::Reset();
        Engine::Get().Reset();
        RegisterPlatformTypes();
        Screen::SetSize(1080, 1920);
        GameObject* cgo = GameObject::Create("Canvas", nullptr, true);
        canvas = cgo->AddComponent<Canvas>();
        cgo->AddComponent<CanvasScaler>();
        canvas->UpdatePlacement();
    }
    void TearDown() override {
        World::Reset();
        Engine::Get().Reset();
    }
    Canvas* canvas = nullptr;
};

// A video button's caption: a box one line high that the translated words may not fit on one
// line at the caption's own size.
TEST_P(TextFitTest, AFittedCaptionStaysInsideItsBox) {
    RenderSystem render;
    ASSERT_TRUE(render.Init(1080, 1920));
    GameObject* go = GameObject::Create("Caption", canvas->gameObject(), true);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->set_anchorMin({0.5f, 0.5f});
    rt->set_anchorMax({0.5f, 0.5f});
    rt->set_pivot({0.5f, 0.5f});
    rt->set_sizeDelta({236, 100});
    auto* caption = go->AddComponent<Text>();
    caption->set_text(GetParam());
    caption->fontSize = 54;
    caption->resizeTextForBestFit = true;
    caption->resizeTextMinSize = 22;
    caption->resizeTextMaxSize = 54;
    caption->color = Color(1, 1, 1, 1);
    render.Render();

    const SDL_Surface* frame = render.frame();
    auto corners = rt->GetWorldCorners();
    const int bottom = static_cast<int>(corners[0].y), top = static_cast<int>(corners[2].y);
    // Rows of the frame run from the top; a little room above and below the box is allowed.
    const int slack = 8;
    int inkedOutside = 0, inkedInside = 0;
    for (int y = bottom - 60; y < top + 60; ++y) {
        const int row = frame->h - 1 - y;
        for (int x = 0; x < frame->w; ++x) {
            const std::uint32_t p =
                static_cast<const std::uint32_t*>(frame->pixels)[row * (frame->pitch / 4) + x];
            if ((p & 0xFFFFFF) == 0) continue;
            (y < bottom - slack || y > top + slack ? inkedOutside : inkedInside) += 1;
        }
    }
    EXPECT_GT(inkedInside, 0) << "the caption is drawn";
    EXPECT_EQ(inkedOutside, 0) << "the caption runs out of its box";
}

INSTANTIATE_TEST_SUITE_P(Scripts, TextFitTest,
                         ::testing::Values("Get 4X", "احصل على 4 أضعاف", "获得4倍收入",
                                           "Получить x4", "Vierfaches Einkommen"),
                         [](const auto& info) { return "Caption" + std::to_string(info.index); });

}  // namespace

// A text whose scale changes every frame (a pulsing button) is fitted again each frame from the
// sizes it measured before: it must take the size a text fitted afresh takes, whatever came
// before, also after its words, its wrapping or its box change.
TEST(TextFitAcrossScales, ATextFittedAgainAndAgainTakesTheSizeOfOneFittedAfresh) {
    World::Reset();
    Engine::Get().Reset();
    RegisterPlatformTypes();
    RenderSystem render;
    ASSERT_TRUE(render.Init(540, 960));
    auto make = [](const std::string& text, bool wrap) {
        auto* t = GameObject::Create("T", nullptr, true)->AddComponent<Text>();
        t->set_text(text);
        t->resizeTextForBestFit = true;
        t->resizeTextMinSize = 10;
        t->resizeTextMaxSize = 48;
        t->horizontalOverflow = wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
        return t;
    };
    struct Step {
        const char* text;
        bool wrap;
        float width;
    };
    const Step steps[] = {{"Level mode", false, 134},
                          {"Level mode", false, 90},
                          {"等级模式", false, 90},
                          {"وضع المستويات", true, 90},
                          {"Level mode and more words", true, 120}};
    Text* pulsing = make("", false);
    for (const Step& step : steps) {
        pulsing->set_text(step.text);
        pulsing->horizontalOverflow =
            step.wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
        for (int i = 0; i < 160; ++i) {
            // Up from half size and back down, as a pulse goes.
            const float scale = 0.5f + 0.0131f * static_cast<float>(i < 80 ? i : 160 - i);
            Text* fresh = make(step.text, step.wrap);
            ASSERT_EQ(pulsing->FittedSize(scale, step.width, 40),
                      fresh->FittedSize(scale, step.width, 40))
                << step.text << " at scale " << scale;
            DestroyImmediate(fresh->gameObject());
        }
    }
    World::Reset();
    Engine::Get().Reset();
}

// A pulsing button's caption is rendered once and drawn from that picture while its scale
// wavers by a few percent; a scale that moves further, or settles, is rendered at exactly.
TEST(TextAtAWaveringScale, IsDrawnFromOnePictureAndRenderedAgainOnceItSettles) {
    World::Reset();
    Engine::Get().Reset();
    RegisterPlatformTypes();
    RenderSystem render;
    ASSERT_TRUE(render.Init(540, 960));
    auto* text = GameObject::Create("T", nullptr, true)->AddComponent<Text>();
    // Words no other test draws, so that what the shared cache holds is this test's.
    text->set_text("A caption that pulses");
    text->fontSize = 30;
    dynamic_cast<RectTransform*>(text->transform())->set_sizeDelta({200, 40});
    DisplayList list;
    auto drawAt = [&](float scale) {
        list.Begin(540, 960);
        RenderContext ctx(list);
        text->DrawGraphic(ctx, Affine2D::TRS({270, 480, 0}, 0, {scale, scale, 1}), 1);
    };
    TextCache& cache = Text::Cache();
    const auto misses = [&] { return cache.misses(); };

    drawAt(1.0f);
    const auto first = misses();
    for (int i = 0; i < 120; ++i)
        drawAt(1.0f + 0.05f * std::sin(static_cast<float>(i) * 0.3f));
    EXPECT_EQ(misses(), first) << "the pulse drew from the first picture";
    EXPECT_GT(list.size(), 0u) << "and it was drawn";

    drawAt(1.5f);
    EXPECT_EQ(misses(), first + 1) << "a scale half as large again is rendered at once";

    // Settled a little off the picture's scale: after a few frames, rendered exactly.
    for (int i = 0; i < 30; ++i)
        drawAt(1.53f);
    EXPECT_EQ(misses(), first + 2);
    World::Reset();
    Engine::Get().Reset();
}
