// The game store as JSON, for tools and tests that look at a run from outside.
#pragma once

#include <nlohmann/json.hpp>

nlohmann::json DumpGameState();
