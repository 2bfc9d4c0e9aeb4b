// A button: calls its listeners when clicked while interactable.
#pragma once

#include <functional>
#include <vector>

#include "ui/Selectable.h"

namespace platform {

// Listeners of a control's event, added and removed in code.
template <class... Args>
class UIEvent {
  public:
    void AddListener(std::function<void(Args...)> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(Args... args) {
        auto copy = listeners_;
        for (auto& l : copy)
            if (l) l(args...);
    }
    std::size_t size() const { return listeners_.size(); }

  private:
    std::vector<std::function<void(Args...)>> listeners_;
};

class Button : public Selectable, public IPointerClickHandler {
  public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    // What a click does, for scripted input and tests.
    void Press();
};

}  // namespace platform
