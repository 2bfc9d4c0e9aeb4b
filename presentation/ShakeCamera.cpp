/*
 * Shakes the camera, steers an animator by writing a signed speed parameter before starting a
 * state, deactivates objects on an animation event or after a delay, and moves an object along a
 * curve. The mover rests until InitEmit stores its end points, duration and control point and
 * clears BezierEnd; Update then advances it each frame and reports the arrival through the
 * callback. Animation events come in as names and are matched to methods by string comparison.
 */
#include "presentation/ShakeCamera.h"

#include <cmath>

#include "anim/Animation.h"
#include "anim/Tween.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/LogicScheduler.h"
#include "line/DropCameraScroll.h"
#include "render/Camera.h"
#include "resources/FieldReader.h"
#include "ui/ScrollRect.h"

using platform::Vec3;

// ---- Camera shake -----------------------------------------------------------------------

void ShakeCamera::shake(int /*ID*/) {
    // Any velocity other than exactly zero suppresses the shake. Without a map, a drop control or
    // a scroll rectangle, nothing counts as scrolling and the shake goes ahead.
    if (MapRoot* map = MapRoot::_instance)
        if (DropCameraScroll* d = map->DropCtrl())
            if (d->_scrollRect() && !(d->_scrollRect()->velocity() == platform::Vec2{})) return;
    platform::Tweening::ShakePosition(transform(), 0.2f, {0.05f, 0.05f, 0}, 10, 90, true);
}

void ShakeCamera::ShakeMain() {
    if (platform::Camera* cam = platform::Camera::main())
        if (auto* s = cam->GetComponent<ShakeCamera>()) s->shake(1);
}

// ---- Animator helper --------------------------------------------------------------------

void AnimatorHelper::Awake() {
    mAnimator = GetComponent<platform::Animator>();
    // Speed zero holds the animator until one of the play methods sets a direction.
    if (mAnimator) mAnimator->SetFloat("snSpeed", 0);
}

void AnimatorHelper::Deserialize(platform::FieldReader& f) {
    f.Read("manimationName", manimationName);
}

void AnimatorHelper::AnimationPlay(const std::string& name) {
    if (!mAnimator) return;
    mAnimator->SetFloat("snSpeed", 1);
    mAnimator->Play(name);
}
void AnimatorHelper::AnimationPlay() {
    AnimationPlay(manimationName);
}
void AnimatorHelper::AnimationPlayBack() {
    if (!mAnimator) return;
    // Backward play uses the same state as forward play; only the sign of the speed differs.
    mAnimator->SetFloat("snSpeed", -1);
    mAnimator->Play(manimationName);
}
void AnimatorHelper::AnimsToBeginStart(const std::string& name) {
    if (!mAnimator) return;
    mAnimator->SetFloat("snSpeed", -1);
    mAnimator->Play(name);
    mAnimator->StepBy(0);
}
void AnimatorHelper::AnimsToBeginStart() {
    if (!mAnimator) return;
    mAnimator->SetFloat("snSpeed", -1);
    mAnimator->Play(manimationName, 0, 0);
    mAnimator->StepBy(0);
}
void AnimatorHelper::AnimatorStopALL() {
    if (mAnimator) mAnimator->SetFloat("snSpeed", 0);
}
void AnimatorHelper::AnimatorStop(const std::string& name) {
    if (!mAnimator) return;
    mAnimator->SetFloat("snSpeed", 0);
    mAnimator->Play(name);
}
void AnimatorHelper::AnimatorHiddle() {
    if (mAnimator) mAnimator->set_enabled(false);
}
mAnimationStatue AnimatorHelper::PlayingMode() const {
    // The mode is derived from the sign of the parameter, so there is no second state to keep in
    // step with it. A missing animator reads as Stop.
    float s = mAnimator ? mAnimator->GetFloat("snSpeed") : 0;
    if (s > 0) return mAnimationStatue::PlayForward;
    if (s == 0) return mAnimationStatue::Stop;
    return mAnimationStatue::PlayBack;
}
void AnimatorHelper::OnAnimationClipFinish() {
    if (OnAnimationFinish) OnAnimationFinish();
}
void AnimatorHelper::AnimationFunc1() {
    if (AnimationFunc_1) AnimationFunc_1();
}
void AnimatorHelper::OnAnimationEvent(const std::string& f) {
    // The names must match exactly; other events are ignored.
    if (f == "OnAnimationClipFinish") OnAnimationClipFinish();
    if (f == "AnimationFunc1") AnimationFunc1();
}

// ---- Self-hiding objects ----------------------------------------------------------------

void Animator_Effect_hide::Awake() {
    mAnim = GetComponent<platform::Animator>();
}
void Animator_Effect_hide::OnEnable() {
    if (mAnim) mAnim->Replay();
}
void Animator_Effect_hide::OnDisable() {
    // Deactivates the object itself too, so after a disable it stays inactive until something
    // activates it again.
    gameObject()->SetActive(false);
}
void Animator_Effect_hide::OnAnimatonFinish() {
    gameObject()->SetActive(false);
}
void Animator_Effect_hide::OnAnimationEvent(const std::string& f) {
    if (f == "OnAnimatonFinish") OnAnimatonFinish();
}

void AutoHide::Deserialize(platform::FieldReader& f) {
    f.Read("hideTime", hideTime);
}
void AutoHide::Hdie() {
    gameObject()->SetActive(false);
}
void AutoHide::OnEnable() {
    // The delay is requested anew on each enable. Without a game controller the object does not
    // hide by itself.
    if (GameController* gc = GameController::_instance)
        gc->mLogicScheduler().Schedule(this, &AutoHide::Hdie, hideTime, "");
}

// ---- Bezier mover -----------------------------------------------------------------------

Vec3 BezierBase::Bezier3At(Vec3 a, Vec3 b, Vec3 c, float t) {
    float u = 1 - t;
    // The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25, so the curve passes halfway
    // between the control point b and the middle of a and c.
    return a * (u * u) + b * (2 * t * u) + c * (t * t);
}

Vec3 BezierBase::Bezier4At(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    float u = 1 - t;
    return a * (u * u * u) + b * (3 * t * u * u) + c * (3 * t * t * u) + d * (t * t * t);
}

Vec3 BezierBase::JumpAt(Vec3 s, Vec3 e, float height, float t) {
    Vec3 v = e - s;
    // The term 4 * t * (1 - t) is 0 at both ends and 1 at t = 0.5, so the jump rises exactly
    // height above the straight line there. Depth stays that of the start.
    return {s.x + v.x * t, s.y + 4 * height * t * (1 - t) + v.y * t, s.z};
}

Vec3 BezierBase::CaculateTopPoint(Vec3 startP, Vec3 endP, float height, float rotateDegree) {
    Vec3 v = endP - startP;
    float len = v.Length();
    // The angle between the depth axis and v.
    float angle = len > 0 ? std::acos(std::clamp(v.z / len, -1.0f, 1.0f)) : 0;
    // The turn changes sign with the horizontal direction, so with 90 degrees both leftward and
    // rightward moves bow upwards.
    float turn = (v.x > 0 ? rotateDegree : -rotateDegree) * platform::Mathf::Deg2Rad;
    Vec3 turned{v.x * std::cos(turn) - v.y * std::sin(turn),
                v.x * std::sin(turn) + v.y * std::cos(turn), v.z};
    float tl = turned.Length();
    Vec3 n = tl > 0 ? turned / tl : Vec3{};
    // From (0,0,0) to (4,0,0) with height 2 and 90 degrees, the normal is (0,1,0) and the sine is
    // 1, giving (2,2,0). A move purely along depth has sine 0, which leaves the midpoint and so a
    // straight path.
    return (startP + endP) / 2 + n * (height * std::sin(angle));
}

void BezierBase::ResetPosition() {
    objectPosition = {};
    mTargetPoint = {};
}

void BezierBase::set_LogicPosition(Vec3 p) {
    transform()->set_localPosition(p);
    objectPosition = transform()->localPosition();
}

void BezierBase::InitEmit(Vec3 start, Vec3 target, std::function<void()> cb) {
    float d = (target - start).Length();
    // A distance of 6 at speed 3 takes 2 seconds. A speed of zero or less gives duration 0, which
    // Update treats as immediate arrival.
    InitEmit(start, target, std::move(cb), moveSpeed > 0 ? d / moveSpeed : 0);
}

void BezierBase::InitEmit(Vec3 start, Vec3 target, std::function<void()> cb, float unitSpeed) {
    mCallback = std::move(cb);
    mStartPosition = start;
    mTargetPoint = target;
    set_LogicPosition(start);
    mTotalTime = unitSpeed;
    // The curve reaches only half the control point's offset, so a jumpHeight of 2 on a level move
    // lifts the object by 1 at its middle.
    Vec3 top = CaculateTopPoint(start, target, static_cast<float>(jumpHeight), 90);
    mBezier3 = {start, top, target};
    BezierEnd = false;
}

void BezierBase::Update() {
    if (BezierEnd) return;
    mPassedTime += platform::Time::deltaTime();
    // Capping at 1 makes a long last frame land on the target instead of running past it.
    float ratio = mTotalTime > 0 ? std::min(1.0f, mPassedTime / mTotalTime) : 1.0f;
    mNextPostion = Bezier3At(mBezier3, ratio);
    set_LogicPosition(mNextPostion);
    if (ratio >= 1) {
        if (mCallback) {
            // Clears only the stored positions; the transform stays at the target. The callback
            // therefore sees a zero LogicPosition.
            ResetPosition();
            mCallback();
        }
        BezierEnd = true;
        mPassedTime = 0;
    }
}

void BezierBase::Deserialize(platform::FieldReader& f) {
    f.Read("moveSpeed", moveSpeed);
    f.Read("jumpHeight", jumpHeight);
}
