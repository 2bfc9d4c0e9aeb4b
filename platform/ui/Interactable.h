// Controls that can be switched off for the pointer (buttons, toggles) say so through this.
#pragma once

namespace platform {

class Interactable {
  public:
    virtual ~Interactable() = default;
    virtual bool IsInteractable() const = 0;
};

}  // namespace platform
