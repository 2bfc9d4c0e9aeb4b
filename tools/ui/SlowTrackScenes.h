// The scenes slow_track_shots takes pictures of: each sets the game up as a player's play
// would leave it, opens a panel the way its button does and takes its pictures.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace slow_track_shots {

// What a scene can do with the booted game.
class Stage {
  public:
    virtual ~Stage() = default;
    virtual void Frames(int n) = 0;
    virtual void VideoReady(bool ready) = 0;
    // Press and release on the live object at `path`, as the pointer does.
    virtual bool Click(const std::string& path) = 0;
    // The frame as drawn, with a UI dump beside it.
    virtual bool Shot(const std::filesystem::path& png) = 0;
};

struct Scene {
    std::string name;
    bool onceOnly = false;  // not repeated per language
    // Returns the number of pictures that failed.
    std::function<int(Stage&, const std::filesystem::path& out, const std::string& lang)> play;
};

const std::vector<Scene>& Scenes();
// The language changed: every open screen follows.
void SendLanguageChanged();

}  // namespace slow_track_shots
