// The press: two clamping plates that open and close without pause. Vehicles falling between
// them split once they are at or below the clip point (the vehicles do the splitting).
#pragma once

#include "anim/AnimationCurve.h"
#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"

namespace platform {
class SpriteRenderer;
class Transform;
}  // namespace platform

class MotionClip : public platform::Component {
  public:
    float Size = 1;
    float Speed = 2;
    float mMaxWidthClipSize = 4.6f;
    float mMinWidthClipSize = 2.6f;
    float Kvalue = 2.33f;
    platform::AnimationCurve _curves;
    platform::Transform* ClipPlaneTran = nullptr;
    platform::Transform* ClipPlaneTran1 = nullptr;
    float indexFrame = 0;
    bool isClose = false;
    platform::Vec3 tempVec;
    platform::Transform* ClipPoint = nullptr;
    platform::SpriteRenderer* GlowSprite0 = nullptr;
    platform::SpriteRenderer* GlowSprite1 = nullptr;

    void SetingMotionClip();
    void LoopMotionClip();
    void SetColorYellow();
    void SetColorNormal();
    void SetColorAlpha(float _apl);
    void SetTranObj(platform::Transform* tran, bool isRight);
    void OnEditorBtnClick() { SetingMotionClip(); }

    // The sound names for a press speed: "MotionPush0".."3" and "MotionBack0".."3".
    static int SoundBand(float speed);

    void Awake() override;
    void Start() override;
    void Deserialize(platform::FieldReader& fields) override;

  private:
    void SetGlow(const platform::Color& c);
};
