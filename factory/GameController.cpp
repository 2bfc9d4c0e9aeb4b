/*
 * Sets the game up, opens its panels, works out income for time away and saves when the app pauses
 * or quits. For offline income, SaveGatherTime leaves a time stamp, CheckGatherShow turns the
 * seconds since then into an amount added to offlinePending_, and OfferOfflineIncome shows it. The
 * pending amount is mirrored in the settings store so that it outlives a run, until it is claimed
 * or paid out at quit. Whenever an amount is added the stamp must be renewed as well, or the same
 * seconds would be paid twice.
 */
#include "factory/GameController.h"

#include <algorithm>

#include "core/Clock.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "data/DamagedSave.h"
#include "data/GameDataUtils.h"
#include "factory/CircleGuidanceController.h"
#include "factory/GameRestart.h"
#include "factory/MapRoot.h"
#include "factory/PlayStatistics.h"
#include "factory/PlayerPrompts.h"
#include "factory/ProgressAutoSave.h"
#include "factory/SaveBackupSchedule.h"
#include "framework/AtlasTextureManage.h"
#include "framework/CEventMonitor.h"
#include "framework/LogicScheduler.h"
#include "framework/MSoundManager.h"
#include "framework/PanelManager.h"
#include "framework/TimeHelper.h"
#include "framework/WebRequestMonitor.h"
#include "resources/FieldReader.h"
#include "screens/EUAgreement.h"
#include "screens/UIAchievements.h"
#include "screens/UIDashboard.h"
#include "screens/UIGather.h"
#include "screens/UIGuidedScore.h"
#include "screens/UILevelUpgrade.h"
#include "screens/UIMainFactory.h"
#include "screens/UITruckPanel.h"
#include "screens/UI_SettingPlane.h"
#include "services/SDKSupervisorDemo.h"
#include "store/Prefs.h"
#include "ui/EventTrigger.h"

using platform::BigInteger;

namespace {
// The spelling is part of the saved data: under another key an existing stamp would not be found,
// and the time since it would pay nothing.
constexpr const char* kGatherStampKey = "GatherImdex";
// One day: a longer absence pays as if it had lasted 24 hours.
constexpr std::int64_t kOfflineCapSeconds = 86400;
// A shorter absence, such as a quick minimise and restore, pays nothing.
constexpr std::int64_t kOfflineMinimumSeconds = 10;
}  // namespace

GameController::GameController()
    : scheduler_(std::make_unique<CommonWorkFlow::LogicScheduler>(this)) {}

GameController::~GameController() {
    // Cleared only while it still points here, so a late destruction does not wipe out a newer
    // controller that has taken the place.
    if (_instance == this) _instance = nullptr;
}

void GameController::Deserialize(platform::FieldReader& f) {
    f.ReadRef("mapRoot", mapRoot_);
}

void GameController::Awake() {
    auto* atlases = AtlasTextureManage::getInstance();
    if (atlases) {
        atlases->LoadAtlasSprite("TexturesOnLoad/BallImageGroup");
        atlases->LoadAtlasSprite("TexturesOnLoad/UITextureGroups");
    } else {
        platform::Log::Error("the sprite atlas cache is missing from the game scene");
    }
    // Set before initGameCtrl, so that code run by the map's set-up can already reach the
    // controller.
    _instance = this;
    auto& engine = platform::Engine::Get();
    engine.set_targetFrameRate(CommonWorkFlow::TimeHelper::GameIndex);
    engine.set_multiTouchEnabled(false);
    // These companions are added only where the object does not carry them already, so there is
    // never a second one from here.
    if (!GetComponent<ProgressAutoSave>()) gameObject()->AddComponent<ProgressAutoSave>();
    if (!GetComponent<SaveBackupSchedule>()) gameObject()->AddComponent<SaveBackupSchedule>();
    if (!GetComponent<PlayStatistics>()) gameObject()->AddComponent<PlayStatistics>();
    initGameCtrl();
}

void GameController::initGameCtrl() {
    eventMonitor_ = std::make_unique<CommonWorkFlow::CommonFlowEventMonitor>();
    webRequestMonitor_ = GetComponent<CommonWorkFlow::WebRequestMonitor>();
    if (MapRoot* map = mapRoot_.get())
        map->initMapRoot();
    else
        platform::Log::Error("the game controller has no factory map (mapRoot)");
    MSoundManager::PlayMusic("BGM", 1);
    // Applied after the music has been started, so that the sound setting has the last word over
    // it.
    if (MSoundManager::isAllVolumeOn())
        MSoundManager::OpenAllSound();
    else
        MSoundManager::StopAllSound();
}

void GameController::Start() {
    // The main screen comes first, so an offline offer from the next call opens after it.
    OpenUIMainFactory();
    CheckGatherShow();
    // The agreement before the first play, over everything; the rating prompt's watch.
    PlayerPrompts::Begin();
}

void GameController::Update() {
    scheduler_->OnLoginLoop(mLogicLoopIndex);
    ++mLogicLoopIndex;
}

void GameController::LateUpdate() {
    // Counted in rendered frames, as all game time is.
    if (platform::Time::frameCount() % 60 == 0) ++GameDataUtils::_achievementBuriedPoint._TimeInApp;
}

void GameController::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

// ---- Panels -----------------------------------------------------------------------------

void GameController::OpenUIMainFactory() {
    PanelManager* pm = PanelManager::instance();
    if (!pm || !pm->OpenPanel<UIMainFactory>("UIMainFactory", "Prefabs/UI/UIMainFactory",
                                             OpenPanelType::Open_Mul))
        platform::Log::Error("the main factory screen cannot be opened");
}

// Opens the mask on a target and hands it back so the caller can set its click callback and
// caption, both of which are cleared here. Without a callback, a press on the target closes the
// current panel. Returns null when the mask cannot be opened, so callers must check.
CircleGuidanceController* GameController::OpenGuidanceUICtrl(platform::Image* target) {
    PanelManager* pm = PanelManager::instance();
    auto* mask =
        pm ? pm->OpenPanel<CircleGuidanceController>("UIGuidanceMask", "Prefabs/UI/UIGuidanceMask",
                                                     OpenPanelType::Open_NotDisable)
           : nullptr;
    if (!mask) {
        platform::Log::Error("the tutorial's mask cannot be opened");
        return nullptr;
    }
    // A mask that is reused could still hold the previous step's callback, which would then run
    // for the new target.
    mask->hasClick = nullptr;
    mask->InitTargetSize(target);
    return mask;
}

void GameController::OpenUIAchievements() {
    PanelManager* pm = PanelManager::instance();
    UIAchievements* panel =
        pm ? pm->OpenPanel<UIAchievements>("UIAchievements", "Prefabs/UI/UI_Achievements",
                                           OpenPanelType::Open_NotDisable)
           : nullptr;
    if (!panel) {
        platform::Log::Error("the achievements panel cannot be opened");
        return;
    }
    panel->OnShow();
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("UpdataAchievementsScrollItem", nullptr);
}
void GameController::OpenUIDashboard() {
    PanelManager* pm = PanelManager::instance();
    UIDashboard* panel = pm ? pm->OpenPanel<UIDashboard>("UIDashboard", "Prefabs/UI/UIDashboard",
                                                         OpenPanelType::Open_NotDisable)
                            : nullptr;
    if (!panel) {
        platform::Log::Error("the dashboard panel cannot be opened");
        return;
    }
    panel->InitNeedleState();
}
void GameController::OpenUITruckPanel() {
    PanelManager* pm = PanelManager::instance();
    UITruckPanel* panel =
        pm ? pm->OpenPanel<UITruckPanel>("UITruckPanel", "Prefabs/UI/UITruckPanel",
                                         OpenPanelType::Open_NotDisable)
           : nullptr;
    if (panel)
        panel->OnShow();
    else
        platform::Log::Error("the truck panel cannot be opened");
}
void GameController::OpenUISetting() {
    PanelManager* pm = PanelManager::instance();
    UI_SettingPlane* panel =
        pm ? pm->OpenPanel<UI_SettingPlane>("UI_SettingPlane", "Prefabs/UI/UI_Setting",
                                            OpenPanelType::Open_NotDisable)
           : nullptr;
    if (panel)
        panel->Onshow();
    else
        platform::Log::Error("the settings panel cannot be opened");
}
void GameController::OpenEUAgreement() {
    PanelManager* pm = PanelManager::instance();
    EUAgreement* panel = pm ? pm->OpenPanel<EUAgreement>("EUAgreement", "Prefabs/UI/EUAgreement",
                                                         OpenPanelType::Open_NotDisable)
                            : nullptr;
    if (panel)
        panel->OnShow();
    else
        platform::Log::Error("the agreement panel cannot be opened");
}
void GameController::OpenUIGuidedScore(bool isOnSetting) {
    PanelManager* pm = PanelManager::instance();
    UIGuidedScore* panel =
        pm ? pm->OpenPanel<UIGuidedScore>("UIGuidedScore", "Prefabs/UI/UIGuidedScore",
                                          OpenPanelType::Open_NotDisable)
           : nullptr;
    if (panel)
        panel->OnShow(isOnSetting);
    else
        platform::Log::Error("the rating panel cannot be opened");
}

namespace {
// Shared by both OpenUIGather forms. It logs a failure itself, so a caller only has to skip a null
// panel.
UIGather* OpenGatherPanel() {
    PanelManager* pm = PanelManager::instance();
    UIGather* panel = pm ? pm->OpenPanel<UIGather>("UIGather", "Prefabs/UI/UI_Gather",
                                                   OpenPanelType::Open_NotDisable)
                         : nullptr;
    if (!panel) platform::Log::Error("the gather panel cannot be opened");
    return panel;
}
}  // namespace

void GameController::OpenUIGather(const BigInteger& money, bool isCollect, bool fromWaitingIncome) {
    // An offline amount never replaces a gather panel that is already showing; it stays
    // pending until that panel closes.
    if (!isCollect && GameDataUtils::isInOfflinePanel) return;
    if (UIGather* panel = OpenGatherPanel()) panel->OnShow(money, isCollect, fromWaitingIncome);
}

void GameController::OpenUIGather(const BigInteger& money) {
    if (UIGather* panel = OpenGatherPanel()) panel->OnShowFastCash(money);
}

void GameController::OpenUILevelUpgrade(int UpIndex, const BigInteger& currentMoney,
                                        const BigInteger& upgradedMoney,
                                        const BigInteger& nextLevelMoney) {
    PanelManager* pm = PanelManager::instance();
    UILevelUpgrade* panel =
        pm ? pm->OpenPanel<UILevelUpgrade>("UILevelUpgrade", "Prefabs/UI/UI_LevelUpgrade",
                                           OpenPanelType::Open_NotDisable)
           : nullptr;
    if (!panel) {
        platform::Log::Error("the level-up panel cannot be opened");
        return;
    }
    panel->ShowLevelUpgradePanel(UpIndex, currentMoney, upgradedMoney, nextLevelMoney);
}

// ---- Offline income ---------------------------------------------------------------------

std::int64_t GameController::NowTimeIndex() const {
    // The result is compared with the limits above, so it has to stay a count in seconds.
    return CommonWorkFlow::TimeHelper::ConvertDateTimeInt(
        CommonWorkFlow::TimeHelper::GetCurrentTime());
}

void GameController::SaveGatherTime() {
    // Stored as decimal text, which CheckGatherShow parses back. Each call starts the measured
    // absence afresh.
    platform::Prefs::SetString(kGatherStampKey, std::to_string(NowTimeIndex()));
}

BigInteger GameController::OfflineIncome(std::int64_t d) const {
    // Also covers a negative span, as when the clock was set back since the stamp: -5 seconds pays
    // nothing.
    if (d < kOfflineMinimumSeconds) return BigInteger(0);
    // The rate is per second: at 50, an absence of 100 seconds gives 5,000, and one of 100,000
    // seconds is cut to 86,400 and gives 4,320,000.
    BigInteger amount = caculateUnLuckType() * BigInteger(std::min(d, kOfflineCapSeconds));
    // Only the dashboard boost (slot 2) multiplies what was earned while away.
    const BaseBuff& dashboard = GameDataUtils::_AllBuffsList[2];
    // CheckGatherShow shortens the buffs before calling this, so the duration tested is what
    // remains after the absence. A boost still running multiplies the whole amount, not a part of
    // it.
    if (dashboard.duration >= 1) {
        // Multiplying by zero would wipe out the income, so the amount stays unboosted and the
        // case is logged.
        if (dashboard.Multi == 0)
            platform::Log::Error("---------怎么是 zero' ----------");
        else
            amount = amount * BigInteger(dashboard.Multi);
    }
    return amount;
}

void GameController::CheckGatherShow() {
    // Loaded before anything can return early, so income left from the last run is still offered
    // when the stamp is missing or unreadable.
    LoadPendingOfflineIncome();
    std::string stamp = platform::Prefs::GetString(kGatherStampKey);
    // A missing stamp reads as 0 and leaves through the check below 1 further down: no time is
    // counted, and only an amount already pending is offered.
    auto saved = stamp.empty() ? std::optional<BigInteger>(BigInteger(0))
                               : GameDataUtils::TryGetBigIntegerInString(stamp);
    if (!saved) {
        // Keep the unreadable value where it can be found, then start a new stamp.
        std::string aside = std::string(kGatherStampKey) + ".unreadable-" +
                            std::to_string(platform::Clock::UnixSeconds());
        platform::Log::Error("the saved time stamp \"GatherImdex\" is not a number: \"" + stamp +
                             "\"; kept as \"" + aside + "\", no offline income this time");
        platform::Prefs::SetString(aside, stamp);
        // Replaces the unreadable stamp, so the next check has a valid one to count from.
        SaveGatherTime();
        OfferOfflineIncome();
        return;
    }
    std::int64_t savedSeconds = saved->LongValue();
    if (savedSeconds < 1) {
        OfferOfflineIncome();
        return;
    }
    std::int64_t d = NowTimeIndex() - savedSeconds;
    // ReduceAllBuffTime takes no argument, so the seconds away are put here before it is called.
    GameDataUtils::timeD_value = d;
    if (MapRoot* map = mapRoot_.get()) map->ReduceAllBuffTime();

    // Time behind an ad or in the tutorial earns nothing, though the buffs have already been
    // shortened by it.
    if (SDKSupervisorDemo::_ins && SDKSupervisorDemo::_ins->ADSPlaying()) return;
    if (GameDataUtils::IsinGuidance) return;

    BigInteger amount = OfflineIncome(d);
    if (!amount.IsZero()) {
        platform::Log::Info("offline income for " + std::to_string(d) +
                            " s away: " + amount.ToString());
        // Added to what is still unclaimed, not put in its place: 300 left over and 200 new make
        // an offer of 500.
        offlinePending_ += amount;
        StorePendingOfflineIncome();
    }
    // The stamp, the shortened buffs and the pending amount are saved together.
    SaveGatherTime();
    ProgressAutoSave::RequestSave();
    OfferOfflineIncome();
}

void GameController::OfferOfflineIncome() {
    if (offlinePending_ <= BigInteger(0)) return;
    // Not over the tutorial or the rating panel: it waits for the next chance.
    if (GameDataUtils::IsinGuidance || GameDataUtils::isShowGuidedScore) return;
    if (GameDataUtils::isInOfflinePanel) {
        // An offline offer already showing grows to the whole pending amount.
        PanelManager* pm = PanelManager::instance();
        // The panel is found by the object name that OpenGatherPanel gives it, so the two names
        // must stay the same.
        platform::Transform* t = pm ? pm->UITransform()->Find("UIGather") : nullptr;
        UIGather* panel = t ? t->gameObject()->GetComponent<UIGather>() : nullptr;
        const GatherOffer* offer = panel ? panel->offer() : nullptr;
        // Only an offline offer with nothing paid and no video pending is shown anew, so an offer
        // in the middle of being paid is not changed. One showing 300 while 500 is pending becomes
        // 500; an equal amount is left alone.
        if (offer && offer->mode == GatherMode::Offline && offer->paid.IsZero() &&
            !panel->videoPending() && offer->amount != offlinePending_)
            panel->OnShow(offlinePending_, false);
        return;
    }
    OpenUIGather(offlinePending_, false);
}

void GameController::OfflineIncomeClaimed(const BigInteger& amount) {
    // Never takes off more than is pending, so the balance cannot go below zero: a claim of 700
    // against 500 leaves 0, and a claim of 300 leaves 200 stored.
    offlinePending_ -= amount < offlinePending_ ? amount : offlinePending_;
    StorePendingOfflineIncome();
    ProgressAutoSave::RequestSave();
}

void GameController::LoadPendingOfflineIncome() {
    // Read once per controller. A second read would replace the amount in memory, which is the one
    // the other methods work on.
    if (offlinePendingLoaded_) return;
    offlinePendingLoaded_ = true;
    if (!platform::Prefs::HasKey(kOfflinePendingKey)) return;
    std::string text = platform::Prefs::GetString(kOfflinePendingKey);
    auto amount = GameDataUtils::TryGetBigIntegerInString(text);
    // A negative amount is treated like unreadable text: the value is set aside under another key,
    // and the pending amount stays at zero.
    if (!amount || *amount < BigInteger(0)) {
        const std::string why =
            std::string("the saved offline income \"") + kOfflinePendingKey + "\" is not an amount";
        std::string aside = DamagedSave::SetAside(kOfflinePendingKey, why);
        platform::Log::TellError(why + "; kept as \"" + aside + "\"");
        return;
    }
    offlinePending_ = *amount;
    if (!offlinePending_.IsZero())
        platform::Log::Info("offline income left unclaimed by the last run is offered again: " +
                            offlinePending_.ToString());
}

// Brings the store in line with offlinePending_ after a change. Zero removes the key instead of
// writing "0", so a key that exists means there was something to claim.
void GameController::StorePendingOfflineIncome() {
    if (offlinePending_ > BigInteger(0))
        platform::Prefs::SetString(kOfflinePendingKey, offlinePending_.ToString());
    else if (platform::Prefs::HasKey(kOfflinePendingKey))
        platform::Prefs::DeleteKey(kOfflinePendingKey);
}

void GameController::PayPendingOfflineIncome() {
    if (offlinePending_ <= BigInteger(0)) return;
    platform::Log::Info("quitting with offline income unclaimed: paid plainly, " +
                        offlinePending_.ToString());
    // Paid at face value, as cash and as experience, without any choice by the player. The cash
    // gets the full amount, while the experience stops at the level's maximum.
    GameDataUtils::_currentMoney += offlinePending_;
    AddCurrentExpUnit(offlinePending_);
    // Cleared in memory and in the store, otherwise the next start would offer the same income
    // again.
    offlinePending_ = BigInteger(0);
    StorePendingOfflineIncome();
}

bool GameController::SaveAllProgress() {
    // The saved game was just replaced: the state still on screen is not to be written over it.
    if (GameRestart::Pending()) return false;
    SaveGatherTime();
    // Without the supervisor nothing is saved and the result is false, which the quit handler
    // reports.
    return SDKSupervisorDemo::_ins && SDKSupervisorDemo::_ins->SaveProgress();
}

// ---- Income and experience --------------------------------------------------------------

BigInteger GameController::caculateUnLuckType() const {
    BigInteger amount;
    caculateUnLuckTypeInto(amount);
    return amount;
}

// Adds up the prices of the rows with IsUpgrades set and multiplies the sum by their number: two
// such rows at 10 and 30 give (10 + 30) * 2 = 80, and none gives 0. The result goes into the
// caller's number, which can be reused between calls.
void GameController::caculateUnLuckTypeInto(BigInteger& out) const {
    // The old value is dropped first, so out must not be one of the row prices being summed.
    out.SetZero();
    long count = 0;
    for (const OptionData& row : GameDataUtils::_ballOptionData) {
        if (!row.IsUpgrades) continue;
        out += row._mlebelPrice;
        ++count;
    }
    out *= count;
}

void GameController::AddCurrentExpUnit(const BigInteger& money) {
    // Added in place: this runs for every piece that falls out.
    GameDataUtils::_currentExp += money;
    // What goes over the level's maximum is lost, not carried over: 90 plus 25 with a maximum of
    // 100 gives 100.
    if (GameDataUtils::_currentExp > GameDataUtils::_currentLevelMaxExp)
        GameDataUtils::_currentExp = GameDataUtils::_currentLevelMaxExp;
}

// ---- Analytics when the app goes away ---------------------------------------------------

std::string GameController::BoostBucket(int n) {
    // Turns a count into a coarse group for the analytics. Upper bounds are inclusive: 5 is "1", 6
    // is "2", 60 is "4" and 61 is "5".
    if (n <= 0) return "0";
    if (n <= 5) return "1";
    if (n <= 10) return "2";
    if (n <= 30) return "3";
    if (n <= 60) return "4";
    return "5";
}

std::string GameController::VehicleBucket(int n) {
    // Shares the boost ranges, so a change to those also moves the vehicle groups.
    return BoostBucket(n);
}

std::string GameController::UpgradesBucket(int n) {
    // Finer at the low end than the boost ranges: a count of 7 is "3" here and "2" there.
    if (n <= 0) return "0";
    if (n <= 2) return "1";
    if (n <= 5) return "2";
    if (n <= 10) return "3";
    if (n <= 30) return "4";
    return "5";
}

// Reports how many boosts and level-ups were counted on the map since the last report.
void GameController::WhenKillSendMesg() {
    MapRoot* map = mapRoot_.get();
    if (!map) return;
    SDKSupervisorDemo::GADesignEvent("WhenKill_Boost_Num", {BoostBucket(map->Boost_Num)});
    SDKSupervisorDemo::GADesignEvent("WhenKill_VehicleLvUp_Num",
                                     {VehicleBucket(map->VehicleLvUp_Num)});
    SDKSupervisorDemo::GADesignEvent("WhenKill_UpgradesLvUp_Num",
                                     {UpgradesBucket(map->UpgradesLvUp_Num)});
    // Reset once sent, so that a later pause in the same run reports only what has happened since.
    map->Boost_Num = 0;
    map->VehicleLvUp_Num = 0;
    map->UpgradesLvUp_Num = 0;
}

// ---- App lifecycle ----------------------------------------------------------------------

void GameController::OnApplicationPause(bool paused) {
    // Back from minimised or hidden: that was time away.
    if (!paused) {
        // Measures from the stamp that the pause itself wrote through SaveAllProgress.
        CheckGatherShow();
        return;
    }
    // Saved ahead of the returns below, so an ad, the tutorial or the rating panel holds back only
    // the analytics, not the progress.
    SaveAllProgress();
    if (SDKSupervisorDemo::_ins && SDKSupervisorDemo::_ins->ADSPlaying()) return;
    if (GameDataUtils::IsinGuidance || GameDataUtils::isShowGuidedScore) return;
    WhenKillSendMesg();
}

void GameController::OnApplicationFocus(bool) {
    // Another window in front is not time away on a desktop: nothing to pay, nothing to cut.
}

void GameController::OnApplicationQuit() {
    // With a restart pending, the state in memory belongs to the game that was replaced, so it is
    // neither paid out nor saved.
    if (GameRestart::Pending()) return;
    // Everything the player was offered is settled first, then saved in one transaction with
    // the stamp, so a quit in any state keeps what was earned.
    if (PanelManager* pm = PanelManager::instance()) pm->SettleOpenPanelsForQuit();
    // Runs after the panels have settled, since a claim made there lowers the pending amount, and
    // before the save, so that the payment is part of it.
    PayPendingOfflineIncome();
    // SaveAllProgress also renews the stamp, so the next start counts its time away from this
    // quit. A failed save is not reported during the tutorial.
    if (!SaveAllProgress() && !GameDataUtils::IsinGuidance)
        platform::Log::TellError("the progress could not be saved at quit");
}

// ---- Pointer-event triggers -------------------------------------------------------------

void GameController::AddEventTrigger(platform::EventTrigger* eventTri,
                                     platform::EventTriggerType eventType,
                                     CommonWorkFlow::Callback<platform::BaseEventData&> fn) {
    if (!eventTri) return;
    // The handler keeps its own copy of the callback, so the caller's may go away. An empty
    // callback is accepted and does nothing when the event fires.
    eventTri->Add(eventType, [fn](platform::BaseEventData& data) {
        if (fn) fn(data);
    });
}

void GameController::AddEventTrigger(platform::Transform* insObject,
                                     platform::EventTriggerType eventType,
                                     CommonWorkFlow::Callback<platform::BaseEventData&> fn) {
    if (!insObject) return;
    auto* trigger = insObject->gameObject()->GetComponent<platform::EventTrigger>();
    // An existing trigger is reused, so handlers for several event types gather on one component.
    if (!trigger) trigger = insObject->gameObject()->AddComponent<platform::EventTrigger>();
    AddEventTrigger(trigger, eventType, std::move(fn));
}

void GameController::RemoveEventTrigger(platform::EventTrigger* eventTri) {
    // Works on the trigger as a whole; there is no way here to take off a single callback.
    if (eventTri) eventTri->Clear();
}
