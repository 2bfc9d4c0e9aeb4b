/*
 * Drives one frame at a time through a fixed order: input, posted messages, scene changes, physics
 * steps, updates, rendering and end-of-frame work. The World runs the components, and the
 * registered systems are called between its phases in the order they were added. Systems are held
 * as plain pointers that are not deleted here, so each must outlive its registration.
 */
#include "core/Engine.h"

#include <algorithm>

#include "core/Input.h"
#include "core/SceneManager.h"
#include "core/Time.h"
#include "core/World.h"

namespace platform {

Engine& Engine::Get() {
    static Engine e;
    return e;
}

void Engine::AddSystem(EngineSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end())
        systems_.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    std::erase(systems_, system);
}

void Engine::Post(std::function<void()> fn) {
    posted_.push_back(std::move(fn));
}

void Engine::Frame(float unscaledDelta) {
    World& world = World::Get();
    Time::BeginFrame(unscaledDelta);

    for (auto* s : systems_)
        s->BeginFrame();
    Input::NextFrame();
    for (auto* s : systems_)
        s->AfterInput();

    // Swapped out first, so that a message posted by a running message waits for the next frame
    // and does not disturb this loop.
    std::vector<std::function<void()>> messages;
    messages.swap(posted_);
    for (auto& m : messages)
        m();

    SceneManager::Tick();

    // Physics runs in fixed steps of scaled time.
    fixedAccumulator_ += Time::deltaTime();
    const float step = Time::fixedDeltaTime();
    // What is left over carries into the next frame: with a step of 0.02, a frame of 0.05 runs two
    // steps and keeps 0.01.
    while (fixedAccumulator_ >= step) {
        fixedAccumulator_ -= step;
        // Start must come before a component's first FixedUpdate, and an earlier step may have
        // added components.
        world.RunPendingStarts();
        Time::SetInFixedStep(true);
        world.RunFixedUpdate();
        for (auto* s : systems_)
            s->FixedStep(step);
        Time::SetInFixedStep(false);
    }

    // Needed again here, because a short frame may run no physics step at all.
    world.RunPendingStarts();
    world.RunUpdate();
    world.ResumeRoutinesAfterUpdate();
    for (auto* s : systems_)
        s->AfterUpdate();

    world.RunLateUpdate();
    for (auto* s : systems_)
        s->AfterLateUpdate();

    world.FlushDestroyed();

    if (renderThisFrame_)
        for (auto* s : systems_)
            s->Render();

    world.ResumeRoutinesAtEndOfFrame();
    // A second flush, for what was destroyed since the one before rendering, for example by an
    // end-of-frame routine.
    world.FlushDestroyed();
    for (auto* s : systems_)
        s->EndFrame();
    Time::EndFrame();
}

void Engine::NotifyPause(bool paused) {
    World::Get().BroadcastApplicationPause(paused);
}

void Engine::NotifyFocus(bool focused) {
    World::Get().BroadcastApplicationFocus(focused);
}

void Engine::Quit() {
    quitRequested_ = true;
    if (quitNotified_) return;
    // Set before the broadcast, so that a handler calling Quit again does not start a second one.
    quitNotified_ = true;
    World::Get().BroadcastApplicationQuit();
}

void Engine::Reset() {
    systems_.clear();
    // Messages still waiting are dropped without being run.
    posted_.clear();
    fixedAccumulator_ = 0;
    renderThisFrame_ = true;
    quitRequested_ = quitNotified_ = false;
    targetFrameRate_ = 60;
    multiTouch_ = true;
}

}  // namespace platform
