// Look-check pictures of the interface art for people: every sprite of an atlas with its
// name, and the main screen put together from the sprites as the game would show it.
#pragma once

#include <filesystem>
#include <string>

#include "LoadedAtlas.h"
#include "Surface.h"

namespace artgen {

// Every sprite on a checkerboard, scaled down to fit its cell when large, with its name,
// size and nine-slice border under it; border lines are drawn over sliced sprites.
Surface SpriteContactSheet(const LoadedAtlas& atlas, const std::string& title);

// A 540 x 960 mock-up of the main screen (the default window: half the 1080 x 1920
// reference): top bar with cash and diamonds, the collect button, the side widgets, an open
// upgrades tab with three rows, the tab bar and the speed-up button. `backdrop` is a
// picture to stand in for the factory (the loading screen's background); missing, a plain
// gradient is used.
Surface ComposeMainScreenMockup(const LoadedAtlas& ui, const std::filesystem::path& backdrop);

// The same screen behind the offline-income dialog, with the tutorial's pointer on its
// gather button: a look at the dialog frame, the title ribbon, the buttons and the finger.
Surface ComposeGatherDialogMockup(const LoadedAtlas& ui, const std::filesystem::path& backdrop);

}  // namespace artgen
