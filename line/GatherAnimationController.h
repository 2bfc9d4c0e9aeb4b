// The money flights of the main screen: when cash or diamonds are collected, a handful of
// banknotes (five groups, twelve sprites) or diamonds spring up from the middle of the screen
// and fly to the cash or diamond counter, and the counter's landing effects play as each one
// arrives. The springing is done by the groups' animation clips; each clip's event starts the
// flight of its own sprites.
//
// Template: the object "CoinAnimation" of the main screen, with the field "coinCopy" (paths of
// the five coin groups, each with an Animation holding "bankonte_ani" or "bankonte_ani_<i>" and
// an AnimationManager), "coinCopyObj" (paths of the twelve coin sprites in flight order) and a
// child "diamond_ani" (Animation with "diamond_ani", AnimationManager, the diamond sprites
// below it, and a child "flash" with the particle system that flashes when it starts).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"

namespace CommonWorkFlow {
class LogicScheduler;
}
namespace platform {
class ParticleSystem;
class RectTransform;
class Transform;
class Tween;
}  // namespace platform

class AnimationManager;
class SingleParticleSysCtrl;

class GatherAnimationController : public platform::Component {
  public:
    static constexpr int kCoins = 0;
    static constexpr int kDiamonds = 1;

    std::vector<platform::Ref<AnimationManager>> coinCopy;
    std::vector<platform::Ref<platform::RectTransform>> coinCopyObj;
    platform::Ref<AnimationManager> diamondCopy;
    // Every rectangle under "diamond_ani", itself first; the first never flies.
    std::vector<platform::Ref<platform::RectTransform>> diamondCopyObj;
    platform::Ref<platform::ParticleSystem> _flashParticle;
    std::vector<platform::Ref<SingleParticleSysCtrl>> DiamonEffects;
    std::vector<platform::Ref<SingleParticleSysCtrl>> coinCollectEffects;
    // The next diamond to fly; 1 while no diamond flight runs.
    int DiamondIndexInList = 1;
    CommonWorkFlow::LogicScheduler* _mScheduler = nullptr;
    int _AnimationType = kCoins;

    // Flies the coins (AnimationType 0) or the diamonds (1) to `EndPos`, a position in the
    // canvas's world units, and plays `effects` as they land.
    void PlayCoinAnimation(platform::Vec2 EndPos,
                           const std::vector<SingleParticleSysCtrl*>& effects, int AnimationType);
    // Arms the five coin groups' callbacks.
    void AnimationCallBack(platform::Vec2 EndPos, int AnimationType);
    // Flies the next diamond and schedules the one after it.
    void ShowAniamtion(platform::Vec2 EndPos, int AnimationType);
    // Flies coin set `callBackType` (0 to 4).
    void ShowCoinAnimation(platform::Vec2 EndPos, int callBackType);
    void MyAnimation(platform::RectTransform* _bezier, platform::Vec2 EndPos, float detl);
    void PlayeEffectFlyEnd(const std::vector<platform::Ref<SingleParticleSysCtrl>>& effects);

    // Sprites in flight now.
    int flyingCount() const { return static_cast<int>(flights_.size()); }
    // Where sprites wait while they are not shown (local units).
    static constexpr float kParked = 4000;

    void Awake() override;
    void Start() override;
    void Deserialize(platform::FieldReader& fields) override;

  private:
    platform::Ref<platform::Transform> coinParent_;
    // Each sprite's running flight, so that a new play can call it back.
    std::map<const platform::RectTransform*, std::weak_ptr<platform::Tween>> flights_;
};
