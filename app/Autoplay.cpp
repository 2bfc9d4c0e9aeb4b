/*
 * Plays the game by looking at the screen at intervals and sending taps and drags through
 * pointer_. BeginFrame advances the timers every frame and, when the pointer is free and the wait
 * is over, calls Decide, which tries the possible actions in a fixed order. A longer task is
 * spread over several looks: opening a list, scrolling it and buying are separate steps, each
 * judged from what is on the screen by then. The step functions return true when they used the
 * look, and false to let the next one try.
 */
#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/CircleGuidanceController.h"
#include "framework/PoolManager.h"
#include "framework/RecyclingList.h"
#include "line/ProductsBall.h"
#include "render/Camera.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/InputScript.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"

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

// Unscaled time keeps the timers independent of the game's time scale. The look countdown stands
// still while the pointer is busy, so a drag is finished before the next decision; the other
// timers keep running through it.
void Autoplay::BeginFrame() {
    float dt = platform::Time::unscaledDeltaTime();
    pointer_.BeginFrame();
    sinceCollect_ += dt;
    sinceTap_ += dt;
    sinceTab_ += dt;
    sinceLookDown_ += dt;
    played_ += dt;
    if (pointer_.busy()) return;
    untilNextLook_ -= dt;
    if (untilNextLook_ > 0) return;
    untilNextLook_ = kLookEvery;
    income_.Look(played_);
    Decide();
}

// Returns true in every case, so a caller can pass the result on as "this look is used".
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
    if (AnswerAgreement()) return true;
    if (WindingDown()) return WindDown();
    if (GameDataUtils::IsinGuidance) return FollowTutorial();
    const bool offers =
        takesOffers_ ? SlowTracks() || TakeRewardOffers() || TakeListOffers() : DeclineOffers();
    return HandleGatherPanel() || offers || Shop() || Collect() || TapVehicle();
}

bool Autoplay::FollowTutorial() {
    // The control the tutorial's mask uncovers comes first: the mask swallows every other press.
    if (GameObject* mask = Live("UI_Canvas/UI/UIGuidanceMask")) {
        auto* guide = mask->GetComponent<CircleGuidanceController>();
        platform::Image* target = guide ? guide->targetImage() : nullptr;
        if (target && target->gameObject()->activeInHierarchy() && !guide->isTouch) {
            auto at = platform::InputScript::ScreenPointOf(target->gameObject());
            if (at) return PressScreen(*at, "presses what the tutorial shows");
        }
    }
    // The tutorial's vehicle, shown by the finger on the line.
    if (GameObject* finger = Live("MapRoot/shouzhi")) {
        platform::Camera* cam = platform::Camera::main();
        platform::Vec3 p = finger->transform()->position();
        // Once tapped, the finger is put away off the screen; while the vehicle is still up
        // behind the top bar it is waited for.
        const float camY = cam ? cam->transform()->position().y : 0;
        // With the camera at y 0 and an orthographicSize of 5, the finger is tapped between y -5
        // and 3, both ends excluded.
        if (cam && p.y > camY - cam->orthographicSize() &&
            p.y < camY + cam->orthographicSize() - 2.0f) {
            platform::Vec3 s = cam->WorldToScreenPoint(p);
            return PressScreen({s.x, s.y}, "taps the tutorial's vehicle");
        }
    }
    return HandleGatherPanel();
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

// Takes one step towards the purchase per look: close or open a list, drag it, or press the row's
// button. The purchase is asked for afresh each time, so a different answer halfway simply leads
// to another row or list.
bool Autoplay::Shop() {
    const std::optional<AutoplayShopping::Purchase> next =
        AutoplayShopping::Next(income_.perSecond());
    const std::string wantedTab = !next                                           ? ""
                                  : next->list == AutoplayShopping::List::Vehicle ? "Vehicle"
                                                                                  : "Upgrades";
    std::string open;
    // Should more than one panel count as open, the last in this order wins, so Vehicle goes
    // before Upgrades.
    for (const char* tab : {"Settings", "Shop", "Boost", "Upgrades", "Vehicle"})
        if (TabOpen(tab)) open = tab;
    if (!next) {
        if (open.empty()) return false;
        looksInTab_ = 0;
        return PressPath(kTabs + open + "/Button_TurnBack", "closes the list");
    }
    if (open != wantedTab) {
        // Looks can come 0.4 seconds apart, so without this pause the button could be pressed
        // again before the panel counts as open.
        if (sinceTab_ < 1.0f) return false;
        sinceTab_ = 0;
        looksInTab_ = 0;
        return PressPath(kTabs + wantedTab + "/Button_Settings", "opens a list to buy in");
    }
    GameObject* content = Live(kTabs + open + "/Panel_Settings/Content");
    GameObject* view = Live(kTabs + open + "/Panel_Settings");
    auto* viewRect = view ? dynamic_cast<platform::RectTransform*>(view->transform()) : nullptr;
    // The 21st look at the open list closes it, no sooner than 8 seconds after the first, so a row
    // that cannot be reached does not hold the player here.
    if (!content || !viewRect || ++looksInTab_ > 20) {
        looksInTab_ = 0;
        return PressPath(kTabs + open + "/Button_TurnBack", "closes the list");
    }
    // The row, if it is in view; otherwise the list is dragged towards it.
    int firstShown = -1;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        GameObject* row = content->child(i);
        auto* cell = row->GetComponent<CommonWorkFlow::BaseCell<OptionData>>();
        if (!cell || !row->activeInHierarchy()) continue;
        GameObject* buy = row->Find("Button_Buy");
        auto* rt = buy ? dynamic_cast<platform::RectTransform*>(buy->transform()) : nullptr;
        if (!rt) continue;
        platform::Vec3 centre = rt->position();
        bool inView = viewRect->ContainsWorldPoint({centre.x, centre.y});
        // Rows are identified by dataIndex, not by child position, so the lowest index in view has
        // to be searched for.
        if (inView && (firstShown < 0 || cell->dataIndex < firstShown))
            firstShown = cell->dataIndex;
        if (cell->dataIndex != next->row || !inView) continue;
        if (!Pressable(buy)) return false;
        auto at = platform::InputScript::ScreenPointOf(buy);
        return at && PressScreen(*at, "buys in the list");
    }
    auto middle = platform::InputScript::ScreenPointOf(view);
    if (!middle) return false;
    // A drag upwards brings later rows into view.
    float rows = static_cast<float>(next->row - std::max(firstShown, 0));
    float by = std::clamp(rows, -3.0f, 3.0f) * 50.0f;
    // Zero is left only when row 0 is wanted and no row is in view; a drag of no length would move
    // nothing, so the list is nudged.
    if (by == 0) by = 50.0f;
    pointer_.Drag(*middle, {0, by}, 0.4f);
    ++presses_;
    return true;
}

bool Autoplay::Collect() {
    if (sinceCollect_ < 8.0f) return false;
    const std::string button = kScreen + "UITop/TopPanle/Button_Collect";
    if (!Pressable(Live(button))) return false;
    // Reset before the press, so the eight seconds are waited again even if the button has no
    // screen point.
    sinceCollect_ = 0;
    return PressPath(button, "collects the income");
}

bool Autoplay::UnderAButton(platform::Vec2 screen) {
    platform::EventSystem* ui = platform::EventSystem::current();
    GameObject* hit = ui ? ui->RaycastUI(screen) : nullptr;
    // The hit may be a label or picture inside a control, so its parents are searched too. A
    // control that is not interactable is passed over and the climb goes on.
    for (platform::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (auto* control = t->gameObject()->GetComponent<platform::Selectable>())
            if (control->IsInteractable()) return true;
    return false;
}

bool Autoplay::TapVehicle() {
    if (sinceTap_ < 2.0f || !PoolManager::_ins) return false;
    platform::Camera* cam = platform::Camera::main();
    if (!cam) return false;
    const float camY = cam->transform()->position().y;
    for (ProductsBall* b : PoolManager::_ins->CurrentBallsInWorld0()) {
        platform::Vec3 p = b->transform()->position();
        // Both upper limits apply: with the camera at y 8 the band runs from 4.5 to 10, not to
        // 11.5.
        if (!b->IsRecycled() || p.y > 10 || p.y < camY - 3.5f || p.y > camY + 3.5f) continue;
        platform::Vec3 s = cam->WorldToScreenPoint(p);
        // A vehicle behind a button is not tapped: the press would be the button's.
        if (UnderAButton({s.x, s.y})) continue;
        sinceTap_ = 0;
        return PressScreen({s.x, s.y}, "taps a vehicle");
    }
    return false;
}
