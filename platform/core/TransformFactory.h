// Lets the interface layer supply the rectangle transform that objects with `rect` get, without
// the core knowing the interface code.
#pragma once

#include <functional>
#include <memory>

namespace platform {

class Transform;

class TransformFactory {
  public:
    static void SetRectFactory(std::function<std::unique_ptr<Transform>()> make);
    static std::unique_ptr<Transform> MakeRect();
};

}  // namespace platform
