/*
 * Flies coin and diamond sprites to a counter and plays landing effects as they arrive.
 * PlayCoinAnimation arms callbacks on the AnimationManager objects, whose clip events lead to
 * ShowCoinAnimation or ShowAniamtion, and both hand sprites to MyAnimation. The coins of a set
 * leave together, while diamonds leave one by one through the scheduler, with DiamondIndexInList
 * as their cursor. Running tweens are recorded in flights_, so a new coin play can stop the old
 * coin flights.
 */
#include "line/GatherAnimationController.h"

#include <array>
#include <string>

#include "anim/Animation.h"
#include "anim/Tween.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "factory/GameController.h"
#include "framework/LogicScheduler.h"
#include "line/AnimationManager.h"
#include "line/SingleParticleSysCtrl.h"
#include "render/ParticleSystem.h"
#include "resources/FieldReader.h"
#include "ui/RectTransform.h"

using platform::RectTransform;
using platform::Vec2;
using platform::Vec3;

namespace {

// Schedule and UnSchedule must use this same key, or the end of a diamond run would not cancel its
// own entry.
constexpr const char* kDiamondKey = "ShowAniamtion";
constexpr int kCoinGroups = 5;
// Where the coin groups and the diamonds spring up, below the middle of the screen.
constexpr Vec3 kSpringPoint{0, -250, 0};
constexpr float kDiamondFlight = 0.3f;
constexpr float kDiamondGap = 0.1f;

// The coin sprites of each group, in flight order, and how long they fly.
struct CoinSet {
    int first, count;
    float seconds;
};
// Each row is a range in coinCopyObj, so a changed count shifts the first index of the rows after
// it. The counts add up to 3 + 3 + 1 + 2 + 3 = 12, the list size Awake expects.
constexpr std::array<CoinSet, kCoinGroups> kCoinSets{{
    {0, 3, 0.4f},
    {3, 3, 0.4f},
    {6, 1, 0.4f},
    {7, 2, 0.4f},
    {9, 3, 0.2f},
}};

std::string CoinClipName(int group) {
    return group == 0 ? "bankonte_ani" : "bankonte_ani_" + std::to_string(group);
}

// The effects are used when sprites land, after the caller has returned, so they are held as Refs
// that can be checked for null then.
std::vector<platform::Ref<SingleParticleSysCtrl>> Keep(
    const std::vector<SingleParticleSysCtrl*>& effects) {
    return {effects.begin(), effects.end()};
}

}  // namespace

void GatherAnimationController::Deserialize(platform::FieldReader& f) {
    f.ReadRefList("coinCopy", coinCopy);
    f.ReadRefList("coinCopyObj", coinCopyObj);
}

void GatherAnimationController::Awake() {
    if (platform::Transform* d = transform()->Find("diamond_ani")) {
        diamondCopy = d->gameObject()->GetComponent<AnimationManager>();
        if (platform::Transform* flash = d->Find("flash"))
            _flashParticle = flash->gameObject()->GetComponent<platform::ParticleSystem>();
        d->set_localPosition({kParked, kParked, 0});
        diamondCopyObj.clear();
        for (RectTransform* r : d->gameObject()->GetComponentsInChildren<RectTransform>(true))
            diamondCopyObj.emplace_back(r);
    } else {
        platform::Log::Error("the coin animation " + gameObject()->Path() +
                             " has no child \"diamond_ani\"; diamonds will not fly");
    }
    // Wrong counts are reported but do not stop the setup. The loops below check list sizes and
    // null entries, so a short list simply flies fewer sprites.
    if (coinCopy.size() != kCoinGroups || !coinCopy.front())
        platform::Log::Error("the coin animation " + gameObject()->Path() + " needs " +
                             std::to_string(kCoinGroups) + " coin groups (coinCopy)");
    std::size_t coins = 0;
    for (const CoinSet& s : kCoinSets)
        coins += static_cast<std::size_t>(s.count);
    if (coinCopyObj.size() != coins)
        platform::Log::Error("the coin animation " + gameObject()->Path() + " needs " +
                             std::to_string(coins) + " coin sprites (coinCopyObj)");
    // The first group's parent stands for all the groups: moving it is meant to park or show them
    // together.
    if (!coinCopy.empty() && coinCopy.front())
        if (platform::Transform* p = coinCopy.front()->transform()->parent()) {
            coinParent_ = p;
            p->set_localPosition({kParked, kParked, 0});
        }
}

void GatherAnimationController::Start() {
    if (GameController* gc = GameController::_instance)
        _mScheduler = &gc->mLogicScheduler();
    else
        platform::Log::Error("the coin animation found no game controller; diamonds will not fly");
}

void GatherAnimationController::PlayCoinAnimation(
    Vec2 EndPos, const std::vector<SingleParticleSysCtrl*>& effects, int AnimationType) {
    _AnimationType = AnimationType;
    if (AnimationType == kCoins) {
        coinCollectEffects = Keep(effects);
        // Every play starts all the groups again; coins still on their way are called back.
        for (auto& coin : coinCopyObj) {
            auto it = flights_.find(coin.get());
            if (it == flights_.end()) continue;
            // Kill must not run the completion handler, because that handler erases this same
            // entry and would leave the iterator invalid for the erase below. A tween that has
            // already gone locks to null, and only its entry is removed.
            if (auto t = it->second.lock()) t->Kill();
            flights_.erase(it);
        }
        if (coinParent_) coinParent_->set_localPosition(kSpringPoint);
        for (int i = 0; i < static_cast<int>(coinCopy.size()); ++i)
            if (AnimationManager* group = coinCopy[i].get(); group && group->_animation)
                group->_animation->Play(CoinClipName(i));
        AnimationCallBack(EndPos, AnimationType);
        return;
    }
    DiamonEffects = Keep(effects);
    AnimationManager* diamonds = diamondCopy.get();
    if (!diamonds) return;
    // Any other value means a diamond run is under way, so the clip is not restarted. The callback
    // below is replaced all the same, but a step already scheduled keeps the end point it
    // captured.
    if (DiamondIndexInList == 1) {
        diamonds->transform()->set_localPosition(kSpringPoint);
        // The flash starts where the diamonds are, so it is moved there first.
        if (_flashParticle) _flashParticle->Play();
        if (diamonds->_animation) diamonds->_animation->Play("diamond_ani");
    }
    diamonds->_callback = [this, EndPos, AnimationType] { ShowAniamtion(EndPos, AnimationType); };
}

void GatherAnimationController::AnimationCallBack(Vec2 EndPos, int /*AnimationType*/) {
    // Group i's clip calls its own slot i + 1, which flies coin set i.
    for (int i = 0; i < kCoinGroups && i < static_cast<int>(coinCopy.size()); ++i) {
        AnimationManager* group = coinCopy[i].get();
        if (!group) continue;
        // The slots are separate members, so this table gives them an index. It is rebuilt for
        // each group because it points into that group.
        std::array<CommonWorkFlow::Callback<>*, kCoinGroups> slots{
            &group->_callCoinback1, &group->_callCoinback2, &group->_callCoinback3,
            &group->_callCoinback4, &group->_callCoinback5};
        *slots[i] = [this, EndPos, i] { ShowCoinAnimation(EndPos, i); };
    }
}

void GatherAnimationController::ShowCoinAnimation(Vec2 EndPos, int callBackType) {
    if (callBackType < 0 || callBackType >= kCoinGroups) return;
    const CoinSet& set = kCoinSets[callBackType];
    // Set 3 flies sprites 7 and 8 over 0.4 seconds, and set 4 flies sprites 9 to 11 over 0.2.
    for (int k = set.first; k < set.first + set.count; ++k)
        if (k < static_cast<int>(coinCopyObj.size()))
            MyAnimation(coinCopyObj[k].get(), EndPos, set.seconds);
}

// With five entries in diamondCopyObj, successive calls fly entries 1, 2, 3 and 4, and the fifth
// call finds none left and ends the run.
void GatherAnimationController::ShowAniamtion(Vec2 EndPos, int AnimationType) {
    if (DiamondIndexInList < static_cast<int>(diamondCopyObj.size())) {
        MyAnimation(diamondCopyObj[DiamondIndexInList].get(), EndPos, kDiamondFlight);
        ++DiamondIndexInList;
        if (_mScheduler)
            _mScheduler->Schedule(
                this,
                [EndPos, AnimationType](GatherAnimationController& me) {
                    me.ShowAniamtion(EndPos, AnimationType);
                },
                kDiamondGap, kDiamondKey);
        return;
    }
    // Going back to 1 lets the next play start the clip again, and removing the key keeps a
    // leftover step from beginning another round.
    DiamondIndexInList = 1;
    if (_mScheduler) _mScheduler->UnSchedule(kDiamondKey);
}

void GatherAnimationController::MyAnimation(RectTransform* _bezier, Vec2 EndPos, float detl) {
    if (!_bezier) return;
    // The end is a world point; flying in the parent's units keeps the sprite on course to the
    // counter even if the view scrolls while it flies.
    Vec3 end{EndPos.x, EndPos.y, _bezier->position().z};
    if (platform::Transform* p = _bezier->parent()) end = p->InverseTransformPoint(end);
    // The sprite keeps its own local depth, so the flight changes only x and y.
    end.z = _bezier->localPosition().z;
    // The controller or the sprite may be destroyed before the tween completes, so the handler
    // holds Refs and checks both instead of capturing raw pointers.
    platform::Ref<RectTransform> sprite(_bezier);
    platform::Ref<GatherAnimationController> self(this);
    auto tween = platform::Tweening::MoveLocal(_bezier, end, detl);
    tween->SetEase(platform::Ease::InCubic)->OnComplete([self, sprite] {
        GatherAnimationController* me = self.get();
        if (!me) return;
        if (RectTransform* r = sprite.get()) {
            // Dropping the entry on landing keeps flyingCount to flights still running.
            me->flights_.erase(r);
            r->set_localPosition({kParked, kParked, 0});
        }
        me->PlayeEffectFlyEnd(me->_AnimationType == kDiamonds ? me->DiamonEffects
                                                              : me->coinCollectEffects);
    });
    // A new flight of the same sprite replaces its entry. The pointer is weak, so this map does
    // not keep a finished tween alive.
    flights_[_bezier] = tween;
}

void GatherAnimationController::PlayeEffectFlyEnd(
    const std::vector<platform::Ref<SingleParticleSysCtrl>>& effects) {
    for (const auto& e : effects) {
        SingleParticleSysCtrl* effect = e.get();
        if (!effect) continue;
        platform::ParticleSystem* main = effect->MainParticleSystem();
        // Sprites of one set land together, so an effect whose main system is still playing is
        // left to finish instead of being restarted by each arrival. An effect with no main system
        // is played every time.
        if (main && main->isPlaying()) continue;
        effect->PlayAllEffect();
    }
}
