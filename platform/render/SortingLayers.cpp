/*
 * Holds one shared list of layer names whose positions are the drawing order, starting with
 * Default alone.
 */
#include "render/SortingLayers.h"

#include <algorithm>

namespace platform {

namespace {
std::vector<std::string>& Names() {
    static std::vector<std::string> n{"Default"};
    return n;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    // The list is never left empty, so index 0, the answer for unknown names, has a layer behind
    // it.
    if (names.empty()) names.push_back("Default");
    Names() = std::move(names);
}

const std::vector<std::string>& SortingLayers::names() {
    return Names();
}

int SortingLayers::IndexOf(std::string_view name) {
    auto& n = Names();
    auto it = std::find(n.begin(), n.end(), name);
    return it == n.end() ? 0 : static_cast<int>(it - n.begin());
}

bool SortingLayers::Exists(std::string_view name) {
    auto& n = Names();
    return std::find(n.begin(), n.end(), name) != n.end();
}

}  // namespace platform
