// Animation players. `Animation` plays clips by name (the older, simple way): one clip at a
// time, once or looping. `Animator` plays named states, each a clip, at a speed that one of
// its float parameters can multiply (negative plays backwards), and can be stepped by hand.
// Both sample their clips on the object they sit on and fire the clips' events there.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"

namespace platform {

class AnimationClip;

class Animation : public Component {
  public:
    // Clips this player knows, by their names.
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = false;

    bool Play(const std::string& name);
    bool Play();  // the first clip
    void Stop();
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const { return playing_ != nullptr; }
    std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
    float time() const { return time_; }

    void Start() override;
    void Update() override;
    void Deserialize(FieldReader& fields) override;

  private:
    std::shared_ptr<AnimationClip> playing_;
    float time_ = 0;
};

class Animator : public Component {
  public:
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        float speed = 1;
        std::string speedParameter;  // a float parameter that multiplies the speed
    };
    std::vector<State> states;
    std::string defaultState;

    // Plays a state from `normalizedTime` (0 to 1 of its length; negative keeps the time).
    bool Play(const std::string& state, int layer = -1, float normalizedTime = -1);
    // The current state again from the start.
    void Replay();
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    // Advances by `dt` seconds at once (0 samples the current time).
    void StepBy(float dt);
    const std::string& currentState() const { return current_; }
    float normalizedTime() const;

    void Start() override;
    void Update() override;
    void Deserialize(FieldReader& fields) override;

  private:
    const State* Find(const std::string& name) const;
    std::map<std::string, float> floats_;
    std::string current_;
    float time_ = 0;
};

}  // namespace platform
