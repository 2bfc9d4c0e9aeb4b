// Sprites of the effect atlas "EffectTexGroup": particles of a split or a blast and the
// rewards that fly from it. All pivots are centred.
#include <string>

#include "Atlases.h"
#include "Icons.h"
#include "Machines.h"

namespace artgen {

void AddEffectTexGroup(AtlasBuilder& atlas) {
    atlas.Add("Spark", 32, 32, DrawSpark);
    for (int i = 0; i < 4; ++i)
        atlas.Add("Debris" + std::to_string(i), 24, 24,
                  [i](cairo_t* cr, double w, double h) { DrawDebris(cr, w, h, i); });
    atlas.Add("Smoke", 64, 64, DrawSmoke);
    atlas.Add("MoneyNote", 80, 44, DrawMoneyNote);
    atlas.Add("Coin", 48, 48, DrawCoin);
    atlas.Add("Flash", 128, 128, DrawFlash);
}

}  // namespace artgen
