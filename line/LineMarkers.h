// Small actors of the factory map: the jam warning lines, the special project that falls with
// a lucky event, the spawn points, and the tracks.
#pragma once

#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "data/EventRecords.h"

namespace platform {
class Animator;
class Rigidbody2D;
class Transform;
}  // namespace platform

class LumTweenSpriteAlpha;

class WarningLines : public platform::Component {
  public:
    platform::Transform* _mWarningLine0 = nullptr;
    platform::Transform* _mWarningLine1 = nullptr;
    LumTweenSpriteAlpha* _mspriteRenderer0 = nullptr;
    LumTweenSpriteAlpha* _mspriteRenderer1 = nullptr;

    platform::Vec3 MWarningPoint0() const { return _mWarningPoint0; }
    void set_MWarningPoint0(platform::Vec3 p) { _mWarningPoint0 = p; }
    platform::Vec3 MWarningPoint1() const { return _mWarningPoint1; }
    void set_MWarningPoint1(platform::Vec3 p) { _mWarningPoint1 = p; }

    void ShowWarningEffect(int index);
    void HideWarningEffect(int index, float duration);

    void Awake() override;

  private:
    platform::Vec3 _mWarningPoint0, _mWarningPoint1;
};

class ProjectSpecific : public platform::Component {
  public:
    platform::Rigidbody2D* _rig = nullptr;
    bool isCountdown = false;
    RandomContentText _randomContent;
    std::vector<std::string> tempRandStrID;

    void movingBall();
    void StopMovingBall();
    RandomContentText RandomEvent();
    RandomContentText GetRandomtex(const std::string& str) const;
    // The event for a draw h (0 to the sum of the weights walked, minus 1).
    std::string EventForDraw(int h);

    void Awake() override;
    void Update() override;
    void OnMouseUp() override;
};

class ProjectOutPosList : public platform::Component {
  public:
    std::vector<platform::Transform*> OutPutPos;
    std::vector<platform::Animator*> outSpriteAnimator;
    void Deserialize(platform::FieldReader& fields) override;
    void Awake() override;

  private:
    std::vector<platform::Ref<platform::Transform>> posRefs_;
    std::vector<platform::Ref<platform::Animator>> animatorRefs_;
};

class TrackController : public platform::Component {};
