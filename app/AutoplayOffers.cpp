// The automatic player and the random rewards: it taps the special project when it falls into
// view, takes the lucky event it carries (with the video when one is ready, else the free sum),
// takes the special events the main screen offers, and never switches level mode on (in a game
// saved in level mode it levels up whenever the bar is full).
#include <string>

#include "app/Autoplay.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "ui/Button.h"
#include "ui/InputScript.h"

namespace {

constexpr float kLookEvery = 0.4f;
// How long an offer waits for its video before it is taken without one.
constexpr float kVideoPatience = 3.0f;
const std::string kScreen = "UI_Canvas/UI/UIMainFactory/";
const std::string kLuck = "UI_Canvas/UI/UILuck/Panel_Luck/";
const std::string kSpecial = "UI_Canvas/UI/UI_RandomEventSP/Panel_Luck/";
const std::string kQuestion = "UI_Canvas/UI/UILevelModeConfirm/Panel_Confirm/";
const std::string kProject = "MapRoot/WorldBallList/BigProjectSpecific";
// Below this the project has left the line.
constexpr float kLineBottom = -4.0f;

platform::GameObject* Live(const std::string& path) {
    platform::GameObject* go = platform::GameObject::FindInScenes(path);
    return go && go->activeInHierarchy() ? go : nullptr;
}

bool Pressable(const std::string& path) {
    platform::GameObject* go = Live(path);
    auto* b = go ? go->GetComponent<platform::Button>() : nullptr;
    return b && b->IsInteractable();
}

}  // namespace

bool Autoplay::TakeRewardOffers() {
    if (Live("UI_Canvas/UI/UILevelModeConfirm"))
        return PressPath(kQuestion + "Button_No", "keeps the normal top bar");
    if (Live("UI_Canvas/UI/UILuck")) return HandleLuckPanel();
    if (Live("UI_Canvas/UI/UI_RandomEventSP")) return HandleSpecialEventPanel();
    offerWait_ = 0;
    // A game saved in level mode: its level-up pays once the bar is full.
    if (Pressable(kScreen + "UITop/UILevelUp/LevelUpbtn"))
        return PressPath(kScreen + "UITop/UILevelUp/LevelUpbtn", "levels up");
    if (Live(kScreen + "RandomEventSP"))
        return PressPath(kScreen + "RandomEventSP", "takes the special event offered");
    return TapSpecialProject();
}

bool Autoplay::HandleLuckPanel() {
    offerWait_ += kLookEvery;
    const bool patient = offerWait_ < kVideoPatience;
    if (Pressable(kLuck + "FreeMoney/ADSButton"))
        return PressPath(kLuck + "FreeMoney/ADSButton", "takes the lucky cash with the video");
    if (Pressable(kLuck + "Button"))
        return PressPath(kLuck + "Button", "takes the lucky multiplier with the video");
    if (patient) return false;
    if (Pressable(kLuck + "FreeMoney/Button"))
        return PressPath(kLuck + "FreeMoney/Button", "takes the lucky cash");
    if (Pressable(kLuck + "Button_Close"))
        return PressPath(kLuck + "Button_Close", "lets the lucky multiplier go: no video");
    return false;
}

bool Autoplay::HandleSpecialEventPanel() {
    offerWait_ += kLookEvery;
    if (Pressable(kSpecial + "Button"))
        return PressPath(kSpecial + "Button", "takes the special event");
    // Waiting for a video, or for the reward of the one it watched.
    if (offerWait_ < kVideoPatience * 4) return false;
    if (Pressable(kSpecial + "CloseButton"))
        return PressPath(kSpecial + "CloseButton", "lets the special event go: no video");
    return false;
}

bool Autoplay::TapSpecialProject() {
    platform::GameObject* project = platform::GameObject::FindInScenes(kProject);
    platform::Camera* cam = platform::Camera::main();
    if (!project || !cam) return false;
    const platform::Vec3 p = project->transform()->position();
    const platform::Vec3 s = cam->WorldToScreenPoint(p);
    // Parked off to the side between its falls.
    if (s.x < 0 || s.x > static_cast<float>(platform::Screen::width())) return false;
    const float camY = cam->transform()->position().y;
    const float half = cam->orthographicSize();
    if (p.y < camY - half + 1.5f) {
        // It falls to the press below the part of the factory in view: a look down there.
        if (p.y < kLineBottom || sinceLookDown_ < 2.0f) return false;
        sinceLookDown_ = 0;
        auto middle = platform::InputScript::ScreenPointOf(kScreen + "DropImage");
        if (!middle) return false;
        pointer_.Drag(*middle, {0, 300}, 0.4f);
        return true;
    }
    // In view and clear of the top bar.
    if (p.y > camY + half - 2.5f) return false;
    return PressScreen({s.x, s.y}, "taps the special project");
}
