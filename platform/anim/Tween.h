// Tweens: a property moved from its value at the start to a target over a time, with an ease,
// on game (scaled) or real (unscaled) time, calling back when done. They are advanced once a
// frame after the components' updates; a tween whose target object is gone ends quietly.
//
//   Tweening::MoveLocal(tr, {0, 5, 0}, 0.5f)->SetEase(Ease::InCubic)->OnComplete([] { ... });
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "anim/Ease.h"
#include "core/Engine.h"
#include "core/InplaceFunction.h"
#include "core/Math.h"
#include "core/Object.h"

namespace platform {

class Transform;
class RectTransform;

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    using Ptr = std::shared_ptr<Tween>;
    explicit Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}
    virtual ~Tween() = default;

    Tween* SetEase(Ease e) {
        ease_ = e;
        return this;
    }
    // Real time instead of game time (unaffected by the time scale).
    Tween* SetUpdate(bool unscaled) {
        unscaled_ = unscaled;
        return this;
    }
    Tween* SetDelay(float seconds) {
        delay_ = seconds;
        return this;
    }
    Tween* OnComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return this;
    }
    // The tween ends by itself once this object is destroyed.
    Tween* SetTarget(const Object* target);

    // Stops it; with `complete` it jumps to its end first (and calls back).
    void Kill(bool complete = false);
    bool IsActive() const { return active_; }
    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    Ease ease() const { return ease_; }
    bool unscaled() const { return unscaled_; }

    // Advances by the frame's time; false once finished or killed.
    bool Step(float scaledDelta, float unscaledDelta);

  protected:
    // Sets the property for eased progress `k` (0 at the start, 1 at the end).
    virtual void Apply(float k) = 0;
    bool TargetGone() const;
    // Back to the state of a tween just made, for a finished one that is used again.
    void Rearm(float duration);

  private:
    float duration_;
    float elapsed_ = 0;
    float delay_ = 0;
    Ease ease_ = kDefaultEase;
    bool unscaled_ = false;
    bool active_ = true;
    bool hasTarget_ = false;
    std::shared_ptr<detail::LifeToken> target_;
    std::function<void()> onComplete_;
};

// A tween between two values of any type that can be interpolated. The setter is kept in
// place, so that starting one allocates nothing once a finished one can be reused.
template <class T>
class ValueTween : public Tween {
  public:
    using Setter = InplaceFunction<void(const T&), 48>;
    using Lerp = T (*)(const T&, const T&, float);
    ValueTween(T from, T to, float duration, Setter set, Lerp lerp)
        : Tween(duration),
          from_(std::move(from)),
          to_(std::move(to)),
          set_(std::move(set)),
          lerp_(lerp) {}
    void Reuse(T from, T to, float duration, Setter set, Lerp lerp) {
        Rearm(duration);
        from_ = std::move(from);
        to_ = std::move(to);
        set_ = std::move(set);
        lerp_ = lerp;
    }

  protected:
    void Apply(float k) override { set_(lerp_(from_, to_, k)); }

  private:
    T from_, to_;
    Setter set_;
    Lerp lerp_;
};

// Every running tween; an engine system that advances them each frame.
class TweenSystem : public EngineSystem {
  public:
    static TweenSystem& Get();
    Tween::Ptr Add(Tween::Ptr t);
    void AfterUpdate() override;
    void KillAll();
    std::size_t activeCount() const;

  private:
    std::vector<Tween::Ptr> tweens_;
    std::vector<Tween::Ptr> adding_;
    bool stepping_ = false;
};

namespace Tweening {
// A float, a colour or a vector from its current value (read now) to `end`.
Tween::Ptr To(std::function<float()> get, std::function<void(float)> set, float end,
              float duration);
Tween::Ptr To(std::function<Color()> get, std::function<void(Color)> set, Color end,
              float duration);
Tween::Ptr To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);

Tween::Ptr Move(Transform* t, Vec3 worldEnd, float duration);
Tween::Ptr MoveLocal(Transform* t, Vec3 localEnd, float duration);
Tween::Ptr Scale(Transform* t, Vec3 end, float duration);
// Euler angles, turning the shortest way.
Tween::Ptr Rotate(Transform* t, Vec3 endEuler, float duration);
Tween::Ptr AnchorPos(RectTransform* rt, Vec2 end, float duration);
// Shakes the local position around where it is and comes back to it.
Tween::Ptr ShakePosition(Transform* t, float duration, Vec3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
}  // namespace Tweening

}  // namespace platform
