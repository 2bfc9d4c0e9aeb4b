// The factory interior behind the line: one tall picture, 700 px (7 units) wide and
// kFactoryTiles x 1024 px high, cut into tiles "FactoryBack0" (the bottom, from world
// y = -5) to "FactoryBack7" (under the roof). Each is a PNG of its own under
// resources/Textures/Factory/, one sprite with a centred pivot at 100 px per unit, so tile k
// belongs at world y = -5 + 10.24 * (k + 0.5). The tiles are cut from one drawing, so each
// tile's top row continues into the next tile's bottom row.
#pragma once

#include <cairo.h>

#include <vector>

#include "LoadingScreen.h"

namespace artgen {

inline constexpr int kFactoryTileWidth = 700;
inline constexpr int kFactoryTileHeight = 1024;
inline constexpr int kFactoryTiles = 8;
inline constexpr double kFactoryBottomY = -5;  // world y of tile 0's bottom edge

// Draws tile `tile` (0 = bottom) into a w x h surface.
void DrawFactoryTile(cairo_t* cr, double w, double h, int tile);

// The eight tiles, named "FactoryBack<k>".
const std::vector<SingleImage>& FactoryImages();

}  // namespace artgen
