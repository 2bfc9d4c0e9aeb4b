// A look-check picture of the production line, read back from a written resource tree:
// every vehicle kind whole, its thirds put back together and pulled apart, its scrap
// piece; the machines and line pieces (the glows tinted as the game tints them, the ramp
// and warning line stretched by their nine-slice borders, the saw plate assembled with its
// teeth); three camera views of the factory with the line in place; and the eight
// background tiles stacked.
#pragma once

#include <filesystem>

#include "Surface.h"

namespace artgen {

Surface ComposeLinePreview(const std::filesystem::path& resources);

}  // namespace artgen
