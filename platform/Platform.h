// Sets the engine up: registers its component types under their template names, the loaders
// of its resource types and scene loading from resources/.
#pragma once

namespace platform {

void RegisterPlatformTypes();

}  // namespace platform
