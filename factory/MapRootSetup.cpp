// Set-up of the factory map and its opening routine.
#include "anim/Animation.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "factory/PlayerPrompts.h"
#include "framework/LogicScheduler.h"
#include "framework/PoolManager.h"
#include "line/DPlateing.h"
#include "line/DivisionEffect.h"
#include "line/DropCameraScroll.h"
#include "line/LineMarkers.h"
#include "line/MotionClip.h"
#include "physics/Physics2D.h"

namespace {
// Null stands for two cases, a path that finds no child and a child without the component, and
// both log the same line. Callers store the result as it is, so the field must be tested before
// use.
template <class T>
T* ChildComponent(platform::Transform* root, const char* path) {
    platform::Transform* t = root->Find(path);
    T* c = t ? t->gameObject()->GetComponent<T>() : nullptr;
    if (!c) platform::Log::Error(std::string("the factory map lacks its ") + path);
    return c;
}
}  // namespace

void MapRoot::Awake() {
    _instance = this;
    // The finger is optional: without it the field is left alone and, unlike with ChildComponent,
    // nothing is logged.
    if (platform::Transform* finger = transform()->Find("shouzhi"))
        guidanceFigerAnim = finger->gameObject()->GetComponent<platform::Animation>();
    cEventObj.partIndex = -1;
}

void MapRoot::OnDestroy() {
    // Only the current holder clears the pointer, so a MapRoot that woke before the old one was
    // destroyed keeps its place.
    if (_instance == this) _instance = nullptr;
}

// Every one of the 32 layers is written, not only the ignored ones: the whole-vehicle layer gets
// false, which turns its collision on whatever was set before.
void MapRoot::SetUpLineLayers() {
    // The stop under the press meets whole vehicles only: pieces fall on through it.
    for (int layer = 0; layer < 32; ++layer)
        platform::Physics2D::IgnoreLayerCollision(kVehicleStopLayer, layer,
                                                  layer != kWholeVehicleLayer);
}

void MapRoot::initMapRoot() {
    SetUpLineLayers();
    _poolManager = PoolManager::_ins;
    _motionClip = ChildComponent<MotionClip>(transform(), "MotionClip");
    _ballsCollector = ChildComponent<BallsCollector>(transform(), "GarbageCollect");
    _projectOutPosList = ChildComponent<ProjectOutPosList>(transform(), "ProjectOutPosList");
    _dPlateing = ChildComponent<DPlateing>(transform(), "DPlateing");
    _warningLines = ChildComponent<WarningLines>(transform(), "WarningLines");
    _projectSpecific =
        ChildComponent<ProjectSpecific>(transform(), "WorldBallList/BigProjectSpecific");
    // With no controller yet the field stays unset, and Scheduler() then looks the controller up
    // on each call.
    if (GameController* gc = GameController::_instance) _mScheduler = &gc->mLogicScheduler();
}

void MapRoot::set_DropCtrl(DropCameraScroll* d) {
    _DropCtrl = d;
}

CommonWorkFlow::LogicScheduler* MapRoot::Scheduler() const {
    if (_mScheduler) return _mScheduler;
    return GameController::_instance ? &GameController::_instance->mLogicScheduler() : nullptr;
}

void MapRoot::UnSchedule(std::string_view key) {
    if (auto* s = Scheduler()) s->UnSchedule(key);
}

void MapRoot::Start() {
    StartCoroutine(OpeningRoutine());
}

platform::Routine MapRoot::OpeningRoutine() {
    LocalLoopCreateBall();
    co_await platform::WaitForEndOfFrame();
    WaringFlowWillBeBlock();
    co_await platform::WaitForEndOfFrame();
    loadPartsDataStartGame();
    co_await platform::WaitForEndOfFrame();
    LoopCheckBuffState();
    LoopCheckBuffState2();
    LoopCheckBuffState3();
    LoopCheckTruckBuffState();
    LoopRandomEventSPApper();
    LoopFastCashCD();
    LoopCheckAchievementState();
    // With no delivery under way this returns without scheduling itself; BeginTransportTruckAward
    // starts it again. The loops above already run while the agreement is waited for, and its
    // panel must be up by the time the wait begins, since only a visible panel holds it.
    LoopTruckPanel();
    // A new player's tutorial begins once the agreement is accepted.
    while (PlayerPrompts::AgreementShowing())
        co_await platform::WaitForEndOfFrame();
    CheckGuidanceOpen();
    DispatchBuff();
}
