// The game's sprite atlases. Each atlas has its own source file with a function that adds
// its sprites; adding a sprite is one Add() call with a size and a drawing function.
#pragma once

#include <string>
#include <vector>

#include "AtlasBuilder.h"

namespace artgen {

// Interface sprites: panels, buttons, icons ("TexturesOnLoad/UITextureGroups").
void AddUITextureGroups(AtlasBuilder& atlas);

// Vehicle-line sprites ("TexturesOnLoad/BallImageGroup").
void AddBallImageGroup(AtlasBuilder& atlas);

// The vehicle kinds: whole, thirds, scrap pieces, and the locked-kind picture
// ("TexturesOnLoad/WorldCarTexGroup").
void AddWorldCarTexGroup(AtlasBuilder& atlas);

// Press, crusher and the pieces of the line ("TexturesOnLoad/FactoryTexGroup").
void AddFactoryTexGroup(AtlasBuilder& atlas);

// Particles and flying rewards ("TexturesOnLoad/EffectTexGroup").
void AddEffectTexGroup(AtlasBuilder& atlas);

// The main interface's texture pack: frames, buttons, widgets, list icons, buff and truck
// pictures ("TexturesOnLoad/UIMianTexture").
void AddUIMianTexture(AtlasBuilder& atlas);

struct AtlasDefinition {
    std::string name;  // folder under resources/TexturesOnLoad/
    void (*addSprites)(AtlasBuilder&);
};

// Every atlas the generator writes, in a fixed order.
const std::vector<AtlasDefinition>& AllAtlases();

}  // namespace artgen
