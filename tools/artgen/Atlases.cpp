/*
 * Holds one fixed table pairing each atlas name with the function that adds its sprites, built on
 * the first call and shared afterwards.
 */
#include "Atlases.h"

namespace artgen {

const std::vector<AtlasDefinition>& AllAtlases() {
    static const std::vector<AtlasDefinition> kAtlases{
        {"UITextureGroups", &AddUITextureGroups},   {"BallImageGroup", &AddBallImageGroup},
        {"WorldCarTexGroup", &AddWorldCarTexGroup}, {"FactoryTexGroup", &AddFactoryTexGroup},
        {"EffectTexGroup", &AddEffectTexGroup},     {"UIMianTexture", &AddUIMianTexture},
    };
    return kAtlases;
}

}  // namespace artgen
