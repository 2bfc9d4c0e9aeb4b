/*
 * Runs the achievements panel and its list. The list shows the shared rows in
 * GameDataUtils::_achievementsData and re-binds them on a refresh event or a change of language.
 * While the panel is open, a timer that renews itself looks for a rewarded video and sends that
 * refresh event, so panel and rows are linked only by the event's name. OnShow starts the timer;
 * OnClose and OnExit both stop it.
 */
#include "screens/UIAchievements.h"

#include "anim/Animation.h"
#include "data/GameDataUtils.h"
#include "framework/CEventMonitor.h"
#include "framework/LogicScheduler.h"
#include "resources/Resources.h"
#include "screens/PanelKit.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace panel_kit;

namespace {
constexpr const char* kPanel = "achievements panel";
constexpr const char* kAdsLoop = "LoopCheckAds";
constexpr const char* kRefresh = "UpdataAchievementsScrollItem";
}  // namespace

// ---- The list ---------------------------------------------------------------------------

void AchivementsCustonScrollCtrl::Awake() {
    if (!cellObject)
        cellObject = platform::Resources::Load<platform::Prefab>(
            "Prefabs/UI/UIMainFactorySon/Achievements/UIAchievementsItem");
    BaseController<AchievementOptionData>::Awake();
}

void AchivementsCustonScrollCtrl::Start() {
    CommonWorkFlow::CommonFlowEventMonitor::AddEventListener(
        kRefresh, CommonWorkFlow::ListenerDel<CommonWorkFlow::CEventObj>(
                      this, [](AchivementsCustonScrollCtrl& me) {
                          me.SetCellDataNotCreate(&GameDataUtils::_achievementsData);
                      }));
    // The language changed: the names, units and captions follow.
    CommonWorkFlow::CommonFlowEventMonitor::AddEventListener(
        "UIMainLanguageSetting", CommonWorkFlow::ListenerDel<CommonWorkFlow::CEventObj>(
                                     this, [](AchivementsCustonScrollCtrl& me) {
                                         // The same rows are bound again: their words are looked
                                         // up while binding, so nothing in the store has to
                                         // change.
                                         me.SetCellDataNotCreate(&GameDataUtils::_achievementsData);
                                     }));
    SetCellData(&GameDataUtils::_achievementsData);
}

// ---- The panel --------------------------------------------------------------------------

void UIAchievements::Awake() {
    platform::GameObject* root = gameObject();
    _lebel = Child<platform::Text>(root, "Panel/Text", kPanel);
    closeBtn = Child<platform::Button>(root, "Panel/Button_Close/Image", kPanel);
    closeBtnAnim = Child<platform::Animation>(root, "Panel/Button_Close/Image", kPanel);
    _closeTex = Child<platform::Text>(root, "Panel/Button_Close/Image/Text", kPanel);
    achivementsCustonScrollCtrl = Child<AchivementsCustonScrollCtrl>(root, "Scroll View", kPanel);
    // The click handler holds a Ref and tests it on each click, so a click after the panel is gone
    // does nothing.
    platform::Ref<UIAchievements> self(this);
    if (closeBtn)
        closeBtn->onClick.AddListener([self] {
            if (UIAchievements* me = self.get()) me->OnClose();
        });
}

void UIAchievements::Start() {
    CommonWorkFlow::CommonFlowEventMonitor::AddEventListener(
        "UIMainLanguageSetting",
        CommonWorkFlow::ListenerDel<CommonWorkFlow::CEventObj>(this, [](UIAchievements& me) {
            SetText(me._lebel, Word("Achievements"));
            SetText(me._closeTex, Word("Close"));
        }));
}

void UIAchievements::OnEnter() {
    BaseView::OnEnter();
    // The card and its list pop up together.
    Play(GetComponent<platform::Animation>());
}

void UIAchievements::OnExit() {
    BaseView::OnExit();
    if (auto* s = Scheduler()) s->UnSchedule(kAdsLoop);
}

void UIAchievements::OnShow() {
    Design("Achieve_Appear");
    SetText(_lebel, Word("Achievements"));
    SetText(_closeTex, Word("Close"));
    isclose = false;
    // Starting from the present state keeps the first check from taking an old value for a change.
    videoWasReady_ = VideoReady();
    if (auto* s = Scheduler()) {
        // The loop is removed first, so showing the panel twice does not leave two loops running.
        s->UnSchedule(kAdsLoop);
        s->Schedule(this, &UIAchievements::LoopCheckAds, 2.0f, kAdsLoop);
    }
}

void UIAchievements::LoopCheckAds() {
    // Also once a video is no longer ready: the five-fold offers say so.
    const bool ready = VideoReady();
    // Ready sends on every check; not ready sends only on the check right after a ready one. For
    // ready, ready, not ready, not ready, the refresh goes out three times.
    if (ready || ready != videoWasReady_) Send(kRefresh);
    videoWasReady_ = ready;
    if (auto* s = Scheduler()) s->Schedule(this, &UIAchievements::LoopCheckAds, 2.0f, kAdsLoop);
}

void UIAchievements::OnClose() {
    // Further presses during the closing delay are dropped, so sound, event and timer happen once
    // per close.
    if (isclose) return;
    ButtonSound();
    Play(closeBtnAnim);
    isclose = true;
    Design("Achieve_Click_Close");
    auto* s = Scheduler();
    // Without a scheduler nothing could close the panel later, so it closes at once and the flag
    // is released here.
    if (!s) {
        CloseCurrentPanel();
        isclose = false;
        return;
    }
    s->UnSchedule(kAdsLoop);
    s->Schedule(
        this,
        [](UIAchievements& me) {
            // Another panel may have come to the front during the quarter second; that one must
            // not be closed in this one's place.
            if (me.IsCurrentPanel()) CloseCurrentPanel();
            me.isclose = false;
        },
        kCloseDelaySeconds, "");
}

void UIAchievements::OnDismiss() {
    if (IsCurrentPanel()) OnClose();
}
