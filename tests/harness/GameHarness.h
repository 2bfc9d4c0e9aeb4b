// Boots the whole game headless for whole-game tests: a fresh settings store in memory (or in
// a temporary folder), the real resources and scenes, silent sound, offscreen drawing; then
// frames advance at a fixed 1/60 s as a fast headless run does.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Math.h"

namespace platform {
class AudioSystem;
class EventSystem;
class MousePicker;
class PhysicsWorld;
class RenderSystem;
class GameObject;
}  // namespace platform

class GameHarness {
  public:
    struct Options {
        // Leaves the settings store as the test prepared it (Prefs::UseMemory() and keys).
        bool keepPrefs = false;
        bool render = false;
        // The size of the frame image drawn into.
        int width = 540, height = 960;
    };
    GameHarness();
    explicit GameHarness(Options options);
    ~GameHarness();

    // Loads the loading scene (the game scene follows by itself).
    void Boot();
    // Boot() and frames until the factory runs; false if it never did.
    bool BootToFactory();
    // Leaves in the settings store (in memory) the save of a player past the tutorial who owns
    // the kinds listed and has `cash` (in the store's thousandths); boot it with keepPrefs.
    static void SaveReturningPlayer(const std::vector<int>& kinds, const std::string& cash);
    void Frames(int n);
    // The pointer as a player's: press on the live object at `path` (its rectangle's centre,
    // or for a world object where the camera shows it), release, and a click (both, a frame
    // apart). False when there is no such object.
    bool Press(const std::string& path);
    void Release();
    bool Click(const std::string& path);
    // The same for an object already found (a list cell, a pooled vehicle).
    bool Click(platform::GameObject* object);
    // Runs frames until `done` or the limit; true when it came true.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    // The app leaves, comes back, quits.
    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();

    platform::RenderSystem* render() const { return render_.get(); }

    // Everything static back to a fresh start (also done by the destructor).
    static void ResetGlobals();

  private:
    bool PressAt(std::optional<platform::Vec2> screenPoint);
    Options options_;
    platform::Vec2 pointer_;
    std::unique_ptr<platform::AudioSystem> audio_;
    std::unique_ptr<platform::EventSystem> events_;
    std::unique_ptr<platform::PhysicsWorld> physics_;
    std::unique_ptr<platform::MousePicker> picker_;
    std::unique_ptr<platform::RenderSystem> render_;
};
