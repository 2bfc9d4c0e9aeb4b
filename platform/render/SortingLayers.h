// Named drawing layers, drawn in list order (later layers on top).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SortingLayers {
  public:
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& names();
    // Position of the layer in drawing order; an unknown name counts as the first layer.
    static int IndexOf(std::string_view name);
    static bool Exists(std::string_view name);
};

}  // namespace platform
