/*
 * Checks how a canvas scales and places rectangles, which object a pointer press reaches, and
 * which colours end up in the rendered frame. Every test starts from a reset world and engine with
 * one canvas in a 540 x 960 window. Pointer calls go to Input, engine frames let the event system
 * turn them into handler calls, and the handlers append to one shared log whose content and order
 * the tests compare. Placement and drawing are checked directly, with no engine frame in between.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Time.h"
#include "core/World.h"
#include "render/RenderSystem.h"
#include "render/Screen.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

using namespace platform;

namespace {

class Clicks : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerExitHandler {
  public:
    // Borrowed from the fixture, and must be set before an event arrives, since the handlers use
    // it without a null check.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back(name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back(name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back(name() + ".click"); }
    void OnPointerExit(PointerEventData&) override { log->push_back(name() + ".exit"); }
};

class CanvasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        Engine::Get().Reset();
        Input::Reset();
        Time::Reset();
        RegisterPlatformTypes();
        Screen::SetSize(540, 960);
        Engine::Get().AddSystem(&events);
        GameObject* cgo = GameObject::Create("Canvas", nullptr, true);
        canvas = cgo->AddComponent<Canvas>();
        cgo->AddComponent<CanvasScaler>();
        // No frame has run yet, so the placement is worked out by hand before a test reads the
        // scale or any corners.
        canvas->UpdatePlacement();
    }
    void TearDown() override {
        World::Reset();
        Engine::Get().Reset();
    }
    GameObject* Button(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent) {
        GameObject* go = GameObject::Create(name, parent, true);
        // The cast is unchecked: it holds only for objects whose transform is a RectTransform,
        // which is why they are all created with `true` as the last argument.
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->set_anchoredPosition(pos);
        rt->set_sizeDelta(size);
        go->AddComponent<Image>();
        go->AddComponent<Clicks>()->log = &log;
        return go;
    }
    void Click(Vec2 screen) {
        // Press and release both go in before the first frame, so a tap shorter than a frame must
        // still deliver both.
        Input::PointerDown(screen);
        Input::PointerUp(screen);
        Engine::Get().Frame(1.0f / 60);
        Engine::Get().Frame(1.0f / 60);
    }
    // The engine is handed the address of this member, so TearDown resets the engine before the
    // fixture is destroyed.
    EventSystem events;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

TEST_F(CanvasTest, ReferenceResolutionFitsTheWindow) {
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    // The smaller ratio wins: 540 / 1080 and 960 / 1920 are both 0.5. At 1200 x 960 the height
    // still gives 0.5, and 1200 / 0.5 makes the width 2400.
    EXPECT_EQ(canvas->size(), Vec2(1080, 1920));
    // A wider window: the whole reference height fits and the width grows.
    Screen::SetSize(1200, 960);
    canvas->UpdatePlacement();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(canvas->size(), Vec2(2400, 1920));
}

TEST_F(CanvasTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    GameObject* bar = GameObject::Create("Bar", canvas->gameObject(), true);
    auto* rt = static_cast<RectTransform*>(bar->transform());
    rt->set_anchorMin({0, 1});
    rt->set_anchorMax({1, 1});
    rt->set_pivot({0.5f, 1});
    // Across a stretched axis the size is relative to the parent: 1080 - 40 leaves 1040 units.
    // Vertically both anchors sit at the top, so 200 is the real height.
    rt->set_sizeDelta({-40, 200});
    rt->set_anchoredPosition({0, -10});
    auto corners = rt->GetWorldCorners();
    // Canvas units are screen pixels x 2 here: 20 units of inset are 10 pixels.
    EXPECT_NEAR(corners[0].x, 10, 1e-3);
    EXPECT_NEAR(corners[2].x, 530, 1e-3);
    // The pivot is the top edge, 10 units below the canvas top: 1910 units, or 955 pixels. The
    // bottom is 200 units lower, at 855.
    EXPECT_NEAR(corners[2].y, 955, 1e-3);
    EXPECT_NEAR(corners[0].y, 855, 1e-3);
    rt->set_offsetMin({100, rt->offsetMin().y});
    EXPECT_NEAR(rt->GetWorldCorners()[0].x, 50, 1e-3);
    // Children follow their parent's rectangle when it changes.
    GameObject* fill = GameObject::Create("Fill", bar, true);
    auto* frt = static_cast<RectTransform*>(fill->transform());
    frt->set_anchorMin({0, 0});
    frt->set_anchorMax({1, 1});
    frt->set_sizeDelta({0, 0});
    // The top stays at 1910 units and the bottom drops to 1510, or 755 pixels. The width is passed
    // back unchanged because set_offsetMin has altered it.
    rt->set_sizeDelta({rt->sizeDelta().x, 400});
    EXPECT_NEAR(frt->GetWorldCorners()[0].y, 755, 1e-3);
}

TEST_F(CanvasTest, ClickGoesToTheTopmostTargetAndExitFollowsRelease) {
    // "Under" spans 170 to 370 pixels across and "Over" 270 to 370, so the later sibling lies
    // wholly within the earlier one.
    GameObject* under = Button("Under", {0, 0}, {400, 400}, canvas->gameObject());
    Button("Over", {100, 0}, {200, 200}, canvas->gameObject());
    (void)under;
    Click({270 + 50, 480});  // centre of "Over"
    EXPECT_EQ(log, (std::vector<std::string>{"Over.down", "Over.up", "Over.click", "Over.exit"}));
    log.clear();
    Click({270 - 80, 480});  // only "Under" is there
    EXPECT_EQ(log.front(), "Under.down");
    EXPECT_EQ(log[2], "Under.click");
}

TEST_F(CanvasTest, ReleaseElsewhereIsNotAClickAndGroupsBlockRaycasts) {
    GameObject* a = Button("A", {0, 300}, {200, 200}, canvas->gameObject());
    Input::PointerDown({270, 480 + 150});
    Input::PointerMove({270, 100});
    Input::PointerUp({270, 100});
    Engine::Get().Frame(1.0f / 60);
    Engine::Get().Frame(1.0f / 60);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.click"), 0);
    // The release still goes to the object that was pressed, although the pointer has left it;
    // only the click is withheld.
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.up"), 1);
    log.clear();
    a->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Click({270, 480 + 150});
    EXPECT_TRUE(log.empty());
}

TEST_F(CanvasTest, DrawsImagesWithGreyOutIntoTheFrame) {
    RenderSystem render;
    ASSERT_TRUE(render.Init(540, 960));
    GameObject* go = Button("Red", {0, 0}, {200, 200}, canvas->gameObject());
    go->GetComponent<Image>()->color = Color(1, 0, 0, 1);
    render.Render();
    auto pixel = [&](int x, int y) {
        auto* px = static_cast<std::uint32_t*>(render.frame()->pixels);
        // The pitch is in bytes and the pixels are 4 bytes wide, hence the division to step by
        // rows.
        return px[y * (render.frame()->pitch / 4) + x];
    };
    EXPECT_EQ(pixel(270, 480) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(pixel(10, 10) & 0xFFFFFF, 0x000000u);
}

}  // namespace
