// Every object of every loaded scene as JSON: its path, whether it is active, and its world
// placement; for looking at a run from outside.
#pragma once

#include <nlohmann/json.hpp>

namespace platform {

nlohmann::json DumpWorld();

}  // namespace platform
