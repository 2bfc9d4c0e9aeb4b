// The game's icon for the desktop window and launchers: the crusher of the main screen's
// upgrade list on a rounded navy badge.
#pragma once

#include <vector>

#include "LoadingScreen.h"

namespace artgen {

void DrawAppIcon(cairo_t* cr, double w, double h);

// Written to resources/Textures/Icon/.
const std::vector<SingleImage>& AppIconImages();

}  // namespace artgen
