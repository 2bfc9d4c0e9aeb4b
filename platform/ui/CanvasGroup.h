// Fades and switches off the pointer for a whole subtree of the interface.
#pragma once

#include "core/Component.h"

namespace platform {

class CanvasGroup : public Component {
  public:
    CanvasGroup() { ++live_; }
    ~CanvasGroup() override { --live_; }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    void Deserialize(FieldReader& fields) override;

    // Whether any group exists at all: most screens have none, and the interface asks every
    // frame, for every button and drawn element, whether a group above it says otherwise.
    static bool AnyExist() { return live_ > 0; }
    // The group on `go`, if any exists anywhere (a cheap no when none does).
    static CanvasGroup* On(GameObject* go);

  private:
    static inline int live_ = 0;
};

// Keeps the drawing of the subtree inside this object's rectangle (scroll views).
class RectMask2D : public Component {
  public:
    void Deserialize(FieldReader& /*fields*/) override {}
};

}  // namespace platform
