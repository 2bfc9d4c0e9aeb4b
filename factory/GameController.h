// The game scene's controller: starts the logic, drives the scheduler once per rendered frame,
// opens the panels, saves the offline-income stamp with every save, and pays offline income
// at start and when the window comes back from being minimised or hidden (a focus change is
// not time away).
//
// Offline income is never lost. Once worked out it is pending until the player takes it: it
// is kept in the store ("OfflineIncomePending", the amount in thousandths) with the renewed
// stamp, offered whenever no gather panel is in the way, offered again at the next start if
// the game was killed meanwhile, and paid plainly when the game quits with it unclaimed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/BigInteger.h"
#include "core/Component.h"
#include "core/Object.h"
#include "framework/Callback.h"
#include "ui/PointerEvents.h"

namespace CommonWorkFlow {
class WebRequestMonitor;
class LogicScheduler;
class CommonFlowEventMonitor;
}  // namespace CommonWorkFlow

namespace platform {
class Image;
class Sprite;
class Transform;
class EventTrigger;
enum class EventTriggerType;
}  // namespace platform

class MapRoot;

class GameController : public platform::Component {
  public:
    static inline GameController* _instance = nullptr;

    GameController();
    ~GameController() override;

    int logicLoopIndex() const { return mLogicLoopIndex; }
    CommonWorkFlow::LogicScheduler& mLogicScheduler() { return *scheduler_; }
    MapRoot* _mapRoot() const { return mapRoot_.get(); }
    CommonWorkFlow::CommonFlowEventMonitor* _eventMonitor() const { return eventMonitor_.get(); }
    CommonWorkFlow::WebRequestMonitor* _webRequestMonitor() const {
        return webRequestMonitor_.get();
    }

    // Panel openers.
    void OpenUIMainFactory();
    // `fromWaitingIncome`: the amount is the income waiting at the collect button.
    void OpenUIGather(const platform::BigInteger& money, bool isCollect,
                      bool fromWaitingIncome = false);
    void OpenUIGather(const platform::BigInteger& money);
    void OpenUILuck(const struct RandomContentText& tex);
    void OpenUIRandomEventSP(const struct RandomContentText& _randomContentText,
                             const std::shared_ptr<platform::Sprite>& buffSprite, bool isNewPlayer);
    // Asks whether to switch level mode on; `onConfirm` runs if the player says yes.
    void OpenUILevelModeConfirm(std::function<void()> onConfirm);
    void OpenUILevelUpgrade(int UpIndex, const platform::BigInteger& currentMoney,
                            const platform::BigInteger& upgradedMoney,
                            const platform::BigInteger& nextLevelMoney);
    void OpenUIAchievements();
    void OpenUIDashboard();
    void OpenUITruckPanel();
    void OpenUISetting();
    void OpenEUAgreement();
    // `isOnSetting`: asked for from the settings, not by the game's prompt.
    void OpenUIGuidedScore(bool isOnSetting);
    // The tutorial's mask over `target`; the caller sets what a press in the hole does.
    class CircleGuidanceController* OpenGuidanceUICtrl(platform::Image* target);

    // Offline income on return; the stamp it is measured from.
    void CheckGatherShow();
    void SaveGatherTime();
    // Offers the pending offline income unless a gather panel or the tutorial is in the way.
    void OfferOfflineIncome();
    // The gather panel paid `amount` of the pending offline income.
    void OfflineIncomeClaimed(const platform::BigInteger& amount);
    const platform::BigInteger& pendingOfflineIncome() const { return offlinePending_; }
    // The progress and the stamp, with anything else pending in the store, in one
    // transaction; true when it is on disk (nothing is written during the tutorial).
    bool SaveAllProgress();
    std::int64_t NowTimeIndex() const;
    // What `secondsAway` of absence pays, before the gather panel's video offer.
    platform::BigInteger OfflineIncome(std::int64_t secondsAway) const;

    // Base income per second: the sum of the owned kinds' worths times their number.
    platform::BigInteger caculateUnLuckType() const;
    // The same into a kept number, taking no memory once it has room.
    void caculateUnLuckTypeInto(platform::BigInteger& out) const;
    void AddCurrentExpUnit(const platform::BigInteger& money);
    // The three background-time analytics events; their counters start again from 0.
    void WhenKillSendMesg();
    // The bucket (0..5) each of those events reports for a counter.
    static std::string BoostBucket(int count);
    static std::string VehicleBucket(int count);
    static std::string UpgradesBucket(int count);

    // Pointer-event triggers.
    void AddEventTrigger(platform::EventTrigger* eventTri, platform::EventTriggerType eventType,
                         CommonWorkFlow::Callback<platform::BaseEventData&> myFunction);
    void AddEventTrigger(platform::Transform* insObject, platform::EventTriggerType eventType,
                         CommonWorkFlow::Callback<platform::BaseEventData&> myFunction);
    void RemoveEventTrigger(platform::EventTrigger* eventTri);

    void Deserialize(platform::FieldReader& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // The key that keeps unclaimed offline income across a kill.
    static constexpr const char* kOfflinePendingKey = "OfflineIncomePending";

  private:
    void initGameCtrl();
    void LoadPendingOfflineIncome();
    void StorePendingOfflineIncome();
    // Quitting with offline income nobody took: it is paid plainly.
    void PayPendingOfflineIncome();

    std::unique_ptr<CommonWorkFlow::LogicScheduler> scheduler_;
    std::unique_ptr<CommonWorkFlow::CommonFlowEventMonitor> eventMonitor_;
    platform::Ref<CommonWorkFlow::WebRequestMonitor> webRequestMonitor_;
    platform::Ref<MapRoot> mapRoot_;
    int mLogicLoopIndex = 0;
    platform::BigInteger offlinePending_;
    bool offlinePendingLoaded_ = false;
};
