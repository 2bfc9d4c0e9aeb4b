/*
 * Runs the truck screen from two pieces of shared state: buff slot 4, which holds the load count
 * and the time left, and the map's isGainTruck flag, which says the truck has arrived. Awake finds
 * the parts, OnShow fills them in and starts a one-second loop that sets the button to load,
 * collect or full, and Update writes the countdown between the loop's runs. A click either pays
 * the award or asks for a video, whose callback has the map add a load. Paying must come before
 * the slot is cleared, because the award is worked out from the load count in it. The loop is
 * cancelled by name before each restart and on leaving, so that two chains never run side by side.
 */
#include "screens/UITruckPanel.h"

#include "anim/Animation.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/CEventMonitor.h"
#include "framework/LogicScheduler.h"
#include "render/ParticleSystem.h"
#include "screens/PanelKit.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/Button.h"
#include "ui/EventTrigger.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using namespace panel_kit;
using platform::BigInteger;

namespace {

constexpr const char* kPanel = "truck panel";
// The name under which the button loop is scheduled, and by which it is cancelled.
constexpr const char* kButtonLoop = "LoopADSButtonState";
constexpr const char* kPanelPath = "Panel_Truck/";

// Gives a reference into the game's buff list, not a copy, so clearing the slot through it clears
// the game's own record. The list must already hold at least five entries.
BaseBuff& TruckSlot() {
    return GameDataUtils::_AllBuffsList[4];
}

// Null both for a missing component and for one whose transform is not a RectTransform, so callers
// test the result once.
platform::RectTransform* RectOf(platform::Component* c) {
    return c ? dynamic_cast<platform::RectTransform*>(c->transform()) : nullptr;
}

// The countdown text around its "$": what comes before and after it.
std::vector<std::string> CutAtDollar(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    // The rest is pushed even when empty, so the result has one part more than there are "$" signs
    // and is never empty. "In $ left" gives "In " and " left"; a text without "$" comes back whole
    // as the one part.
    parts.push_back(text.substr(from));
    return parts;
}

}  // namespace

// ---- Award items ------------------------------------------------------------------------

void TruckAwardItem::Awake() {
    platform::GameObject* root = gameObject();
    awardETrigger = Child<platform::EventTrigger>(root, "BG", "truck award item");
    awardText = Child<platform::Text>(root, "AwardText", "truck award item");
    descriptObj = ChildObject(root, "DescriptBg", "truck award item");
    descriptText = Child<platform::Text>(root, "DescriptBg/Text", "truck award item");
    maskObj = ChildObject(root, "Mask", "truck award item");
    descriptAnim = GetComponent<platform::Animation>();
    // Without the trigger there is nothing to attach to, but the parts found above stay usable for
    // the panel.
    if (!awardETrigger) return;
    // Held, the item says what its load pays; let go, the description folds away.
    platform::Ref<TruckAwardItem> self(this);
    awardETrigger->Add(platform::EventTriggerType::PointerDown, [self](platform::BaseEventData&) {
        if (TruckAwardItem* me = self.get(); me && me->descriptAnim)
            me->descriptAnim->Play("RewardInfOpen");
    });
    awardETrigger->Add(platform::EventTriggerType::PointerUp, [self](platform::BaseEventData&) {
        ButtonSound();
        if (TruckAwardItem* me = self.get(); me && me->descriptAnim)
            me->descriptAnim->Play("RewardInfClose");
    });
}

// ---- Creation ---------------------------------------------------------------------------

void UITruckPanel::Awake() {
    platform::GameObject* root = gameObject();
    const std::string p = kPanelPath;
    truckButton = Child<platform::Button>(root, p + "TruckButton", kPanel);
    buttonFace_ = Child<platform::Image>(root, p + "TruckButton", kPanel);
    buttonText = Child<platform::Text>(root, p + "TruckButton/com/Text", kPanel);
    ADSImage = Child<platform::Image>(root, p + "TruckButton/com/Image", kPanel);
    closeButton = Child<platform::Button>(root, p + "CloseButton/Image", kPanel);
    titleText = Child<platform::Text>(root, p + "Title", kPanel);
    tipsText_ = Child<platform::Text>(root, p + "Tips", kPanel);
    timeText = Child<platform::Text>(root, p + "TimeText", kPanel);
    if (platform::GameObject* list = ChildObject(root, p + "AwardList", kPanel))
        truckAwardItem = list->GetComponentsInChildren<TruckAwardItem>(true);
    // A wrong count is only reported. The loops over the items go by the list's real size, so the
    // panel still works with fewer or more.
    if (truckAwardItem.size() != MapRoot::kTruckMaxLoads)
        platform::Log::Error("the truck panel's template has " +
                             std::to_string(truckAwardItem.size()) + " award items, not 5");
    carAnimation = Child<platform::Animation>(root, p + "pickuptruck", kPanel);
    for (const char* effect : {"cat_trail", "cat_smoke", "cat_smoke1"})
        if (auto* ps = Child<platform::ParticleSystem>(root, p + "pickuptruck/" + effect, kPanel))
            particleArray.push_back(ps);
    // Collected in ascending order, since ShowLoads takes the position in this list as the load's
    // number.
    for (int i = 0; i < MapRoot::kTruckMaxLoads; ++i)
        if (platform::GameObject* load =
                ChildObject(root, p + "pickuptruck/Body/Load_" + std::to_string(i), kPanel))
            productionsObj.push_back(load);
    // The template's caption position is kept here, before SetCaption first moves the text, as the
    // place to return to when the video icon is shown.
    if (auto* rt = RectOf(buttonText)) originButtonTextPos = rt->anchoredPosition();
    if (GameController* gc = GameController::_instance) _mapRoot = gc->_mapRoot();

    // The listeners hold a Ref instead of a bare pointer and do nothing once get() no longer
    // yields the panel.
    platform::Ref<UITruckPanel> self(this);
    if (truckButton)
        truckButton->onClick.AddListener([self] {
            if (UITruckPanel* me = self.get()) me->OnTruckButtonClick();
        });
    if (closeButton)
        closeButton->onClick.AddListener([self] {
            if (UITruckPanel* me = self.get()) me->OnCloseButtonClick();
        });
}

void UITruckPanel::Start() {
    CommonWorkFlow::CommonFlowEventMonitor::AddEventListener(
        "RestoreTruckInfo", CommonWorkFlow::ListenerDel<CommonWorkFlow::CEventObj>(
                                this, [](UITruckPanel& me) { me.RestoreTruckInfo(); }));
    CommonWorkFlow::CommonFlowEventMonitor::AddEventListener(
        "UIMainLanguageSetting",
        CommonWorkFlow::ListenerDel<CommonWorkFlow::CEventObj>(this, [](UITruckPanel& me) {
            // A hidden panel skips the refresh, because OnShow would also start its button loop;
            // it reads its words afresh the next time it is shown.
            if (me.gameObject()->activeInHierarchy()) me.OnShow();
        }));
}

// ---- Showing ----------------------------------------------------------------------------

void UITruckPanel::OnShow() {
    Design("Truck_iconClick");
    Design("Truck_Appear");
    SetText(titleText, Word("TRUCK"));
    SetText(tipsText_, Word("UITruck_Tips"));
    timeTextOrderStr = Word("Watch");
    // Words "UITruck_0" onwards describe the award items by position; number 5 is the countdown
    // sentence with its "$".
    timeTextArrvalStr = CutAtDollar(Word("UITruck_5"));
    // The loop books its own next run, so an earlier booking has to go before it is started again
    // by hand.
    if (auto* s = Scheduler()) s->UnSchedule(kButtonLoop);
    LoopADSButtonState();
    for (int i = 0; i < static_cast<int>(truckAwardItem.size()); ++i)
        InitAwardItemInfo(i);
    const BaseBuff& truck = TruckSlot();
    ShowLoads(truck.mlevel);
    // Update writes nothing while no time is left, so an old countdown would otherwise stay on the
    // screen of an empty truck.
    if (truck.mlevel <= 0 && truck.duration <= 0) SetText(timeText, "");
    if (truck.mlevel > 0 && truck.duration > 0 && !(_mapRoot && _mapRoot->isGainTruck))
        PlayTruck(true);
}

// The index must lie within truckAwardItem, which OnShow's loop ensures. The award table may be
// shorter than the list: an item without an entry counts as 0 and shows no number.
void UITruckPanel::InitAwardItemInfo(int i) {
    TruckAwardItem* item = truckAwardItem[static_cast<std::size_t>(i)];
    if (!item) return;
    item->itemID = i;
    const auto& steps = GameDataUtils::_truckAwardData.truckItems;
    const int count =
        i < static_cast<int>(steps.size()) ? steps[static_cast<std::size_t>(i)].count : 0;
    // An item that pays no number (cash, the boost) shows none.
    SetText(item->awardText, count != 0 ? "X" + std::to_string(count) : "");
    SetText(item->descriptText, Word("UITruck_" + std::to_string(i)));
}

// Positions below the load count are switched on and the others off. With 3 loads, 0, 1 and 2 show
// and 3 and 4 are hidden; 0 hides them all.
void UITruckPanel::ShowLoads(int loads) {
    for (std::size_t i = 0; i < productionsObj.size(); ++i)
        SetActive(productionsObj[i], static_cast<int>(i) < loads);
    for (std::size_t i = 0; i < truckAwardItem.size(); ++i)
        if (truckAwardItem[i]) SetActive(truckAwardItem[i]->maskObj, static_cast<int>(i) < loads);
}

void UITruckPanel::Update() {
    const BaseBuff& truck = TruckSlot();
    const bool arrived = _mapRoot && _mapRoot->isGainTruck;
    // The text parts are empty until OnShow has run. After arrival the line belongs to
    // LoopADSButtonState, which writes the arrival word there, and this must not write over it.
    if (truck.duration <= 0 || arrived || !_mapRoot || timeTextArrvalStr.empty()) return;
    // A countdown sentence without "$" has a single part, and then the time simply ends the line.
    const std::string& after = timeTextArrvalStr.size() > 1 ? timeTextArrvalStr[1] : "";
    SetText(timeText, timeTextArrvalStr[0] + _mapRoot->truckDuration + after);
}

// Starting skips what already plays, because the button loop asks for it each second while the
// truck is full and on its way. Stopping is unconditional.
void UITruckPanel::PlayTruck(bool on) {
    if (carAnimation) {
        if (on && !carAnimation->isPlaying())
            carAnimation->Play();
        else if (!on)
            carAnimation->Stop();
    }
    for (platform::ParticleSystem* ps : particleArray) {
        if (on && !ps->isPlaying())
            ps->Play();
        else if (!on)
            ps->Stop();
    }
}

// The caption is centred when the video icon is hidden and goes back to its template position when
// the icon is beside it.
void UITruckPanel::SetCaption(const std::string& text, bool atCentre) {
    SetText(buttonText, text);
    if (auto* rt = RectOf(buttonText))
        rt->set_anchoredPosition(atCentre ? platform::Vec2{0, 0} : originButtonTextPos);
}

void UITruckPanel::LoopADSButtonState() {
    const BaseBuff& truck = TruckSlot();
    // Arrival is tested first, since it outranks the load count: a truck that arrives with 2 loads
    // must offer collecting and not a third video.
    if (_mapRoot && _mapRoot->isGainTruck) {
        // Arrived: the button collects, no video needed.
        PlayTruck(false);
        Ungrey(truckButton, buttonText, {buttonFace_, ADSImage});
        SetCaption(Word("Gather"), true);
        SetActive(ADSImage, false);
        SetText(timeText, Word("ARRIVE"));
    } else if (truck.mlevel < MapRoot::kTruckMaxLoads || truck.duration <= 0) {
        SetActive(ADSImage, true);
        // Whether a video is ready is asked anew on each run, so the button wakes up within about
        // a second of one becoming available.
        SetCaption(VideoReady() ? timeTextOrderStr : Word("Loading..."), false);
        if (VideoReady())
            Ungrey(truckButton, buttonText, {buttonFace_, ADSImage});
        else
            Grey(truckButton, buttonText, {buttonFace_, ADSImage});
    } else {
        // Full, on its way: nothing more to load.
        PlayTruck(true);
        Grey(truckButton, buttonText, {buttonFace_});
        SetCaption(Word("MAX"), true);
        SetActive(ADSImage, false);
    }
    // Each run books the next one a second ahead; cancelling kButtonLoop therefore ends the chain.
    if (auto* s = Scheduler())
        s->Schedule(this, &UITruckPanel::LoopADSButtonState, 1.0f, kButtonLoop);
}

// ---- The buttons ------------------------------------------------------------------------

void UITruckPanel::OnTruckButtonClick() {
    ButtonSound();
    BaseBuff& truck = TruckSlot();
    if (_mapRoot && _mapRoot->isGainTruck) {
        // The order matters. GainAward reads the load count from the slot, so the slot is cleared
        // after it, and both slot and flag are cleared before RestoreTruckInfo, whose button
        // update would otherwise still see an arrived truck.
        GainAward();
        Design("TruckGather_Click");
        truck = BaseBuff{};
        _mapRoot->isGainTruck = false;
        Send("TheInfoOfTruck");
        RestoreTruckInfo();
        return;
    }
    // With 5 loads on the truck no further video is started.
    if (truck.mlevel > MapRoot::kTruckMaxLoads - 1) return;
    // Numbered by the load about to be earned: with 2 loads on the truck the event is
    // "Truck3_Click".
    Design("Truck" + std::to_string(truck.mlevel + 1) + "_Click");
    if (!SDKSupervisorDemo::_ins) return;
    platform::Ref<UITruckPanel> self(this);
    SDKSupervisorDemo::_ins->ShowADS(SDKSupervisorDemo::kRewardedVideo, kVideoPlace, [self] {
        if (UITruckPanel* me = self.get()) me->OnVideoReward();
    });
}

void UITruckPanel::OnVideoReward() {
    // The map is looked up again if there was none when the panel awoke.
    MapRoot* map = _mapRoot ? _mapRoot : Map();
    const BaseBuff& truck = TruckSlot();
    // The count is checked again here, because it may have changed between the click and the end
    // of the video.
    if (!map || truck.mlevel >= MapRoot::kTruckMaxLoads) {
        platform::Log::Warning("a truck video's reward came with the truck full; no load added");
        return;
    }
    PlayTruck(true);
    map->BeginTransportTruckAward();
    Design("Truck" + std::to_string(truck.mlevel) + "_Ads", {"2"});
    // The slot is held by reference, so this shows the count as the map has just left it.
    ShowLoads(truck.mlevel);
}

void UITruckPanel::OnCloseButtonClick() {
    ButtonSound();
    PlayTruck(false);
    Design("Truck_Close");
    if (auto* s = Scheduler()) s->UnSchedule(kButtonLoop);
    CloseCurrentPanel();
}

void UITruckPanel::OnEnter() {
    BaseView::OnEnter();
    if (platform::GameObject* card = gameObject()->Find("Panel_Truck"))
        Play(card->GetComponent<platform::Animation>());
}

void UITruckPanel::OnExit() {
    BaseView::OnExit();
    // Hidden, the panel polls nothing and the truck stands still.
    if (auto* s = Scheduler()) s->UnSchedule(kButtonLoop);
    PlayTruck(false);
}

void UITruckPanel::OnDismiss() {
    // While another panel is on top, the dismissal is not this panel's to act on.
    if (IsCurrentPanel()) OnCloseButtonClick();
}

// Expects the slot and the arrival flag to be cleared already, because the button's new state is
// read from them. The truck is stopped last, after the button update, which can itself set it
// moving.
void UITruckPanel::RestoreTruckInfo() {
    ShowLoads(0);
    SetText(timeText, "");
    if (auto* s = Scheduler()) s->UnSchedule(kButtonLoop);
    LoopADSButtonState();
    PlayTruck(false);
}

// ---- The award --------------------------------------------------------------------------

UITruckPanel::Award UITruckPanel::AwardFor(int loads, const BigInteger& perSecond) {
    const auto& steps = GameDataUtils::_truckAwardData.truckItems;
    auto step = [&steps](std::size_t i) {
        // A step the table does not have counts as a default entry, so a short table cannot be
        // read past its end.
        return i < steps.size() ? steps[i] : TruckAwardBaseData{};
    };
    Award a;
    if (loads <= 0) return a;
    const int seconds = step(0).duration + (loads >= 4 ? step(3).duration : 0);
    a.cash = perSecond * BigInteger(seconds);
    if (loads >= 2) a.diamonds = step(1).count;
    if (loads >= 5) a.diamonds += step(4).count;
    a.truckMulti = loads >= 3;
    return a;
}

// Pays at once and leaves the slot as it is, so the caller must clear it or a second call would
// pay again.
void UITruckPanel::GainAward() {
    GameController* gc = GameController::_instance;
    const int loads = TruckSlot().mlevel;
    // The income is read before the boost is added below, so the boost has no part in this award.
    // Without a game controller the cash is zero.
    const Award award = AwardFor(loads, gc ? gc->caculateUnLuckType() : BigInteger(0));
    if (award.truckMulti && _mapRoot) _mapRoot->AddDefineBuff("Truck4Multi");
    // Starts from a fresh event, since the previous award may have left GatherTypeAnim at 1. It is
    // a member because the delayed diamond animation still needs it after this method has
    // returned.
    cEvent = CommonWorkFlow::CEventObj();
    cEvent._Money = award.cash;
    // The balances change before any animation is sent, so the award does not depend on the
    // animations being played.
    GameDataUtils::_currentMoney += award.cash;
    GameDataUtils::set_currentDiamond(GameDataUtils::_currentDiamond() +
                                      static_cast<float>(award.diamonds));
    Send("ShowCoinAnimation", &cEvent);
    // Diamonds begin with the second load, so a single load gets no second flight.
    if (loads > 1)
        if (auto* s = Scheduler())
            s->Schedule(
                this,
                [](UITruckPanel& me) {
                    me.cEvent.GatherTypeAnim = 1;
                    Send("ShowCoinAnimation", &me.cEvent);
                },
                kDiamondFlightDelay, "");
    Send("UpGentext");
    Send("ShopCustonScrollCtrl");
    Send("UpdateTextMoney");
}
