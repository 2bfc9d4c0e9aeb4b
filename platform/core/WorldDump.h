// Every object of every loaded scene as JSON: its path, whether it is active, and its world
// placement; for looking at a run from outside. `more` may add fields of its own to each
// object's entry (where it is drawn on the screen, say).
#pragma once

#include <nlohmann/json.hpp>

#include <functional>

namespace platform {

class GameObject;

nlohmann::json DumpWorld(const std::function<void(GameObject*, nlohmann::json&)>& more = {});

}  // namespace platform
