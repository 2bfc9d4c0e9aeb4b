// Every vehicle, piece and crush effect of the line, made while loading and parked out of sight
// when not in use, so nothing is made while vehicles are crushed. The in-use lists are the
// registry of what is on the line; objects given back leave them at the end of the frame, so a
// walk over a list can give objects back safely.
#pragma once

#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "framework/DispatchQueue.h"

namespace platform {
class Prefab;
class Transform;
}  // namespace platform

class ProductsBall;
class DivisionEffect;
enum class ProductsBallType;

class PoolManager : public platform::Component {
  public:
    static inline PoolManager* _ins = nullptr;

    CommonWorkFlow::DispatchQueue<ProductsBall*> _mProductBallQueue0;
    CommonWorkFlow::DispatchQueue<ProductsBall*> _mProductBallQueue1;
    CommonWorkFlow::DispatchQueue<ProductsBall*> _mProductBallQueue2;
    CommonWorkFlow::DispatchQueue<DivisionEffect*> _mDivisionEffect0;
    CommonWorkFlow::DispatchQueue<DivisionEffect*> _mDivisionEffect1;
    platform::Transform* _worldBallList = nullptr;
    std::shared_ptr<platform::Prefab> goBig, goNor, goSmall, goEffect0, goEffect1;
    float randomNum = 0;
    float posX = 0, posy = 0;

    std::vector<ProductsBall*>& CurrentBallsInWorld0() {
        return _mProductBallQueue0._currentEntitysInWorld;
    }
    std::vector<ProductsBall*>& CurrentBallsInWorld1() {
        return _mProductBallQueue1._currentEntitysInWorld;
    }
    std::vector<ProductsBall*>& CurrentBallsInWorld2() {
        return _mProductBallQueue2._currentEntitysInWorld;
    }
    void set_CurrentBallsInWorld0(std::vector<ProductsBall*> l) {
        CurrentBallsInWorld0() = std::move(l);
    }
    void set_CurrentBallsInWorld1(std::vector<ProductsBall*> l) {
        CurrentBallsInWorld1() = std::move(l);
    }
    void set_CurrentBallsInWorld2(std::vector<ProductsBall*> l) {
        CurrentBallsInWorld2() = std::move(l);
    }

    void InitPool();
    ProductsBall* DequeueProductForPool(ProductsBallType type, platform::Vec3 pos, bool isRandom);
    void EnQueueProductToPool(ProductsBallType type, ProductsBall* ball);
    DivisionEffect* DequeueEffectForPool(int type, platform::Vec3 pos);
    void EnqueueEffectInPool(int type, DivisionEffect* effect);

    // Objects each pool has made in all (tests and soak runs watch that they stay bounded).
    std::size_t createdCount() const { return created_; }

    PoolManager();
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void CreateBallinPool();
    void CreateBallForPool(int Num, const std::shared_ptr<platform::Prefab>& obj,
                           CommonWorkFlow::DispatchQueue<ProductsBall*>& queue);
    ProductsBall* InstanceBallInType(const std::shared_ptr<platform::Prefab>& obj);
    ProductsBall* DequeueInProducts(ProductsBallType type);
    void CreateEffectsInPool();
    void CreateEffectsForPool(int Num, const std::shared_ptr<platform::Prefab>& obj,
                              CommonWorkFlow::DispatchQueue<DivisionEffect*>& queue, int type);
    DivisionEffect* InstanceEffect(const std::shared_ptr<platform::Prefab>& obj);
    template <class T>
    static void CleanQueue(CommonWorkFlow::DispatchQueue<T>& q);
    CommonWorkFlow::DispatchQueue<ProductsBall*>* QueueOf(ProductsBallType type);
    std::size_t created_ = 0;
};
