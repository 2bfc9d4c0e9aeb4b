// Sprites of the vehicle atlas "WorldCarTexGroup": for every kind n the whole vehicle
// "Car<n>", its thirds "Car<n>_Detail1..3" and its scrap piece "Car<n>_Min", and the picture
// of a kind not bought yet. All pivots are centred.
#include <string>

#include "Atlases.h"
#include "Vehicles.h"

namespace artgen {

void AddWorldCarTexGroup(AtlasBuilder& atlas) {
    for (const VehicleKind& kind : VehicleKinds()) {
        const std::string name = "Car" + std::to_string(kind.number);
        atlas.Add(name, kind.width, kind.height, kind.draw);
        const ThirdWidths widths = CutWidths(kind.width);
        const int third[3] = {widths.left, widths.middle, widths.right};
        for (int i = 0; i < 3; ++i)
            atlas.Add(name + "_Detail" + std::to_string(i + 1), third[i], kind.height,
                      DrawVehicleThird(kind, i));
        atlas.Add(name + "_Min", kScrapPieceSize, kScrapPieceSize, DrawScrapPiece(kind));
    }
    atlas.Add("ICON_Unlock", 130, 90, DrawUnlockIcon);
}

}  // namespace artgen
