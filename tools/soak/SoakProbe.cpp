/*
 * Takes one reading of the running game and packs it into a SoakSample. TakeSoakSample copies the
 * caller's two times, then reads the player's counts, the pools, the physics world, the scheduler
 * and the process memory in turn. The game objects are reached through their global instances, and
 * one that does not exist leaves its fields at their defaults. PoolsConsistent then cross-checks
 * the pool figures within a single sample.
 */
#include "SoakProbe.h"

#include <box2d/box2d.h>
#include <unistd.h>

#include <fstream>
#include <tuple>

#include "SoakPlayer.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/LogicScheduler.h"
#include "framework/PoolManager.h"
#include "line/ProductsBall.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody2D.h"

namespace {
int MovingBodies() {
    platform::PhysicsWorld* w = platform::PhysicsWorld::current();
    // Without a physics world the count is 0, the same as for a world at rest.
    if (!w) return 0;
    int n = 0;
    for (const b2Body* b = w->box2d().GetBodyList(); b; b = b->GetNext())
        if (b->IsEnabled() && b->GetType() != b2_staticBody) ++n;
    return n;
}

void CountPool(SoakSample& s) {
    PoolManager* pool = PoolManager::_ins;
    if (!pool) return;
    // This total also covers the crush effects, which is why PoolsConsistent adds them to the
    // vehicles.
    s.poolMade = pool->createdCount();
    s.poolInUse = pool->CurrentBallsInWorld0().size() + pool->CurrentBallsInWorld1().size() +
                  pool->CurrentBallsInWorld2().size();
    s.poolIdle = pool->_mProductBallQueue0._tempOverallEntitys.size() +
                 pool->_mProductBallQueue1._tempOverallEntitys.size() +
                 pool->_mProductBallQueue2._tempOverallEntitys.size();
    s.effectsInUse = pool->_mDivisionEffect0._currentEntitysInWorld.size() +
                     pool->_mDivisionEffect1._currentEntitysInWorld.size();
    s.effectsIdle = pool->_mDivisionEffect0._tempOverallEntitys.size() +
                    pool->_mDivisionEffect1._tempOverallEntitys.size();
    // The vehicles and pieces live under the pool object, in use or parked.
    platform::Transform* root = pool->transform();
    // This walk counts vehicles independently of the queues, so that the two tallies can be
    // compared. Children without a ProductsBall are skipped.
    for (std::size_t i = 0; i < root->childCount(); ++i) {
        auto* ball = root->GetChild(i)->gameObject()->GetComponent<ProductsBall>();
        if (!ball) continue;
        ++s.pooledVehicles;
        if (ball->Rig() && ball->Rig()->simulated()) ++s.simulatedVehicles;
    }
}
}  // namespace

// For example, 40 vehicles in use, 10 idle, 3 effects in use and 7 idle need 60 objects made, 50
// pooled vehicles and 40 simulated ones. An all-zero sample, as taken without a pool, passes too.
bool SoakSample::PoolsConsistent() const {
    return poolInUse + poolIdle + effectsInUse + effectsIdle == poolMade &&
           simulatedVehicles == poolInUse && pooledVehicles == poolInUse + poolIdle;
}

SoakSample TakeSoakSample(double gameHours, double wallSeconds) {
    SoakSample s;
    s.gameHours = gameHours;
    s.wallSeconds = wallSeconds;
    s.kinds = SoakPlayer::KindsOwned();
    s.partLevels = SoakPlayer::PartLevels();
    CountPool(s);
    s.movingBodies = MovingBodies();
    if (GameController* gc = GameController::_instance) {
        s.schedulerUnits = gc->mLogicScheduler().pendingCount();
        std::tie(s.mostPendingKey, s.mostPendingCount) = gc->mLogicScheduler().MostPendingKey();
    }
    s.residentMegabytes = ResidentMegabytes();
    s.cash = GameDataUtils::getUnitOnePointString(GameDataUtils::_currentMoney, 1);
    s.crushed = GameDataUtils::_achievementBuriedPoint._CurshedNum.ToString();
    // Without a map the state stays 0, which reads the same as a flowing line.
    if (MapRoot::_instance) s.flowState = static_cast<int>(MapRoot::_instance->MfactoryFlowState());
    s.timeScale = platform::Time::timeScale();
    return s;
}

// The second field of statm is the resident size in pages, hence the page size factor: 51200 pages
// of 4096 bytes give 200 MB.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}
