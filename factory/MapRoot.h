// The controller of the factory map: the production line's set-up and loops, the purchases of
// vehicle kinds and machine parts, the buffs, the special events and the speed-up. Its duties
// are split across the MapRoot*.cpp files by subject:
//   MapRootSetup       finding the actors, the opening routine
//   MapRootProduction  spawn waves, the flow-block watch, restarts
//   MapRootVehicles    buying and upgrading vehicle kinds, the player's level
//   MapRootParts       buying machine parts and applying their effects
//   MapRootBuffs       the six buff slots and their countdowns
//   MapRootEvents      the special project's timer, special buffs, the speed-up
//   MapRootTruck       the truck's delivery countdown
//   MapRootAchievements the check of the six achievements against their targets
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/BigInteger.h"
#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"
#include "core/Routine.h"
#include "framework/CEventObj.h"
#include "framework/LogicScheduler.h"
#include "line/FactoryFlowState.h"

namespace CommonWorkFlow {
class LogicScheduler;
}
namespace platform {
class Animation;
}

class BallsCollector;
class DPlateing;
class DropCameraScroll;
class MotionClip;
class PoolManager;
class ProjectOutPosList;
class ProjectSpecific;
class WarningLines;
struct CurrentPartData;

class MapRoot : public platform::Component {
  public:
    static inline MapRoot* _instance = nullptr;

    // ---- Set-up and the line (production) ----
    FactoryFlowState MfactoryFlowState() const { return _mfactoryFlowState; }
    void set_MfactoryFlowState(FactoryFlowState s) { _mfactoryFlowState = s; }
    MotionClip* motionClip() const { return _motionClip; }
    DPlateing* dPlateing() const { return _dPlateing; }
    PoolManager* poolManager() const { return _poolManager; }
    DropCameraScroll* DropCtrl() const { return _DropCtrl.get(); }
    void set_DropCtrl(DropCameraScroll* d);
    ProjectSpecific* projectSpecific() const { return _projectSpecific; }
    WarningLines* warningLines() const { return _warningLines; }

    void initMapRoot();
    // Physics layers of the line: whole vehicles and the press plates (14), and the stop that
    // holds a whole vehicle which may not split (19).
    static constexpr int kWholeVehicleLayer = 14;
    static constexpr int kVehicleStopLayer = 19;
    static void SetUpLineLayers();
    platform::Vec3 GetMotionClipPos() const;
    class ProductsBall* CreateBallOnce();
    void LocalLoopCreateBall();
    void RestCreateball();
    void ReStartGameLoop();
    void WaringFlowWillBeBlock();
    bool CreateBombCar();
    void PlayerRandomBuffAnimator(int outPutIndex);

    // ---- Vehicles and level ----
    void BuyOrUpgrateItemBall(int indexItemID, bool isVedio);
    void UnLockProduction();
    void FreetoUpgradeBall10Time(int indexItemID, const platform::BigInteger& SellPrice,
                                 const platform::BigInteger& CostPrice, int type);
    void FreetoUpgradeBall(int indexItemID);
    void UpgradeCarRangeLevel(int rangeLevel);
    void OnlevelUpState();
    // Heights of the factory view when kinds 1..11 are first bought.
    static int UnlockScrollHeight(int kind);

    // ---- Machine parts ----
    void BuyOrUpgrateItemParts(int indexItemID, bool isVedio);
    void UnLockParts();
    void UpdatePartsData(const std::string& partname, const CurrentPartData& curr, bool isinit);
    void loadPartsDataStartGame();
    bool JudgeBallPrice(int indexItemID) const;
    bool ForbiddenUpdateBuffInfo() const;
    void ListenerParPirce();
    void LoopIconParts();
    void CalculateVedioUpgradeTime();

    // ---- Buffs ----
    void AddDefineBuff(const std::string& Type);
    void ReduceAllBuffTime();
    void LoopFastCashCD();
    void LoopCheckBuffState();
    void LoopCheckBuffState2();
    void LoopCheckBuffState3();
    void LoopCheckTruckBuffState();
    void DpachBuffState(int buffindex, const struct BaseBuff& _Earningbuff);
    // Hours, minutes and seconds joined by ":" without leading zeros.
    static std::string CountdownText(std::int64_t seconds, bool keepDays);

    // ---- Special events and the speed-up ----
    void RandomInFirst();
    void RandomOutSomeTime();
    void RandomComeAgain();
    void LoopRandomEventSPApper();
    void DispatchBuff();
    void ActualizeRandomSPBuff();
    void RecoverRandomSPBuff();
    void AddSpeedBtnClick();
    void AccelerateAction();
    void loopClickCount();
    void CountTimeToColdDown();

    // ---- The truck and the achievements ----
    // The delivery's length, and the loads one delivery takes.
    static constexpr std::int64_t kTruckDeliverySeconds = 28800;
    static constexpr int kTruckMaxLoads = 5;
    // The delivery has arrived with at least one load on the truck.
    bool isGainTruck = false;
    // One load: starts the delivery, or adds to the one on its way.
    void BeginTransportTruckAward();
    // The delivery's countdown, a second at a time (scheduler key "LoopTruckPanel").
    void LoopTruckPanel();
    // The achievements against their targets every 2 s ("LoopCheckAchievementState").
    void LoopCheckAchievementState();
    void CheckAchievementState();
    // The lifetime counter behind an achievement; null for an id that is none of the six.
    static const platform::BigInteger* AchievementCounter(const std::string& id);
    // The counter value that completes a level with table target `target`: "LifeTimeCash"
    // counts cash in thousandths, the others count plainly.
    static platform::BigInteger AchievementGoal(const std::string& id,
                                                const platform::BigInteger& target);
    // Whether `counter` has reached that goal, worked out without making a number each time.
    static bool AchievementGoalReached(const std::string& id, const platform::BigInteger& counter,
                                       const platform::BigInteger& target);

    // ---- Tutorial ----
    bool guidanceBallClick = true;
    bool guidancethreePoint = false;
    float tempSpeed = 0;
    void OnClickProBallInGuidance();
    void CheckGuidanceOpen();
    void UIMainGuidanceEnd();
    void FingerFollows(platform::Ref<class ProductsBall> vehicle);
    void EndOftheGuidance();

    // Counters reported when the app goes away (speed-up taps, vehicle and part purchases).
    int Boost_Num = 0;
    int VehicleLvUp_Num = 0;
    int UpgradesLvUp_Num = 0;

    // Payloads kept for the events this controller sends.
    CommonWorkFlow::CEventObj UpgradeExclamationEventObj;
    CommonWorkFlow::CEventObj VehicleExclamationEventObj;
    CommonWorkFlow::CEventObj AchievemrntEventObj;
    CommonWorkFlow::CEventObj cEventObj;

    bool isNeedResetOutput = false;
    int _freetoUpgradeCount = 0;
    int vedioTimer = 0;
    int _maxelevelIndex = 0;

    // Countdown texts the screens show.
    std::string timeText, buffDuration, timeTextBuffADS, timeTextBuffSP, truckDuration,
        truckX4BuffDuration;

    float _currentEventSPApper = 0;
    int appearTime = 0;
    float btnCount = 0;
    bool isTopSpeed = false;
    std::int64_t topSpeedTime = 0;

    platform::Ref<platform::Animation> guidanceFigerAnim;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    CommonWorkFlow::LogicScheduler* Scheduler() const;
    // A timer tied to this map: `fn` is a member function or a callable taking `MapRoot&`.
    template <class F>
    void Schedule(F fn, float delay, std::string_view key) {
        if (CommonWorkFlow::LogicScheduler* s = Scheduler())
            s->Schedule(this, std::move(fn), delay, key);
    }
    void UnSchedule(std::string_view key);
    void RefreshVehiclesOnLine(int kind);
    platform::Routine OpeningRoutine();
    void MachineBoost();
    // The spawn interval and the machine speeds from the part data.
    void LineOnPartData();
    void MachineReset();

    FactoryFlowState _mfactoryFlowState = FactoryFlowState::NormalFlow;
    MotionClip* _motionClip = nullptr;
    BallsCollector* _ballsCollector = nullptr;
    ProjectOutPosList* _projectOutPosList = nullptr;
    DPlateing* _dPlateing = nullptr;
    WarningLines* _warningLines = nullptr;
    ProjectSpecific* _projectSpecific = nullptr;
    PoolManager* _poolManager = nullptr;
    CommonWorkFlow::LogicScheduler* _mScheduler = nullptr;
    platform::Ref<DropCameraScroll> _DropCtrl;
};
