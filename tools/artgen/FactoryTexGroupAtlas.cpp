// Sprites of the machine atlas "FactoryTexGroup": the press, the crusher's saw plates, the
// rare-metal look and the pieces the line is built of. Pivots are centred unless a machine
// needs another (the press plate's wall edge, the saw's half circle, the tooth's base).
#include "Atlases.h"
#include "Machines.h"

namespace artgen {

namespace {

void AddPivoted(AtlasBuilder& atlas, std::string name, int w, int h, DrawFunction draw,
                Pivot pivot) {
    atlas.Add(SpriteSource{std::move(name), w, h, std::move(draw), pivot, 100.0, Border{}});
}

}  // namespace

void AddFactoryTexGroup(AtlasBuilder& atlas) {
    AddPivoted(atlas, "PressPlate", kPressPlateWidth, kPressPlateHeight, DrawPressPlate,
               kPressPlatePivot);
    AddPivoted(atlas, "PressGlow", kPressPlateWidth, kPressPlateHeight, DrawPressGlow,
               kPressPlatePivot);
    atlas.Add("PressPiston", kPressPistonWidth, kPressPistonHeight, DrawPressPiston);
    AddPivoted(atlas, "SawBack", kSawWidth, kSawHeight, DrawSawBack, kSawPivot);
    AddPivoted(atlas, "SawTrack", kSawWidth, kSawHeight, DrawSawTrack, kSawPivot);
    AddPivoted(atlas, "SawTooth", kSawToothSize, kSawToothSize, DrawSawTooth, kSawToothPivot);
    AddPivoted(atlas, "SawToothGlow", kSawToothSize, kSawToothSize, DrawSawToothGlow,
               kSawToothPivot);
    atlas.Add("Buff04", 60, 60, DrawRareMetal);
    atlas.Add("Ramp", 300, 40, DrawRamp, kRampBorder);
    atlas.Add("Wall", 40, 256, DrawWall);
    atlas.Add("Hatch", 180, 110, DrawHatch);
    atlas.Add("HatchOpen", 180, 110, DrawHatchOpen);
    atlas.Add("WarningLine", 600, 24, DrawWarningLine, kWarningLineBorder);
    atlas.Add("Collector", 620, 90, DrawCollector);
    atlas.Add("Special", 90, 90, DrawSpecial);
}

}  // namespace artgen
