// Small helpers placed on objects: a camera shake for taps on vehicles, an animator driven
// forwards, backwards or held through its "snSpeed" parameter, self-hiding objects, and a mover
// along a quadratic Bezier arc.
#pragma once

#include <functional>
#include <string>

#include "core/Component.h"
#include "core/Math.h"

namespace platform {
class Animator;
}

class ShakeCamera : public platform::Component {
  public:
    // Shakes the camera unless the factory view is still scrolling.
    void shake(int ID);
    // The shake of the main camera, if it carries one.
    static void ShakeMain();
};

// Direction of play as told by the sign of "snSpeed": positive, negative or zero.
enum class mAnimationStatue { PlayForward = 0, PlayBack = 1, Stop = 2 };

// Every control method does nothing when the object has no animator, so callers need not check for
// one.
class AnimatorHelper : public platform::Component {
  public:
    // State used by the overloads without a name and by AnimationPlayBack.
    std::string manimationName;
    // Optional; run when the animation event "OnAnimationClipFinish" arrives, not by watching the
    // animator.
    std::function<void()> OnAnimationFinish;
    std::function<void()> AnimationFunc_1;
    platform::Animator* CurentAnimator() const { return mAnimator; }

    void AnimationPlay(const std::string& animationName);
    void AnimationPlay();
    void AnimationPlayBack();
    // Sets the speed to -1, plays the state and steps the animator by zero time in the same call.
    void AnimsToBeginStart(const std::string& animationName);
    void AnimsToBeginStart();
    void AnimatorStopALL();
    // Selects the named state with speed zero, whereas AnimatorStopALL leaves the current state as
    // it is.
    void AnimatorStop(const std::string& animationName);
    void AnimatorHiddle();
    mAnimationStatue PlayingMode() const;
    void OnAnimationClipFinish();
    void AnimationFunc1();

    void Awake() override;
    void OnAnimationEvent(const std::string& function) override;
    void Deserialize(platform::FieldReader& fields) override;

  private:
    platform::Animator* mAnimator = nullptr;
};

// Shows an effect once per activation: enabling replays the animator, and the "OnAnimatonFinish"
// event deactivates the object.
class Animator_Effect_hide : public platform::Component {
  public:
    platform::Animator* mAnim = nullptr;
    void OnAnimatonFinish();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimationEvent(const std::string& function) override;
};

class AutoHide : public platform::Component {
  public:
    float hideTime = 4;
    void Hdie();
    void OnEnable() override;
    void Deserialize(platform::FieldReader& fields) override;
};

// Start, control point and end of a quadratic curve. The path leaves a towards b and does not
// normally pass through b.
struct Bezier3 {
    platform::Vec3 a, b, c;
};
struct Bezier4 {
    platform::Vec3 a, b, c, d;
};

// Moves its object in local space from a start to a target over a fixed time.
class BezierBase : public platform::Component {
  public:
    std::function<void()> mCallback;
    Bezier3 mBezier3;
    // Distance per second, used only by the InitEmit overload that takes no duration.
    float moveSpeed = 1;
    // Seconds flown so far; set back to zero on arrival.
    float mPassedTime = 0;
    platform::Vec3 mNextPostion;
    // Offset of the control point from the midpoint, in whole units; 0 gives a straight line.
    int jumpHeight = 0;
    platform::Vec3 mStartPosition, mTargetPoint;
    float mTotalTime = 0;
    platform::Vec3 objectPosition;
    // True at first, so Update does nothing before the first InitEmit.
    bool BezierEnd = true;

    bool BezierOver() const { return BezierEnd; }
    void InitEmit(platform::Vec3 startPosition, platform::Vec3 totalTarget,
                  std::function<void()> callback);
    // UnitSpeed is used as the whole flight time in seconds, not as a speed: 2 means arrival after
    // two seconds at any distance.
    void InitEmit(platform::Vec3 startPosition, platform::Vec3 totalTarget,
                  std::function<void()> callback, float UnitSpeed);
    void ResetPosition();
    // Moves the transform and then stores the local position read back from it, so LogicPosition
    // follows the transform.
    void set_LogicPosition(platform::Vec3 p);
    platform::Vec3 LogicPosition() const { return objectPosition; }

    static platform::Vec3 Bezier3At(platform::Vec3 a, platform::Vec3 b, platform::Vec3 c, float t);
    static platform::Vec3 Bezier3At(const Bezier3& bz, float t) {
        return Bezier3At(bz.a, bz.b, bz.c, t);
    }
    static platform::Vec3 Bezier4At(platform::Vec3 a, platform::Vec3 b, platform::Vec3 c,
                                    platform::Vec3 d, float t);
    static platform::Vec3 Bezier4At(const Bezier4& bz, float t) {
        return Bezier4At(bz.a, bz.b, bz.c, bz.d, t);
    }
    // A parabola computed directly from the end points; the mover's own Update uses the quadratic
    // curve instead.
    static platform::Vec3 JumpAt(platform::Vec3 startPos, platform::Vec3 endPos, float height,
                                 float t);
    static platform::Vec3 CaculateTopPoint(platform::Vec3 startP, platform::Vec3 endP, float height,
                                           float rotateDegree);

    void Update() override;
    void Deserialize(platform::FieldReader& fields) override;
};
