/*
 * Places a pooled effect, plays its particles if it is of type 0, and hands it back to the pool
 * when its time is up. initRig starts a run and schedules the return, while ReinitRig only moves
 * the object far away. The handlers of BallsCollector just write a log line.
 */
#include "line/DivisionEffect.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "factory/GameController.h"
#include "framework/LogicScheduler.h"
#include "framework/PoolManager.h"
#include "render/ParticleSystem.h"
#include "resources/FieldReader.h"
#include "ui/RectTransform.h"

void DivisionEffect::Deserialize(platform::FieldReader& f) {
    f.Read("kind", _type);
}

void DivisionEffect::Start() {
    if (_type == 0)
        _particle = gameObject()->GetComponentInChildren<platform::ParticleSystem>(true);
    else
        rect = dynamic_cast<platform::RectTransform*>(transform());
}

void DivisionEffect::ReinitRig() {
    transform()->set_position({4000, 4000, 4000});
}

void DivisionEffect::initRig(platform::Vec3 pos) {
    transform()->set_position(pos);
    if (_type == 0) {
        boomTime = 1;
        // A run may begin before Start has looked the particle system up, so it is fetched here
        // when still null.
        if (!_particle)
            _particle = gameObject()->GetComponentInChildren<platform::ParticleSystem>(true);
        if (_particle) _particle->Play();
    } else {
        boomTime = 1.5f;
    }
    if (GameController* gc = GameController::_instance)
        gc->mLogicScheduler().Schedule(
            this,
            [](DivisionEffect& me) {
                // The pool is looked up when the time is up, not when the run starts, because it
                // may be gone by then.
                if (PoolManager::_ins) PoolManager::_ins->EnqueueEffectInPool(me._type, &me);
            },
            boomTime, "");
}

void BallsCollector::OnTriggerEnter2D(platform::Collider2D*) {
    platform::Log::Error("Work   LLLLLLLLLLL ");
}

void BallsCollector::OnCollisionEnter2D(platform::Collision2D&) {
    platform::Log::Error("Work   LLLLLLLLLLL ");
}
