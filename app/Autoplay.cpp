#include "app/Autoplay.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/CircleGuidanceController.h"
#include "framework/PoolManager.h"
#include "line/ProductsBall.h"
#include "render/Camera.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputScript.h"
#include "ui/RectTransform.h"

using platform::GameObject;
using platform::Vec2;

namespace {

constexpr float kLookEvery = 0.4f;
const std::string kScreen = "UI_Canvas/UI/UIMainFactory/";
const std::string kTabs = kScreen + "UIRL/CommodityPanelGroup/";
const std::string kGather = "UI_Canvas/UI/UIGather/Panel_Gather/";

GameObject* Live(const std::string& path) {
    return GameObject::FindInScenes(path);
}

bool Pressable(GameObject* go) {
    if (!go) return false;
    auto* b = go->GetComponent<platform::Button>();
    return b && b->IsInteractable();
}

// Whether a tab panel is out: its mask lets touches through.
bool TabOpen(const std::string& tab) {
    GameObject* mask = Live(kTabs + tab + "/Mask");
    auto* img = mask ? mask->GetComponent<platform::Image>() : nullptr;
    return img && !img->raycastTarget;
}

}  // namespace

void Autoplay::BeginFrame() {
    float dt = platform::Time::unscaledDeltaTime();
    pointer_.BeginFrame();
    sinceCollect_ += dt;
    sinceTap_ += dt;
    sinceTab_ += dt;
    if (pointer_.busy()) return;
    untilNextLook_ -= dt;
    if (untilNextLook_ > 0) return;
    untilNextLook_ = kLookEvery;
    Decide();
}

bool Autoplay::PressScreen(Vec2 at, const char* why) {
    pointer_.Tap(at);
    ++presses_;
    platform::Log::Info(std::string("autoplay: ") + why);
    return true;
}

bool Autoplay::PressPath(const std::string& path, const char* why) {
    auto at = platform::InputScript::ScreenPointOf(path);
    return at && PressScreen(*at, why);
}

bool Autoplay::Decide() {
    // A video is playing: watch it to the end, for its reward.
    if (Live("HostVideoOverlay")) return false;
    if (GameDataUtils::IsinGuidance) return FollowTutorial();
    return HandleGatherPanel() || ShopInOpenTab() || OpenTabWithSomethingToBuy() || Collect() ||
           TapVehicle();
}

bool Autoplay::FollowTutorial() {
    if (HandleGatherPanel()) return true;
    // The tutorial's vehicle, shown by the finger on the line.
    if (GameObject* finger = Live("MapRoot/shouzhi")) {
        platform::Camera* cam = platform::Camera::main();
        platform::Vec3 p = finger->transform()->position();
        // Once tapped, the finger is put away off the screen.
        if (cam && std::fabs(p.y - cam->transform()->position().y) < cam->orthographicSize()) {
            platform::Vec3 s = cam->WorldToScreenPoint(p);
            return PressScreen({s.x, s.y}, "taps the tutorial's vehicle");
        }
    }
    // The control the tutorial's mask uncovers.
    if (GameObject* mask = Live("UI_Canvas/UI/UIGuidanceMask")) {
        auto* guide = mask->GetComponent<CircleGuidanceController>();
        platform::Image* target = guide ? guide->targetImage() : nullptr;
        if (target && target->gameObject()->activeInHierarchy() && !guide->isTouch) {
            auto at = platform::InputScript::ScreenPointOf(target->gameObject());
            if (at) return PressScreen(*at, "presses what the tutorial shows");
        }
    }
    return false;
}

bool Autoplay::HandleGatherPanel() {
    if (!Live("UI_Canvas/UI/UIGather")) return false;
    // A ready video doubles what is gathered; otherwise take it as it is.
    if (Pressable(Live(kGather + "Button_Double")))
        return PressPath(kGather + "Button_Double", "gathers with the video");
    if (Pressable(Live(kGather + "Button_Gather")))
        return PressPath(kGather + "Button_Gather", "gathers");
    if (Pressable(Live(kGather + "Button_GatherFastOnly")))
        return PressPath(kGather + "Button_GatherFastOnly", "takes the fast cash");
    return false;
}

bool Autoplay::ShopInOpenTab() {
    if (!openTab_) return false;
    if (!TabOpen(*openTab_)) {
        openTab_.reset();
        return false;
    }
    // Buys the first row that can be bought, as long as the tab keeps offering something.
    GameObject* content = Live(kTabs + *openTab_ + "/Panel_Settings/Content");
    GameObject* view = Live(kTabs + *openTab_ + "/Panel_Settings");
    auto* viewRect = view ? dynamic_cast<platform::RectTransform*>(view->transform()) : nullptr;
    if (content && viewRect && ++looksInTab_ < 40) {
        for (std::size_t i = 0; i < content->childCount(); ++i) {
            GameObject* row = content->child(i);
            GameObject* buy = row->activeInHierarchy() ? row->Find("Button_Buy") : nullptr;
            if (!Pressable(buy)) continue;
            auto* rt = dynamic_cast<platform::RectTransform*>(buy->transform());
            if (!rt) continue;
            platform::Vec3 centre = rt->transform()->position();
            if (!viewRect->ContainsWorldPoint({centre.x, centre.y})) continue;
            auto at = platform::InputScript::ScreenPointOf(buy);
            if (at) return PressScreen(*at, "buys in the list");
        }
    }
    openTab_.reset();
    return PressPath(
        kTabs + std::string(TabOpen("Vehicle") ? "Vehicle" : "Upgrades") + "/Button_TurnBack",
        "closes the list");
}

bool Autoplay::OpenTabWithSomethingToBuy() {
    if (sinceTab_ < 6.0f) return false;
    for (const char* tab : {"Vehicle", "Upgrades"}) {
        if (!Live(kTabs + tab + "/ICON_Exclamation")) continue;
        sinceTab_ = 0;
        openTab_ = tab;
        looksInTab_ = 0;
        return PressPath(kTabs + tab + "/Button_Settings", "opens a list with something to buy");
    }
    return false;
}

bool Autoplay::Collect() {
    if (sinceCollect_ < 8.0f) return false;
    const std::string button = kScreen + "UITop/TopPanle/Button_Collect";
    if (!Pressable(Live(button))) return false;
    sinceCollect_ = 0;
    return PressPath(button, "collects the income");
}

bool Autoplay::TapVehicle() {
    if (sinceTap_ < 2.0f || !PoolManager::_ins) return false;
    platform::Camera* cam = platform::Camera::main();
    if (!cam) return false;
    const float camY = cam->transform()->position().y;
    for (ProductsBall* b : PoolManager::_ins->CurrentBallsInWorld0()) {
        platform::Vec3 p = b->transform()->position();
        if (!b->IsRecycled() || p.y > 10 || p.y < camY - 3.5f || p.y > camY + 3.5f) continue;
        sinceTap_ = 0;
        platform::Vec3 s = cam->WorldToScreenPoint(p);
        return PressScreen({s.x, s.y}, "taps a vehicle");
    }
    return false;
}
