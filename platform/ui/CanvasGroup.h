// Fades and switches off the pointer for a whole subtree of the interface.
#pragma once

#include "core/Component.h"

namespace platform {

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    void Deserialize(FieldReader& fields) override;
};

// Keeps the drawing of the subtree inside this object's rectangle (scroll views).
class RectMask2D : public Component {
  public:
    void Deserialize(FieldReader& /*fields*/) override {}
};

}  // namespace platform
