// Registers the game's component types under their template names, and names the scenes.
#pragma once

#include <string>
#include <vector>

void RegisterGameTypes();
// The scene resources in build order: the loading scene, then the game scene.
std::vector<std::string> GameScenes();
