// Where an object's sprite is drawn on the screen, in the pixels the interface dump uses
// (from the bottom-left corner, y up): for comparing the world with the interface over it.
#pragma once

#include <optional>

#include "core/Math.h"

namespace platform {

class GameObject;

// Nothing when the object draws no sprite (none, switched off, inactive) or no camera shows
// the world.
std::optional<Rect> SpriteScreenRect(GameObject* go);

}  // namespace platform
