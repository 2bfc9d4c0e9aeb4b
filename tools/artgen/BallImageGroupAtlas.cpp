// Sprites of the production-line atlas "BallImageGroup". Vehicle kinds go here as they get
// drawn: one Add() per picture, with its drawing function in its own file.
#include "Atlases.h"
#include "Icons.h"
#include "UiShapes.h"

namespace artgen {

void AddBallImageGroup(AtlasBuilder& atlas) {
    atlas.Add("white", 4, 4, DrawWhite);
    atlas.Add("icon_coin", 96, 96, DrawCoin);
}

}  // namespace artgen
