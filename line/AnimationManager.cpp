/*
 * Turns the function name carried by an animation event into a call of one of six callback slots
 * that other code fills in. OnAnimationEvent matches the name, the matching method hands its slot
 * to Invoke, and an empty slot does nothing, so a clip may play before its slot is armed.
 */
#include "line/AnimationManager.h"

#include "anim/Animation.h"
#include "core/GameObject.h"
#include "core/Log.h"

namespace {
// A slot may be re-armed by the call it makes, so it runs from a copy.
void Invoke(const CommonWorkFlow::Callback<>& slot) {
    if (!slot) return;
    // Assigning to the slot during run() would otherwise destroy the callable while it is still
    // executing.
    CommonWorkFlow::Callback<> run = slot;
    run();
}
}  // namespace

void AnimationManager::Awake() {
    _animation = GetComponent<platform::Animation>();
}

void AnimationManager::AnimationCallBack() {
    Invoke(_callback);
}
void AnimationManager::AnimationCoinCallBack1() {
    Invoke(_callCoinback1);
}
void AnimationManager::AnimationCoinCallBack2() {
    Invoke(_callCoinback2);
}
void AnimationManager::AnimationCoinCallBack3() {
    Invoke(_callCoinback3);
}
void AnimationManager::AnimationCoinCallBack4() {
    Invoke(_callCoinback4);
}
void AnimationManager::AnimationCoinCallBack5() {
    Invoke(_callCoinback5);
}

// The match is exact and case-sensitive, so these strings must stay equal to the names stored in
// the clips.
void AnimationManager::OnAnimationEvent(const std::string& function) {
    if (function == "AnimationCallBack")
        AnimationCallBack();
    else if (function == "AnimationCoinCallBack1")
        AnimationCoinCallBack1();
    else if (function == "AnimationCoinCallBack2")
        AnimationCoinCallBack2();
    else if (function == "AnimationCoinCallBack3")
        AnimationCoinCallBack3();
    else if (function == "AnimationCoinCallBack4")
        AnimationCoinCallBack4();
    else if (function == "AnimationCoinCallBack5")
        AnimationCoinCallBack5();
    else
        platform::Log::Warning("the animation on " + gameObject()->Path() +
                               " calls an unknown function \"" + function + "\"");
}
