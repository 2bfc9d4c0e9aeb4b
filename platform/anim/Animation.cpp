/*
 * Advances a clip time each frame and hands it to AnimationClip, which poses the objects and sends
 * the events. Animation keeps the running clip in playing_, and an empty playing_ means idle.
 * Animator keeps only a state name and looks the state up again on each step. Event handlers run
 * inside Play and Update and may call back into the player, so the new state is stored before
 * events go out.
 */
#include "anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "anim/AnimationClip.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Time.h"
#include "resources/FieldReader.h"
#include "resources/Resources.h"

namespace platform {

// ---- Animation --------------------------------------------------------------------------

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
    // The first match wins, so a later clip with the same name cannot be reached.
    for (auto& c : clips)
        if (c && c->name() == name) return c;
    return nullptr;
}

bool Animation::Play(const std::string& name) {
    auto clip = GetClip(name);
    if (!clip) {
        Log::Warning("no animation clip \"" + name + "\" on " + gameObject()->Path());
        return false;
    }
    // Set before the events fire, so that a handler calling Stop or Play acts on this clip and has
    // the last word.
    playing_ = clip;
    time_ = 0;
    clip->Sample(gameObject(), 0);
    // Sends events at exactly time 0. Update excludes its lower bound, so they are not sent twice.
    clip->FireEvents(gameObject(), 0, 0, true);
    return true;
}

bool Animation::Play() {
    return !clips.empty() && clips.front() && Play(clips.front()->name());
}

void Animation::Stop() {
    playing_.reset();
}

bool Animation::IsPlaying(const std::string& name) const {
    return playing_ && playing_->name() == name;
}

void Animation::Start() {
    if (playAutomatically) Play();
}

void Animation::Update() {
    if (!playing_) return;
    // Keeps the clip alive if a handler stops it, and lets the end check below notice a switch to
    // another clip.
    auto clip = playing_;
    float before = time_;
    time_ += Time::deltaTime();
    if (clip->loop && clip->length > 0) {
        // Each pass finishes one lap. With length 1, time 0.9 and a frame of 0.3, events in (0.9,
        // 1] fire, then those at 0, and the code after the loop handles (0, 0.2].
        while (time_ > clip->length) {
            clip->FireEvents(gameObject(), before, clip->length, false);
            time_ -= clip->length;
            before = 0;
            clip->FireEvents(gameObject(), 0, 0, true);
        }
        clip->Sample(gameObject(), time_);
        clip->FireEvents(gameObject(), before, time_, false);
        return;
    }
    // Clamped so that the final pose and an event exactly at the end are reached even when the
    // frame overshoots.
    float t = std::min(time_, clip->length);
    clip->Sample(gameObject(), t);
    clip->FireEvents(gameObject(), before, t, false);
    // A handler may have started another clip; without the comparison that new clip could be
    // dropped here.
    if (time_ >= clip->length && playing_ == clip) playing_.reset();
}

void Animation::Deserialize(FieldReader& f) {
    std::vector<std::string> paths;
    if (f.Read("clips", paths))
        for (auto& p : paths) {
            auto clip = Resources::Load<AnimationClip>(p);
            if (clip)
                clips.push_back(clip);
            else
                f.Error("clips", "names a clip that cannot be loaded: " + p);
        }
    f.Read("playAutomatically", playAutomatically);
}

// ---- Animator ---------------------------------------------------------------------------

const Animator::State* Animator::Find(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    // An unset parameter reads as 0, so a state whose speed depends on it stands still.
    return it == floats_.end() ? 0 : it->second;
}

bool Animator::Play(const std::string& state, int /*layer*/, float normalizedTime) {
    const State* s = Find(state);
    if (!s) {
        Log::Warning("no animator state \"" + state + "\" on " + gameObject()->Path());
        return false;
    }
    bool same = current_ == state;
    current_ = state;
    if (normalizedTime >= 0 && s->clip)
        time_ = normalizedTime * s->clip->length;
    else if (!same)
        time_ = 0;
    return true;
}

void Animator::Replay() {
    if (!current_.empty()) Play(current_, -1, 0);
}

float Animator::normalizedTime() const {
    const State* s = Find(current_);
    if (!s || !s->clip || s->clip->length <= 0) return 0;
    return time_ / s->clip->length;
}

void Animator::StepBy(float dt) {
    const State* s = Find(current_);
    if (!s || !s->clip) return;
    auto& clip = *s->clip;
    float speed = s->speed * (s->speedParameter.empty() ? 1.0f : GetFloat(s->speedParameter));
    float before = time_;
    time_ += dt * speed;
    if (clip.loop && clip.length > 0) {
        time_ = std::fmod(time_, clip.length);
        // fmod keeps the sign, so backward play needs a shift: with length 2, -0.2 becomes 1.8.
        if (time_ < 0) time_ += clip.length;
    } else {
        time_ = std::clamp(time_, 0.0f, clip.length);
    }
    clip.Sample(gameObject(), time_);
    // Backward play sends no events. A step that begins at 0 includes events at 0, which would
    // otherwise be missed.
    if (speed > 0 && time_ > before) clip.FireEvents(gameObject(), before, time_, before == 0);
}

void Animator::Start() {
    // A state chosen before Start is kept.
    if (current_.empty() && !defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    StepBy(Time::deltaTime());
}

void Animator::Deserialize(FieldReader& f) {
    f.Read("defaultState", defaultState);
    if (!f.Has("states")) return;
    const auto& arr = f.raw().at("states");
    if (!arr.is_array()) {
        f.Error("states", "must be a list of states");
        return;
    }
    for (auto& js : arr) {
        State s;
        s.name = js.value("name", std::string());
        s.speed = js.value("speed", 1.0f);
        s.speedParameter = js.value("speedParameter", std::string());
        std::string clip = js.value("clip", std::string());
        s.clip = Resources::Load<AnimationClip>(clip);
        // The state is still added without its clip; it can be selected, but StepBy then does
        // nothing.
        if (!s.clip) f.Error("states", "state " + s.name + " names a missing clip " + clip);
        states.push_back(std::move(s));
    }
    if (f.Has("parameters") && f.raw().at("parameters").is_object())
        for (auto& [k, v] : f.raw().at("parameters").items())
            if (v.is_number()) floats_[k] = v.get<float>();
}

}  // namespace platform
