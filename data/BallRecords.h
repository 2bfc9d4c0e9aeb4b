// Records of the vehicle and parts tables and of the lists built from them. Plain values:
// reading one out of a list gives a copy, and a change counts once the copy is written back.
// Amounts and table factors are in thousandths.
#pragma once

#include <memory>
#include <string>

#include "core/BigInteger.h"

namespace platform {
class Sprite;
}

using SpriteRef = std::shared_ptr<platform::Sprite>;
using platform::BigInteger;

// One row of the vehicle table or of the parts table.
struct WorldBallData {
    float CostBase = 0;
    float CostFactor = 0;
    float WorthBase = 0;
    float WorthFactor = 0;
    int index0 = 0;  // power of 1000 of the base cost
    int index1 = 0;  // power of 1000 of the base worth
    std::string Name;
    float DataMin = 0;
    float DataMax = 0;
    float Inter = 0;
    int LvMax = 0;
    float TextData = 0;
    float TextInter = 0;
    std::string UnitStr;
};

// One row of a list (vehicles, upgrades, boosts, shop, settings) with its saved state.
struct OptionData {
    int _indexID = 0;
    std::string _mlebel;
    SpriteRef _msprite;
    BigInteger _mlebelPrice;    // vehicle rows: current worth of one vehicle
    BigInteger _mlebelBtntext;  // vehicle and part rows: cost of the next purchase
    int _mPromotionLevel = 0;
    bool isNeedGery = false;
    bool isLock = false;
    bool IsUpgrades = false;
    bool isVedioState = false;
    float _mlebelData = 0;
    float _mPartData = 0;
    std::string _munitStr;
    bool isMAX = false;
    std::string _mScnedLabel;
    std::string _mButtonText;
    std::string _mStrID;
};

// Per vehicle kind: what the next purchase costs, what one vehicle is worth, its pictures.
struct CurrentBallData {
    int _indexID = 0;
    BigInteger CostBase;
    BigInteger WorthBase;
    SpriteRef _mspriteBig;
    SpriteRef _msprite0;
    SpriteRef _msprite1;
    SpriteRef _msprite2;
    SpriteRef _mspriteSmall;
};

// Per machine part, hidden rows included.
struct CurrentPartData {
    int _indexID = 0;
    std::string _StrID;
    BigInteger CostBase;
    SpriteRef _msprite0;
    float _mlebelData = 0;
    float _mPartData = 0;
};
