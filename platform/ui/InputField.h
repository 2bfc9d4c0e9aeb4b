// A one-line text entry: pressed, it takes the keyboard; typed text appears in its text child,
// the placeholder shows while it is empty, Backspace deletes, Return ends the edit.
#pragma once

#include <string>

#include "core/Object.h"
#include "ui/Button.h"

namespace platform {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
  public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // 0: no limit (counted in characters, not bytes)
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void set_text(std::string t);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect() override;
    void Update() override;
    void Deserialize(FieldReader& fields) override;

  private:
    void Refresh();
    std::string text_;
    bool focused_ = false;
    float blink_ = 0;
};

}  // namespace platform
