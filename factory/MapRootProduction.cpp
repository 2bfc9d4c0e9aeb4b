// The spawn waves, the flow-block watch and the restarts after a block.
#include "anim/Animation.h"
#include "core/Random.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "framework/PoolManager.h"
#include "line/LineMarkers.h"
#include "line/MotionClip.h"
#include "line/ProductsBall.h"
#include "physics/Rigidbody2D.h"

using platform::Vec3;

// Without a press or its clip point the origin is returned, so a caller cannot tell that case from
// a press standing there.
Vec3 MapRoot::GetMotionClipPos() const {
    if (_motionClip && _motionClip->ClipPoint) return _motionClip->ClipPoint->position();
    return {0, 0, 0};
}

// During the tutorial it returns without re-arming, and EndOftheGuidance starts it again. In a
// block no wave drops: ReStartGameLoop arms another look in three seconds, and this repeats until
// the flow is normal. The interval is read after each wave, so a purchase or buff takes effect
// from the next one.
void MapRoot::LocalLoopCreateBall() {
    if (GameDataUtils::IsinGuidance) return;
    if (_mfactoryFlowState == FactoryFlowState::ExtrusionBlock ||
        _mfactoryFlowState == FactoryFlowState::CrushBlock) {
        ReStartGameLoop();
        return;
    }
    CreateBallOnce();
    Schedule(&MapRoot::LocalLoopCreateBall, GameDataUtils::LoopCreateBallTime,
             "LocalLoopCreateBall");
}

// Drops one vehicle from each unlocked outlet. The same index k stands for the outlet, the option
// row and the vehicle data, so the three lists must keep one order. Returns the last vehicle made,
// which UIMainGuidanceEnd uses as the one to tap, or null when none was.
ProductsBall* MapRoot::CreateBallOnce() {
    ProductsBall* last = nullptr;
    PoolManager* pool = _poolManager ? _poolManager : PoolManager::_ins;
    if (!_projectOutPosList || !pool) return nullptr;
    const auto& rows = GameDataUtils::_ballOptionData;
    const auto& data = GameDataUtils::_currentBallDatas;
    const BaseBuff& sp = GameDataUtils::_AllBuffsList[3];
    for (std::size_t k = 0; k < _projectOutPosList->OutPutPos.size(); ++k) {
        if (k >= rows.size() || k >= data.size() || rows[k].isLock) continue;
        PlayerRandomBuffAnimator(static_cast<int>(k));
        Vec3 at = _projectOutPosList->OutPutPos[k]->position();
        ProductsBall* b = pool->DequeueProductForPool(ProductsBallType::Bingger, at, false);
        if (!b) continue;
        // Outlets alternate in direction: 0, 2 and 4 send the vehicle off at +2, while 1 and 3
        // send it at -2.
        if (b->Rig()) b->Rig()->set_velocity({k % 2 == 1 ? -2.0f : 2.0f, 0});
        if (sp.duration > 0 && sp.StrID == "Bomb") {
            b->isBoom = CreateBombCar();
            if (b->isBoom) b->PlaySpriteAnimation();
        }
        b->SetDataAndSpriteSm(data[k], false);
        last = b;
    }
    return last;
}

bool MapRoot::CreateBombCar() {
    // BombAppear is the threshold for a roll made per vehicle: at 0.2, a roll of 0.2 still makes a
    // bomb and 0.21 does not.
    return platform::Random::value() <= GameDataUtils::_randomContentSP.BombAppear;
}

void MapRoot::PlayerRandomBuffAnimator(int k) {
    if (!_projectOutPosList || _projectOutPosList->outSpriteAnimator.empty()) return;
    if (k < 0 || k >= static_cast<int>(_projectOutPosList->outSpriteAnimator.size())) return;
    const BaseBuff& sp = GameDataUtils::_AllBuffsList[3];
    // Only the name is checked, not the time left. That works because LoopCheckBuffState3 resets
    // the slot when the buff runs out.
    bool lit = sp.StrID == "SpOutPut" || sp.StrID == "Firepower";
    if (platform::Animator* a = _projectOutPosList->outSpriteAnimator[static_cast<std::size_t>(k)])
        a->Play(lit ? "outSprite001_1" : "outSprite001", -1, 0);
}

void MapRoot::WaringFlowWillBeBlock() {
    PoolManager* pool = _poolManager ? _poolManager : PoolManager::_ins;
    if (pool && _warningLines) {
        Vec3 p0 = _warningLines->MWarningPoint0(), p1 = _warningLines->MWarningPoint1();
        int big = 0, normal = 0;
        for (ProductsBall* b : pool->CurrentBallsInWorld0()) {
            Vec3 p = b->transform()->position();
            // Both tests are needed: the height limit leaves out vehicles still above the warning
            // point, even those within its radius.
            if (p.y <= 10 && Vec3::Distance(p, p0) < 1.0f) ++big;
        }
        for (ProductsBall* b : pool->CurrentBallsInWorld1()) {
            Vec3 p = b->transform()->position();
            if (p.y <= 2.85f && Vec3::Distance(p, p1) < 0.75f) ++normal;
        }
        if (big >= 2) {
            _warningLines->ShowWarningEffect(0);
            _mfactoryFlowState = FactoryFlowState::ExtrusionBlock;
        } else {
            // The state is worked out afresh on each look, so a block lifts by itself once the
            // vehicles move on. The crusher test comes second and wins: with 2 large and 4 normal
            // vehicles both warnings show, but the state ends as CrushBlock.
            _mfactoryFlowState = FactoryFlowState::NormalFlow;
        }
        if (normal >= 4) {
            _warningLines->ShowWarningEffect(1);
            _mfactoryFlowState = FactoryFlowState::CrushBlock;
        }
    }
    // Outside the test above, so the watch goes on even while the pool or the warning lines are
    // not there.
    Schedule(&MapRoot::WaringFlowWillBeBlock, 0.25f, "WaringFlowWillBeBlock");
}

void MapRoot::ReStartGameLoop() {
    // The press calls this from its own unit while the crusher is jammed, so the spawner's unit
    // is usually pending: cancel before re-arming, or every look leaves a copy of it behind.
    if (_mfactoryFlowState == FactoryFlowState::ExtrusionBlock) {
        UnSchedule("LocalLoopCreateBall");
        Schedule(&MapRoot::LocalLoopCreateBall, 3.0f, "LocalLoopCreateBall");
    } else if (_mfactoryFlowState == FactoryFlowState::CrushBlock) {
        UnSchedule("LocalLoopCreateBall");
        Schedule(&MapRoot::LocalLoopCreateBall, 3.0f, "LocalLoopCreateBall");
        // A crusher block restarts the press as well, a second before the spawner's next look, so
        // it can work before more vehicles are due. In normal flow neither branch runs and nothing
        // is re-armed.
        UnSchedule("LoopMotionClip");
        Schedule(
            [](MapRoot& me) {
                if (me._motionClip) me._motionClip->LoopMotionClip();
            },
            2.0f, "LoopMotionClip");
    }
}

// Starts a wave now instead of waiting out the interval. Without the cancel, the pending unit
// would go on as a second spawn loop beside the new one.
void MapRoot::RestCreateball() {
    UnSchedule("LocalLoopCreateBall");
    LocalLoopCreateBall();
}

// New vehicles take their data in CreateBallOnce; this brings those already on the line up to date
// after the data of their kind has changed. A kind outside the list is ignored.
void MapRoot::RefreshVehiclesOnLine(int kind) {
    PoolManager* pool = _poolManager ? _poolManager : PoolManager::_ins;
    if (!pool || kind < 0 || kind >= static_cast<int>(GameDataUtils::_currentBallDatas.size()))
        return;
    const CurrentBallData& data = GameDataUtils::_currentBallDatas[static_cast<std::size_t>(kind)];
    for (auto* list : {&pool->CurrentBallsInWorld0(), &pool->CurrentBallsInWorld1(),
                       &pool->CurrentBallsInWorld2()})
        for (ProductsBall* b : *list)
            if (b->_mIndexID == kind) b->SetDataAndSpriteSm(data, false);
}
