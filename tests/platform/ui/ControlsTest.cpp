/*
 * Drives a button, a toggle group, a scroll view and an input field through simulated pointer and
 * keyboard input, then checks their state and callbacks. Tests give positions in canvas units from
 * the canvas centre, and Screen turns them into pixels before they reach Input. Input takes effect
 * in the frames run afterwards, so a check on its outcome has to follow a Frames call. Each frame
 * lasts 1/60 second, which makes the frame counts below stand for fixed times.
 */
#include <gtest/gtest.h>

#include "Platform.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Time.h"
#include "core/World.h"
#include "render/Screen.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

using namespace platform;

namespace {

class ControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        Engine::Get().Reset();
        Input::Reset();
        Time::Reset();
        RegisterPlatformTypes();
        // The fixture also has a function called Screen, but a name before `::` is looked up among
        // types and namespaces only, so this still finds the class.
        Screen::SetSize(540, 960);
        Engine::Get().AddSystem(&events);
        GameObject* cgo = GameObject::Create("Canvas", nullptr, true);
        canvas = cgo->AddComponent<Canvas>();
        cgo->AddComponent<CanvasScaler>();
    }
    void TearDown() override {
        World::Reset();
        Engine::Get().Reset();
    }
    // A rectangle with an image, centred at `pos` canvas units from the canvas centre.
    GameObject* Box(const char* name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
        // With no parent given, the box goes straight under the canvas, where `pos` is measured
        // from the centre.
        GameObject* go = GameObject::Create(name, parent ? parent : canvas->gameObject(), true);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->set_anchoredPosition(pos);
        rt->set_sizeDelta(size);
        // The image gives the pointer something to hit; the controls added to the box later react
        // through it.
        go->AddComponent<Image>();
        return go;
    }
    // Canvas units to screen pixels (the canvas is at half scale in a 540 x 960 window).
    static Vec2 Screen(Vec2 canvasPos) { return {270 + canvasPos.x / 2, 480 + canvasPos.y / 2}; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Get().Frame(1.0f / 60);
    }
    void Click(Vec2 canvasPos) {
        Input::PointerDown(Screen(canvasPos));
        Input::PointerUp(Screen(canvasPos));
        Frames(2);
    }
    EventSystem events;
    Canvas* canvas = nullptr;
};

TEST_F(ControlsTest, ButtonClicksOnlyWhileInteractableAndShowsItsPress) {
    GameObject* go = Box("Buy", {0, 0}, {300, 120});
    auto* b = go->AddComponent<Button>();
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    Click({0, 0});
    EXPECT_EQ(clicks, 1);
    Input::PointerDown(Screen({0, 0}));
    // One frame with the pointer still down is enough for both the state and the tint to change,
    // so the press is seen before its release.
    Frames(1);
    EXPECT_EQ(b->currentState(), Selectable::State::Pressed);
    EXPECT_EQ(go->GetComponent<Image>()->stateTint, b->pressedColor);
    Input::PointerUp(Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(clicks, 2);
    b->set_interactable(false);
    Click({0, 0});
    EXPECT_EQ(clicks, 2);
    b->set_interactable(true);
    // The button's own flag is on again here, so the refusal comes from the group alone:
    // IsInteractable takes both into account.
    go->AddComponent<CanvasGroup>()->interactable = false;
    Click({0, 0});
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(b->IsInteractable());
}

TEST_F(ControlsTest, TogglesInAGroupKeepOneOn) {
    GameObject* groupGo = GameObject::Create("Group", canvas->gameObject(), true);
    auto* group = groupGo->AddComponent<ToggleGroup>();
    Toggle* a = Box("A", {-200, 0}, {150, 150})->AddComponent<Toggle>();
    Toggle* b = Box("B", {200, 0}, {150, 150})->AddComponent<Toggle>();
    a->set_group(group);
    b->set_group(group);
    // "A" is turned on after both have joined the group and before the listener is added, so the
    // list below records only what the clicks do to "B".
    a->set_isOn(true);
    std::vector<bool> bChanges;
    b->onValueChanged.AddListener([&](bool on) { bChanges.push_back(on); });
    Click({200, 0});
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    Click({200, 0});  // the only one on stays on
    EXPECT_TRUE(b->isOn());
    // A single entry shows that the second click, which leaves "B" on, sends no notification
    // either.
    EXPECT_EQ(bChanges, (std::vector<bool>{true}));
}

TEST_F(ControlsTest, ScrollViewDragsFlicksAndSpringsBack) {
    GameObject* view = Box("View", {0, 0}, {600, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* contentGo = GameObject::Create("Content", view, true);
    auto* content = static_cast<RectTransform*>(contentGo->transform());
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({0.5f, 1});
    // The content is as wide as the view and 1200 units high in a 400 unit view, which leaves 800
    // units to scroll.
    content->set_sizeDelta({0, 1200});
    scroll->content = content;
    int changes = 0;
    scroll->onValueChanged.AddListener([&](Vec2) { ++changes; });
    Frames(1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);
    // Drag up by 200 canvas units (100 pixels): the content follows the finger.
    Input::PointerDown(Screen({0, 0}));
    // The press gets a frame of its own, so the moves that follow count as a drag from this point.
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        // Each step moves 20 units in 1/60 second, a speed of about 1200 units per second when the
        // finger lifts.
        Input::PointerMove(Screen({0, 20.0f * i}));
        Frames(1);
    }
    EXPECT_NEAR(content->anchoredPosition().y, 200, 1);
    Input::PointerUp(Screen({0, 200}));
    Frames(1);
    EXPECT_GT(scroll->velocity().y, 100);  // a flick keeps going
    // Five seconds are enough for the flick to die out; the speed must then be exactly zero, not
    // just small.
    Frames(300);
    EXPECT_GT(content->anchoredPosition().y, 200);
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_GT(changes, 0);
    // Pulled past the top, it comes back.
    content->set_anchoredPosition({0, -150});
    // An offset of -150 leaves a gap above the content, and it has 1.5 seconds to close.
    Frames(90);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1);
    scroll->set_verticalNormalizedPosition(0);
    // Position 1 is the top and 0 the bottom, so the offset is the whole range, 1200 - 400 = 800.
    // The setter works at once, without a frame.
    EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-2);
}

TEST_F(ControlsTest, InputFieldTakesTypingAndEndsOnReturn) {
    GameObject* go = Box("Field", {0, 0}, {500, 100});
    auto* field = go->AddComponent<InputField>();
    GameObject* label = GameObject::Create("Text", go, true);
    field->textComponent = label->AddComponent<Text>();
    // The limit counts characters, not bytes: "héllo" is 5 characters but 6 bytes in UTF-8, and
    // only the "!" is dropped.
    field->characterLimit = 5;
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    Click({0, 0});
    // Stops here if the click gave no focus, as the typing below would have no field to go to.
    ASSERT_TRUE(field->isFocused());
    Input::TextTyped("héllo!");
    Frames(1);
    EXPECT_EQ(field->text(), "héllo");
    Input::KeyDown(KeyCode::Backspace);
    Frames(1);
    EXPECT_EQ(field->text(), "héll");
    Input::KeyDown(KeyCode::Return);
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "héll");
    EXPECT_EQ(field->textComponent->text(), "héll");
}

}  // namespace
