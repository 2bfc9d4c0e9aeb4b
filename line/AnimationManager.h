// Relays the events of an interface animation to code: the clips of the coin groups and the
// diamond burst call these by name at the moment their sprites should take off.
#pragma once

#include <string>

#include "core/Component.h"
#include "framework/Callback.h"

namespace platform {
class Animation;
}

class AnimationManager : public platform::Component {
  public:
    // The animation player on the same object.
    platform::Animation* _animation = nullptr;
    CommonWorkFlow::Callback<> _callback;
    CommonWorkFlow::Callback<> _callCoinback1;
    CommonWorkFlow::Callback<> _callCoinback2;
    CommonWorkFlow::Callback<> _callCoinback3;
    CommonWorkFlow::Callback<> _callCoinback4;
    CommonWorkFlow::Callback<> _callCoinback5;

    void AnimationCallBack();
    void AnimationCoinCallBack1();
    void AnimationCoinCallBack2();
    void AnimationCoinCallBack3();
    void AnimationCoinCallBack4();
    void AnimationCoinCallBack5();

    void Awake() override;
    void OnAnimationEvent(const std::string& function) override;
};
