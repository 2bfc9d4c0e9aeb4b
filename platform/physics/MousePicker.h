// Taps on things in the world: the pointer going down on a collider tells that object
// OnMouseDown, and the pointer coming up again tells the same object OnMouseUp (wherever the
// pointer is then), whatever the interface above shows. The object is the collider's own and,
// when the collider hangs on a body of another object, that object too.
#pragma once

#include <vector>

#include "core/Engine.h"
#include "core/Object.h"

namespace platform {

class GameObject;

class MousePicker : public EngineSystem {
  public:
    void AfterInput() override;

  private:
    std::vector<Ref<GameObject>> pressed_;
};

}  // namespace platform
