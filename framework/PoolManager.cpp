/*
 * Lends out balls and effects and takes them back, with one queue for each of three ball types and
 * two effect types. An object waits in _tempOverallEntitys and is added to _currentEntitysInWorld
 * when taken; once returned it is free again at once, but stays listed as in use until LateUpdate.
 * InitPool has to run first, since it loads the templates and sets the parent for new objects. An
 * empty pool makes one more object instead of refusing.
 */
#include "framework/PoolManager.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Transform.h"
#include "framework/PanelManager.h"
#include "line/DivisionEffect.h"
#include "line/ProductsBall.h"
#include "resources/Prefab.h"
#include "resources/Resources.h"

using platform::Prefab;
using platform::Vec3;

PoolManager::PoolManager() {
    _mProductBallQueue0.InitDispatchQueue();
    _mProductBallQueue1.InitDispatchQueue();
    _mProductBallQueue2.InitDispatchQueue();
    _mDivisionEffect0.InitDispatchQueue();
    _mDivisionEffect1.InitDispatchQueue();
}

void PoolManager::Awake() {
    _ins = this;
    // The pools are filled while the loading screen runs and serve the factory scene after it.
    if (!transform()->parent()) platform::DontDestroyOnLoad(gameObject());
}

// Clears the shared pointer only if no other pool has taken it over in its Awake.
void PoolManager::OnDestroy() {
    if (_ins == this) _ins = nullptr;
}

CommonWorkFlow::DispatchQueue<ProductsBall*>* PoolManager::QueueOf(ProductsBallType type) {
    switch (type) {
        case ProductsBallType::Bingger:
            return &_mProductBallQueue0;
        case ProductsBallType::Normal:
            return &_mProductBallQueue1;
        case ProductsBallType::Smaller:
            return &_mProductBallQueue2;
    }
    return nullptr;
}

// Balls come first because CreateBallinPool sets _worldBallList, which the effects need as their
// parent. A second call would add up to 300 more balls and 40 more effects, since the pools are
// not emptied before filling.
void PoolManager::InitPool() {
    CreateBallinPool();
    CreateEffectsInPool();
}

void PoolManager::CreateBallinPool() {
    goBig = platform::Resources::Load<Prefab>("Prefabs/SawPlate/BigProject");
    goNor = platform::Resources::Load<Prefab>("Prefabs/SawPlate/NormalProject");
    goSmall = platform::Resources::Load<Prefab>("Prefabs/SawPlate/SmallProject");
    _worldBallList = transform();
    CreateBallForPool(100, goBig, _mProductBallQueue0);
    CreateBallForPool(100, goNor, _mProductBallQueue1);
    CreateBallForPool(100, goSmall, _mProductBallQueue2);
}

void PoolManager::CreateBallForPool(int num, const std::shared_ptr<Prefab>& obj,
                                    CommonWorkFlow::DispatchQueue<ProductsBall*>& queue) {
    for (int i = 0; i < num; ++i)
        if (ProductsBall* b = InstanceBallInType(obj)) queue._tempOverallEntitys.push_back(b);
    queue.FitLists();
}

// Answers null for a missing template, a failed instance or one without the component; callers
// then leave the lists as they are. A new ball goes through the same ReinitRig as one given back.
ProductsBall* PoolManager::InstanceBallInType(const std::shared_ptr<Prefab>& obj) {
    if (!obj) return nullptr;
    platform::GameObject* go = platform::Instantiate(*obj, _worldBallList->gameObject());
    if (!go) return nullptr;
    ++created_;
    auto* b = go->GetComponent<ProductsBall>();
    if (!b) {
        platform::Log::Error("the template " + obj->path() + " has no vehicle component");
        return nullptr;
    }
    b->ReinitRig();
    return b;
}

// Hands out the ball at the front, the one free for longest. A ball made on demand goes straight
// to the in-use list and joins the free ones when it is given back. The in-use list grows at once
// here, so a walk over it must not keep iterators across this call.
ProductsBall* PoolManager::DequeueInProducts(ProductsBallType type) {
    auto* q = QueueOf(type);
    if (!q) return nullptr;
    ProductsBall* b = nullptr;
    if (q->_tempOverallEntitys.empty()) {
        const auto& tmpl = type == ProductsBallType::Bingger  ? goBig
                           : type == ProductsBallType::Normal ? goNor
                                                              : goSmall;
        b = InstanceBallInType(tmpl);
        if (b) q->FitLists();
    } else {
        b = q->_tempOverallEntitys.front();
        q->_tempOverallEntitys.pop_front();
    }
    if (b) q->_currentEntitysInWorld.push_back(b);
    return b;
}

ProductsBall* PoolManager::DequeueProductForPool(ProductsBallType type, Vec3 pos, bool isRandom) {
    ProductsBall* b = DequeueInProducts(type);
    if (!b) return nullptr;
    if (isRandom) {
        // The offsets on x and y are drawn separately and z stays as given. With 0.4, an x of 1.0
        // lands between 0.6 and 1.4; with 0.2, between 0.8 and 1.2.
        float r = type == ProductsBallType::Smaller ? 0.2f : 0.4f;
        posX = platform::Random::Range(-r, r);
        posy = platform::Random::Range(-r, r);
        pos.x += posX;
        pos.y += posy;
    }
    b->initRig(pos);
    return b;
}

// The type must be the one the ball was taken with; otherwise LateUpdate searches another queue's
// in-use list and the ball stays in its own. Return a ball once per taking, as a second call would
// put it among the free ones twice.
void PoolManager::EnQueueProductToPool(ProductsBallType type, ProductsBall* ball) {
    if (!ball) return;
    ball->ReinitRig();
    auto* q = QueueOf(type);
    if (!q) return;
    q->_tempOverallEntitys.push_back(ball);
    q->_tempRemoveAble.push_back(ball);
}

void PoolManager::CreateEffectsInPool() {
    goEffect0 = platform::Resources::Load<Prefab>("Prefabs/Effect/Boom/Boom");
    goEffect1 = platform::Resources::Load<Prefab>("Prefabs/Effect/Boom/BoomAnimation");
    CreateEffectsForPool(10, goEffect0, _mDivisionEffect0, 0);
    CreateEffectsForPool(30, goEffect1, _mDivisionEffect1, 1);
}

void PoolManager::CreateEffectsForPool(int num, const std::shared_ptr<Prefab>& obj,
                                       CommonWorkFlow::DispatchQueue<DivisionEffect*>& queue,
                                       int type) {
    for (int i = 0; i < num; ++i)
        if (DivisionEffect* e = InstanceEffect(obj)) {
            queue._tempOverallEntitys.push_back(e);
            e->_type = type;
        }
    queue.FitLists();
}

DivisionEffect* PoolManager::InstanceEffect(const std::shared_ptr<Prefab>& obj) {
    if (!obj) return nullptr;
    platform::GameObject* go = platform::Instantiate(*obj, _worldBallList->gameObject());
    if (!go) return nullptr;
    ++created_;
    auto* e = go->GetComponent<DivisionEffect>();
    if (!e) {
        platform::Log::Error("the template " + obj->path() + " has no effect component");
        return nullptr;
    }
    e->ReinitRig();
    return e;
}

// Type 0 uses the first pool and any other value the second. An effect made on demand gets its
// _type here, as those of the first fill got theirs in CreateEffectsForPool.
DivisionEffect* PoolManager::DequeueEffectForPool(int type, Vec3 pos) {
    auto& q = type == 0 ? _mDivisionEffect0 : _mDivisionEffect1;
    DivisionEffect* e = nullptr;
    if (q._tempOverallEntitys.empty()) {
        e = InstanceEffect(type == 0 ? goEffect0 : goEffect1);
        if (e) {
            e->_type = type;
            q.FitLists();
        }
    } else {
        e = q._tempOverallEntitys.front();
        q._tempOverallEntitys.pop_front();
    }
    if (!e) return nullptr;
    if (type == 1) {
        // mInstance is read directly because instance() would build a canvas. With no canvas or no
        // holder in it, the effect keeps its present parent.
        if (PanelManager* pm = PanelManager::mInstance)
            if (platform::Transform* holder = pm->UIPoolManager())
                e->gameObject()->SetParent(holder->gameObject(), false);
        randomNum = platform::Random::Range(0.6f, 1.0f);
        // One factor serves both x and y, so the effect keeps its proportions.
        e->transform()->set_localScale({randomNum, randomNum, 0});
    }
    q._currentEntitysInWorld.push_back(e);
    e->initRig(pos);
    return e;
}

void PoolManager::EnqueueEffectInPool(int type, DivisionEffect* effect) {
    if (!effect) return;
    effect->ReinitRig();
    auto& q = type == 0 ? _mDivisionEffect0 : _mDivisionEffect1;
    q._tempOverallEntitys.push_back(effect);
    q._tempRemoveAble.push_back(effect);
}

// Takes out one place per return, the first one found. A ball returned and taken again in the same
// frame stands in the list twice, as A, A; one removal leaves a single A, which is right because
// it is in use again.
template <class T>
void PoolManager::CleanQueue(CommonWorkFlow::DispatchQueue<T>& q) {
    for (T item : q._tempRemoveAble) {
        auto it = std::find(q._currentEntitysInWorld.begin(), q._currentEntitysInWorld.end(), item);
        if (it != q._currentEntitysInWorld.end()) q._currentEntitysInWorld.erase(it);
    }
    q._tempRemoveAble.clear();
}

void PoolManager::LateUpdate() {
    CleanQueue(_mProductBallQueue0);
    CleanQueue(_mProductBallQueue1);
    CleanQueue(_mProductBallQueue2);
    CleanQueue(_mDivisionEffect0);
    CleanQueue(_mDivisionEffect1);
}
