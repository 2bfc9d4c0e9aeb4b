/*
 * Times an unbroken jam at the press and, once it has lasted jamSeconds, kicks the vehicles in the
 * funnel; the map's flow state is the signal, and a different state starts the count over.
 */
#include "line/PressFunnelRattle.h"

#include "core/Random.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "factory/MapRoot.h"
#include "framework/PoolManager.h"
#include "line/ProductsBall.h"
#include "physics/Rigidbody2D.h"
#include "resources/FieldReader.h"

void PressFunnelRattle::Deserialize(platform::FieldReader& f) {
    f.Read("jamSeconds", jamSeconds);
    f.Read("kick", kick);
}

void PressFunnelRattle::Update() {
    MapRoot* map = MapRoot::_instance;
    // One frame in another state is enough to lose the count: after 3.9 seconds of jam and one
    // clear frame, the full 4 are needed again.
    if (!map || map->MfactoryFlowState() != FactoryFlowState::ExtrusionBlock) {
        jammedFor_ = 0;
        return;
    }
    jammedFor_ += platform::Time::deltaTime();
    if (jammedFor_ < jamSeconds) return;
    jammedFor_ = 0;
    Rattle();
}

int PressFunnelRattle::Rattle() {
    MapRoot* map = MapRoot::_instance;
    PoolManager* pool = PoolManager::_ins;
    if (!map || !pool) return 0;
    const float pressY = map->GetMotionClipPos().y;
    int shaken = 0;
    for (ProductsBall* b : pool->CurrentBallsInWorld0()) {
        platform::Rigidbody2D* rig = b->Rig();
        // ReinitRig makes a vehicle kinematic and parks it at y 1000, so the test below passes
        // over one that has left the line.
        const float y = b->transform()->position().y;
        // Over the press and under the height where vehicles start to act.
        if (!rig || rig->isKinematic() || y < pressY || y > 10) continue;
        rig->WakeUp();
        rig->set_velocity(rig->velocity() +
                          platform::Vec2{platform::Random::Range(-kick, kick), kick});
        ++shaken;
    }
    return shaken;
}
