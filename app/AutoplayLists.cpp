/*
 * Finds reward offers and diamond purchases to take and turns each step into one Action: a tap, a
 * drag, an Escape or a wait. Autoplay::TakeListOffers asks Next for an Action and carries it out.
 * Open offer panels are dealt with first; only then does InLists pick a Want, which stays in want_
 * over several looks while its list is opened and scrolled until the row can be pressed. A Want is
 * dropped at its press, when a step fails or when its looks run out.
 */
#include "app/AutoplayLists.h"

#include <algorithm>
#include <cstdlib>

#include "app/Autoplay.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "framework/RecyclingList.h"
#include "framework/WindowSwitch.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputScript.h"
#include "ui/RectTransform.h"

using platform::GameObject;

namespace {

const std::string kUi = "UI_Canvas/UI/";
const std::string kTabs = kUi + "UIMainFactory/UIRL/CommodityPanelGroup/";
// How often the lists' offers are looked at, and the dashboard visited, in seconds of play.
constexpr double kListLookEvery = 40;
constexpr double kListLookAgain = 5;
constexpr double kDashboardEvery = 150;
constexpr double kDiamondCashEvery = 1800;
// Looks at an open panel (0.4 s apart) before giving up on a video that does not come.
constexpr int kPanelPatience = 15;
constexpr int kWantPatience = 20;
constexpr int kDashboardVideos = 2;
constexpr int kIdlePanelPatience = 25;

GameObject* Live(const std::string& path) {
    return GameObject::FindInScenes(path);
}

bool Pressable(GameObject* go) {
    auto* b = go ? go->GetComponent<platform::Button>() : nullptr;
    return b && b->IsInteractable() && go->activeInHierarchy();
}

bool VideoReady() {
    return SDKSupervisorDemo::_ins && SDKSupervisorDemo::_ins->HasVideoADS();
}

bool TabOpen(const std::string& tab) {
    GameObject* mask = Live(kTabs + tab + "/Mask");
    auto* img = mask ? mask->GetComponent<platform::Image>() : nullptr;
    return img && !img->raycastTarget;
}

// The main screen is the panel on top: nothing lies over its lists.
bool MainScreenOnTop() {
    WindowSwitch* w = WindowSwitch::instance;
    return w && w->curPanel && w->curPanel->name == "UIMainFactory";
}

int BoostRow(std::string_view id) {
    const auto& rows = GameDataUtils::_BoostOptionData;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]._mStrID == id) return static_cast<int>(i);
    return -1;
}

int DiamondPrice(const OptionData& row) {
    return std::atoi(row._mButtonText.c_str());
}

// Uses up the look without any input: TakeListOffers returns true for it, so the player does not
// go shopping or tapping behind an open panel.
AutoplayLists::Action Wait() {
    return {{}, {}, 0, "waits", true};
}

}  // namespace

// Returns nothing when the target has no point on the screen. A press is progress, so the patience
// with the open panel starts again from zero.
std::optional<AutoplayLists::Action> AutoplayLists::Press(GameObject* target, const char* why) {
    auto at = platform::InputScript::ScreenPointOf(target);
    if (!at) return std::nullopt;
    looksInPanel_ = 0;
    return Action{*at, {}, 0, why};
}

std::optional<AutoplayLists::Action> AutoplayLists::Next() {
    if (auto a = InLevelUp()) return a;
    if (auto a = InDashboard()) return a;
    // Getting this far means neither panel had an action, so the patience they share is cleared
    // for the next one that opens.
    looksInPanel_ = 0;
    if (auto a = LeaveIdlePanel()) return a;
    return InLists();
}

// Counts looks with some other panel on top. The first 25 return nothing, and InLists then stops
// too because the main screen is covered; the 26th sends Escape. The count goes back to zero when
// the main screen or the tutorial's mask is on top, not when one panel replaces another.
std::optional<AutoplayLists::Action> AutoplayLists::LeaveIdlePanel() {
    WindowSwitch* w = WindowSwitch::instance;
    const std::string top = w && w->curPanel ? w->curPanel->name : "";
    if (top.empty() || top == "UIMainFactory" || top == "UIGuidanceMask") {
        looksAtIdlePanel_ = 0;
        return std::nullopt;
    }
    // A panel opened by a stray press (a tap on the line that lands on a button) and left
    // with nothing taken from it goes the way a player sends it: with Escape.
    if (++looksAtIdlePanel_ <= kIdlePanelPatience) return std::nullopt;
    looksAtIdlePanel_ = 0;
    Action escape;
    escape.why = "leaves a panel with nothing to take";
    escape.escape = true;
    return escape;
}

// Prefers the video, then the diamonds. With neither button pressable it waits 15 looks, about 6
// seconds, for a video to arrive, and closes the panel on the 16th.
std::optional<AutoplayLists::Action> AutoplayLists::InLevelUp() {
    const std::string panel = kUi + "UILevelUpgrade/";
    if (!Live(kUi + "UILevelUpgrade")) return std::nullopt;
    // The result shows a moment and goes by itself.
    if (Live(panel + "StrongerLevelUp")) return Wait();
    if (GameObject* video = Live(panel + "Panel_Select/ADSButton"); Pressable(video))
        return Press(video, "takes ten free levels with a video");
    if (GameObject* gems = Live(panel + "Panel_Select/DiamondButton"); Pressable(gems))
        return Press(gems, "takes ten levels for 10 diamonds");
    if (++looksInPanel_ <= kPanelPatience) return Wait();
    return Press(Live(panel + "Panel_Select/CloseButton"), "leaves the level-up offer");
}

std::optional<AutoplayLists::Action> AutoplayLists::InDashboard() {
    const std::string panel = kUi + "UIDashboard/Panel/";
    if (!Live(kUi + "UIDashboard")) {
        videosInDashboard_ = 0;
        return std::nullopt;
    }
    // A step or two a visit, up to the top one.
    const bool enough =
        GameDataUtils::_AllBuffsList[2].mlevel >= 4 || videosInDashboard_ >= kDashboardVideos;
    if (GameObject* video = Live(panel + "Button"); !enough && Pressable(video)) {
        ++videosInDashboard_;
        return Press(video, "raises the dashboard with a video");
    }
    // Once enough was taken, the patience is skipped and the panel closes at once; otherwise up to
    // 15 looks pass waiting for the button.
    if (!enough && ++looksInPanel_ <= kPanelPatience) return Wait();
    return Press(Live(panel + "CloseButton"), "closes the dashboard");
}

// Earlier tests win: a permanent multiplier, a day of fast cash, then the offers paid with a
// video. This only chooses; the flags and times that follow from taking an offer are changed in
// PressRow, when the button is pressed.
std::optional<AutoplayLists::Want> AutoplayLists::NextWant() const {
    const float diamonds = GameDataUtils::_currentDiamond();
    const auto& rows = GameDataUtils::_BoostOptionData;
    // The dearest permanent multiplier the diamonds cover.
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
        const OptionData& row = rows[static_cast<std::size_t>(i)];
        if (row._mStrID.rfind("CashX", 0) == 0 && row._mStrID != "CashX2" &&
            diamonds >= static_cast<float>(DiamondPrice(row)))
            return Want{"Boost", i, "buys a permanent multiplier with diamonds"};
    }
    // One day of fast cash is tried early; then the diamonds are saved for the first permanent
    // multiplier, and after it a day of fast cash now and then is worth them.
    const double now = platform::Time::unscaledTime();
    const bool ownsMultiplier = GameDataUtils::_AllBuffsList[1].Multi > 0;
    // Without a multiplier the day is bought once at most; with one it can be repeated, no sooner
    // than 1800 seconds after the last.
    if (const int day = BoostRow("FastCash24H");
        day >= 0 && (ownsMultiplier || !boughtDiamondCash_) && now >= nextDiamondCash_ &&
        diamonds >= static_cast<float>(DiamondPrice(rows[static_cast<std::size_t>(day)])))
        return Want{"Boost", day, "buys a day of fast cash with diamonds"};
    if (!VideoReady()) return std::nullopt;
    if (GameDataUtils::FastCashCD <= 0 && BoostRow("FastCash2H") >= 0)
        return Want{"Boost", BoostRow("FastCash2H"), "takes two hours of fast cash with a video"};
    // The income boost's first steps from the list, the higher ones on the dashboard.
    if (GameDataUtils::_AllBuffsList[2].mlevel < 2 && BoostRow("CashX2") >= 0)
        return Want{"Boost", BoostRow("CashX2"), "takes the income boost with a video"};
    // PressRow flips gemsFromShop_ at each gem press, so the shop and the boost list take turns.
    if (gemsFromShop_ && !GameDataUtils::_ShopOptionData.empty())
        return Want{"Shop", 0, "takes free gems in the shop with a video"};
    if (BoostRow("FreeGem") >= 0)
        return Want{"Boost", BoostRow("FreeGem"), "takes free gems with a video"};
    return std::nullopt;
}

std::optional<AutoplayLists::Action> AutoplayLists::InLists() {
    if (GameDataUtils::IsinGuidance || !MainScreenOnTop()) return std::nullopt;
    const double now = platform::Time::unscaledTime();
    if (now >= nextDashboard_ && VideoReady() && GameDataUtils::_AllBuffsList[2].mlevel < 4) {
        // Moved on before the press, so a dashboard button without a screen point is tried again
        // after 150 seconds and not at every look.
        nextDashboard_ = now + kDashboardEvery;
        if (auto a = Press(Live(kUi + "UIMainFactory/Dashboard"), "opens the dashboard")) return a;
    }
    // The free level of a machine part, while it is offered.
    if (MapRoot* map = MapRoot::_instance; !want_ && map && VideoReady()) {
        const int part = map->cEventObj.partIndex;
        const auto& parts = GameDataUtils::_PartsOptionData;
        if (part >= 0 && part < static_cast<int>(parts.size()) &&
            parts[static_cast<std::size_t>(part)].isVedioState)
            want_ = Want{"Upgrades", part, "takes a free part level with a video"};
    }
    if (!want_ && now >= nextListLook_) {
        want_ = NextWant();
        // Nothing now (most often no video ready): a look again soon.
        nextListLook_ = now + (want_ ? kListLookEvery : kListLookAgain);
        looksForWant_ = 0;
    }
    if (!want_) return std::nullopt;
    // A copy, because PressRow clears want_ while this call is still working with the values.
    const Want want = *want_;
    std::optional<Action> action = TakeFrom(want.tab, want.row, want.why);
    // A press has already cleared want_ by now. This handles the other endings: a step that gave
    // no action, or more than 20 steps without reaching the button.
    if (!action || ++looksForWant_ > kWantPatience) want_.reset();
    return action;
}

std::optional<AutoplayLists::Action> AutoplayLists::TakeFrom(const std::string& tab, int row,
                                                             const char* why) {
    if (!TabOpen(tab)) {
        // With the count starting at 0, the opening button is pressed on two looks; a list still
        // shut on the third is given up.
        if (looksForWant_ > 1) return std::nullopt;  // it did not open
        return Press(Live(kTabs + tab + "/Button_Settings"), "opens a list to take an offer");
    }
    return PressRow(tab, row, why);
}

// Returns a press if the row is in view, a drag if it is not, and nothing if its button cannot be
// pressed, which makes InLists drop the Want.
std::optional<AutoplayLists::Action> AutoplayLists::PressRow(const std::string& tab, int row,
                                                             const char* why) {
    GameObject* view = Live(kTabs + tab + "/Panel_Settings");
    GameObject* content = view ? view->Find("Content") : nullptr;
    auto* viewRect = view ? dynamic_cast<platform::RectTransform*>(view->transform()) : nullptr;
    if (!content || !viewRect) return std::nullopt;
    int firstShown = -1;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        GameObject* cell = content->child(i);
        auto* c = cell->GetComponent<CommonWorkFlow::BaseCell<OptionData>>();
        if (!c || !cell->activeInHierarchy()) continue;
        GameObject* buy = cell->Find("Button_Buy");
        auto* rt = buy ? dynamic_cast<platform::RectTransform*>(buy->transform()) : nullptr;
        if (!rt) continue;
        platform::Vec3 centre = rt->position();
        const bool inView = viewRect->ContainsWorldPoint({centre.x, centre.y});
        if (inView && (firstShown < 0 || c->dataIndex < firstShown)) firstShown = c->dataIndex;
        if (c->dataIndex != row || !inView) continue;
        if (!Pressable(buy)) return std::nullopt;
        if (tab == "Shop" || (tab == "Boost" && row == BoostRow("FreeGem")))
            gemsFromShop_ = !gemsFromShop_;
        if (tab == "Boost" && row == BoostRow("FastCash24H")) {
            nextDiamondCash_ = platform::Time::unscaledTime() + kDiamondCashEvery;
            boughtDiamondCash_ = true;
        }
        want_.reset();
        return Press(buy, why);
    }
    auto middle = platform::InputScript::ScreenPointOf(view);
    if (!middle) return std::nullopt;
    // A drag upwards brings later rows into view.
    float rows = static_cast<float>(row - std::max(firstShown, 0));
    float by = std::clamp(rows, -3.0f, 3.0f) * 50.0f;
    if (by == 0) by = 50.0f;
    return Action{*middle, {0, by}, 0.4f, "scrolls a list towards an offer"};
}

// The automatic player's hook: what these offers want pressed, it presses.
bool Autoplay::TakeListOffers() {
    std::optional<AutoplayLists::Action> a = lists_.Next();
    if (!a) return false;
    if (a->wait) return true;
    if (a->escape) {
        platform::Input::KeyDown(platform::KeyCode::Escape);
        ++presses_;
        platform::Log::Info(std::string("autoplay: ") + a->why);
        return true;
    }
    // A duration marks a drag; the Actions made by Press carry 0 and end as a tap.
    if (a->seconds > 0) {
        pointer_.Drag(a->at, a->by, a->seconds);
        ++presses_;
        return true;
    }
    return PressScreen(a->at, a->why);
}
