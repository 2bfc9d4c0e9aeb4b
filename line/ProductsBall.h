// A vehicle on the line, or one of its pieces: a physics body with a sprite. A whole vehicle
// falls from its spawn point; at the press it splits into three large pieces; a large piece
// that a crusher tooth touched splits into three small pieces at the crusher's division
// height; a small piece that drops out at the bottom pays the vehicle's worth times the buff
// multiplier. Objects come from and go back to the pools.
#pragma once

#include "core/Component.h"
#include "core/Math.h"
#include "data/BallRecords.h"

namespace platform {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace platform

class MapRoot;

enum class ProductsBallType { Bingger = 0, Normal = 1, Smaller = 2 };

class ProductsBall : public platform::Component {
  public:
    // While the rare-metals buff runs, this share of the vehicles is rare metal, and each of
    // its pieces pays this many times the usual.
    static constexpr float kRareMetalsShare = 0.4f;
    static constexpr int kRareMetalsFactor = 3;

    ProductsBallType _productsBallType = ProductsBallType::Bingger;
    float radio = 0.28f;
    bool isHasTrigger = false;
    platform::Vec3 TempVec;
    MapRoot* _mapRoot = nullptr;
    platform::Transform* Effects = nullptr;
    bool isRareMetals = false;
    int _mIndexID = 0;
    bool isBoom = false;
    float boomRadio = 2;
    platform::Color normalColor;
    bool AddFoce = false;
    float baseForce = 80;
    float increaseForce = 11;
    platform::Vec2 endCoinPos{-218.61f, 700};

    bool IsRecycled() const { return _isRecycled; }
    platform::Rigidbody2D* Rig() const { return _rig; }
    platform::SpriteRenderer* msprite() const { return _msprite; }
    const CurrentBallData& MCurrentBallData() const { return _mCurrentBallData; }

    void initRig(platform::Vec3 pos);
    void ReinitRig();
    void SetDataAndSpriteSm(const CurrentBallData& _data, bool isMetals);
    void SetDataAndSprite(const CurrentBallData& _data, int detalIndex);
    void SetGravityScale();
    void PlaySpriteAnimation();
    void RemoveSpriteAnimation();
    void isBallFallOut();

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnMouseUp() override;
    void Deserialize(platform::FieldReader& fields) override;

  protected:
    void OnDivision();
    void BombBoom();
    void OnSmallBallCollect();
    bool IslegalCollider(const std::vector<platform::Collider2D*>& colliders) const;
    void ActualizeRandomSPBuff();
    void PlayBoomAnimation(class DivisionEffect* moneyImage);
    void GiveBack();
    void ShowRareMetal(bool on);

    bool _isRecycled = false;
    platform::Rigidbody2D* _rig = nullptr;
    platform::Collider2D* _collider2D = nullptr;
    platform::SpriteRenderer* _msprite = nullptr;
    CurrentBallData _mCurrentBallData;
};

// The large piece, which the crusher's teeth mark.
class NorProductsBall : public ProductsBall {
  public:
    void SetisHasTrigger(bool ishas) { isHasTrigger = ishas; }
};
