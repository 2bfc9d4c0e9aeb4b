/*
 * Creates, steps and recycles tweens. The Tweening functions read a start value, wrap a setter and
 * pass both to Make, which reuses or allocates a tween and adds it to TweenSystem. AfterUpdate
 * then steps each active tween by the frame's time and drops the finished ones. A tween tied to a
 * target ends silently once that object is gone. Callbacks may start new tweens in the middle of a
 * step, so these wait in a second list.
 */
#include "anim/Tween.h"

#include <algorithm>
#include <cmath>

#include "core/Random.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "ui/RectTransform.h"

namespace platform {

Tween* Tween::SetTarget(const Object* target) {
    hasTarget_ = target != nullptr;
    // Holds the object's life token, so checking for destruction never touches the object itself.
    // A null target leaves the tween untied.
    target_ = target ? target->lifeToken() : nullptr;
    return this;
}

// Resets every option along with the clock, so a reused tween does not inherit the previous user's
// ease, delay, target or callback.
void Tween::Rearm(float duration) {
    duration_ = duration < 0 ? 0 : duration;
    elapsed_ = 0;
    delay_ = 0;
    ease_ = kDefaultEase;
    unscaled_ = false;
    active_ = true;
    hasTarget_ = false;
    target_.reset();
    onComplete_ = nullptr;
}

bool Tween::TargetGone() const {
    return hasTarget_ && (!target_ || !target_->alive);
}

// With complete set, jumps to the end value and runs the callback, unless the target is gone.
// Otherwise the value stays where it is and no callback runs.
void Tween::Kill(bool complete) {
    if (!active_) return;
    if (complete && !TargetGone()) {
        Apply(Evaluate(ease_, 1));
        // Cleared before the callback, so a Kill from inside it returns at once and cannot run it
        // again.
        active_ = false;
        if (onComplete_) onComplete_();
        return;
    }
    active_ = false;
}

// Returns true while the tween still has work to do, including while it waits out its delay.
bool Tween::Step(float scaledDelta, float unscaledDelta) {
    if (!active_) return false;
    if (TargetGone()) {
        active_ = false;
        return false;
    }
    float dt = unscaled_ ? unscaledDelta : scaledDelta;
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0) return true;
        // Time left over from the delay goes into the motion: a delay of 0.1 and a frame of 0.16
        // play 0.06 at once.
        dt = -delay_;
        delay_ = 0;
    }
    elapsed_ += dt;
    // A zero duration counts as finished, so the end value is set in the first step after any
    // delay.
    float t = duration_ <= 0 ? 1.0f : std::min(1.0f, elapsed_ / duration_);
    Apply(Evaluate(ease_, t));
    if (t >= 1.0f) {
        active_ = false;
        // Keep this tween alive through its own callback, which may start others.
        auto self = shared_from_this();
        if (onComplete_) onComplete_();
        return false;
    }
    return true;
}

TweenSystem& TweenSystem::Get() {
    static TweenSystem s;
    return s;
}

Tween::Ptr TweenSystem::Add(Tween::Ptr t) {
    (stepping_ ? adding_ : tweens_).push_back(t);
    return t;
}

void TweenSystem::AfterUpdate() {
    stepping_ = true;
    float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    // Checked again here because an earlier tween's callback may have killed this one.
    for (auto& t : tweens_)
        if (t->IsActive()) t->Step(scaled, unscaled);
    // Removal waits until the loop is over, since erasing or appending inside it would invalidate
    // its iterators.
    stepping_ = false;
    std::erase_if(tweens_, [](const Tween::Ptr& t) { return !t->IsActive(); });
    // Tweens started during the step begin with the next frame.
    for (auto& t : adding_)
        tweens_.push_back(std::move(t));
    adding_.clear();
}

void TweenSystem::KillAll() {
    for (auto& t : tweens_)
        t->Kill();
    for (auto& t : adding_)
        t->Kill();
    tweens_.clear();
    adding_.clear();
}

std::size_t TweenSystem::activeCount() const {
    std::size_t n = 0;
    for (auto& t : tweens_)
        n += t->IsActive();
    for (auto& t : adding_)
        n += t->IsActive();
    return n;
}

namespace {
template <class T>
Tween::Ptr Make(T from, T to, float duration, typename ValueTween<T>::Setter set,
                typename ValueTween<T>::Lerp lerp, const Object* target = nullptr) {
    // A finished tween that nothing holds any more is started again instead of a new one made,
    // so a blinking light or a sliding panel allocates nothing once it has run.
    static std::vector<std::shared_ptr<ValueTween<T>>> made;
    std::shared_ptr<ValueTween<T>> t;
    for (const auto& m : made)
        if (m.use_count() == 1 && !m->IsActive()) {
            t = m;
            break;
        }
    if (t) {
        t->Reuse(std::move(from), std::move(to), duration, std::move(set), lerp);
    } else {
        t = std::make_shared<ValueTween<T>>(std::move(from), std::move(to), duration,
                                            std::move(set), lerp);
        made.push_back(t);
    }
    // Set on both paths, even when null, so a recycled tween is not tied to an earlier object.
    t->SetTarget(target);
    TweenSystem::Get().Add(t);
    return t;
}
float LerpF(const float& a, const float& b, float k) {
    return a + (b - a) * k;
}
Color LerpC(const Color& a, const Color& b, float k) {
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k,
            a.a + (b.a - a.a) * k};
}
Vec3 LerpV(const Vec3& a, const Vec3& b, float k) {
    return a + (b - a) * k;
}
// Goes the short way round and may leave the 0 to 360 range: from 350 to 10 gives 370, a turn of
// 20 and not of -340.
float ShortestAngleTo(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return from + d;
}
}  // namespace

namespace Tweening {

// The getter is read once, here, so later changes to the value do not move the start. No target is
// set: whatever the setter captures must outlive the tween, or the caller must tie it with
// SetTarget.
Tween::Ptr To(std::function<float()> get, std::function<void(float)> set, float end,
              float duration) {
    return Make<float>(
        get(), end, duration, [set](const float& v) { set(v); }, LerpF);
}
Tween::Ptr To(std::function<Color()> get, std::function<void(Color)> set, Color end,
              float duration) {
    return Make<Color>(
        get(), end, duration, [set](const Color& v) { set(v); }, LerpC);
}
Tween::Ptr To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
    return Make<Vec3>(
        get(), end, duration, [set](const Vec3& v) { set(v); }, LerpV);
}

Tween::Ptr Move(Transform* t, Vec3 end, float duration) {
    // The weak reference guards the setter, and the target passed to Make ends the tween when the
    // transform is destroyed. The transform must not be null on entry.
    Ref<Transform> r(t);
    return Make<Vec3>(
        t->position(), end, duration,
        [r](const Vec3& v) {
            if (r) r->set_position(v);
        },
        LerpV, t);
}

Tween::Ptr MoveLocal(Transform* t, Vec3 end, float duration) {
    Ref<Transform> r(t);
    return Make<Vec3>(
        t->localPosition(), end, duration,
        [r](const Vec3& v) {
            if (r) r->set_localPosition(v);
        },
        LerpV, t);
}

Tween::Ptr Scale(Transform* t, Vec3 end, float duration) {
    Ref<Transform> r(t);
    return Make<Vec3>(
        t->localScale(), end, duration,
        [r](const Vec3& v) {
            if (r) r->set_localScale(v);
        },
        LerpV, t);
}

Tween::Ptr Rotate(Transform* t, Vec3 end, float duration) {
    Ref<Transform> r(t);
    Vec3 from = t->eulerAngles();
    // Each axis is shortened on its own, as the angles are blended separately.
    Vec3 to{ShortestAngleTo(from.x, end.x), ShortestAngleTo(from.y, end.y),
            ShortestAngleTo(from.z, end.z)};
    return Make<Vec3>(
        from, to, duration,
        [r](const Vec3& v) {
            if (r) r->set_eulerAngles(v);
        },
        LerpV, t);
}

Tween::Ptr AnchorPos(RectTransform* rt, Vec2 end, float duration) {
    Ref<RectTransform> r(rt);
    // Travels as a Vec3 to share that type's pool and lerp; z is dropped in the setter.
    return Make<Vec3>(
        Vec3(rt->anchoredPosition()), Vec3(end), duration,
        [r](const Vec3& v) {
            if (r) r->set_anchoredPosition({v.x, v.y});
        },
        LerpV, rt);
}

Tween::Ptr ShakePosition(Transform* t, float duration, Vec3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    // A path of random offsets, each turned from the last by up to `randomness` degrees,
    // shrinking towards the end when fading out, ending back at the start.
    Vec3 origin = t->localPosition();
    // Vibrato is offsets per second: 10 over 0.5 seconds gives 5. Very short shakes still get 2.
    int points = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    std::vector<Vec3> path;
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < points; ++i) {
        // With 5 points the strengths are 1, 0.8, 0.6, 0.4 and 0.2.
        float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(points) : 1.0f;
        // The half turn throws each offset to roughly the opposite side of the last.
        angle += 180.0f + Random::Range(-randomness, randomness);
        float rad = angle * Mathf::Deg2Rad;
        path.push_back(
            origin + Vec3(std::cos(rad) * strength.x * fade, std::sin(rad) * strength.y * fade, 0));
    }
    // Guarantees at least three entries, which the setter's size() - 2 relies on, and brings the
    // transform home. A shake killed without completing stays at its current offset.
    path.push_back(origin);
    Ref<Transform> r(t);
    auto setter = [r, path](const float& k) {
        if (!r) return;
        float pos = k * static_cast<float>(path.size() - 1);
        // At k = 1 with six entries pos is 5; the limit keeps i at 4 and f becomes 1, which lands
        // on the last entry without reading past it.
        std::size_t i = std::min(path.size() - 2, static_cast<std::size_t>(pos));
        float f = pos - static_cast<float>(i);
        r->set_localPosition(path[i] + (path[i + 1] - path[i]) * f);
    };
    Tween::Ptr tw = Make<float>(0.0f, 1.0f, duration, setter, LerpF, t);
    // The default ease would rush through the first offsets and linger on the last ones.
    tw->SetEase(Ease::Linear);
    return tw;
}

}  // namespace Tweening

}  // namespace platform
