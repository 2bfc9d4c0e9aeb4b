// The live interface as JSON: every object under every canvas with its path (one of its own,
// see UiPath.h), whether it is active, its text, whether it can be pressed, and its screen
// rectangle.
#pragma once

#include <nlohmann/json.hpp>

namespace platform {

nlohmann::json DumpUiTree();

}  // namespace platform
