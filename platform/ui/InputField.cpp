/*
 * Edits a line of UTF-8 text while focused and shows it through a Text component. Focus is tied to
 * the EventSystem's selection: activating the field selects its object, and losing the selection
 * ends the edit through OnDeselect. Update applies the frame's typing to text_, and Refresh
 * carries the result to the text and the placeholder.
 */
#include "ui/InputField.h"

#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Time.h"
#include "resources/FieldReader.h"
#include "ui/EventSystem.h"
#include "ui/Text.h"

namespace platform {

namespace {
// Counts the bytes that start a character, leaving out UTF-8 continuation bytes (binary 10xxxxxx).
std::size_t CharacterCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}
// Removes bytes from the end up to and including a lead byte, so a two-byte character goes as a
// whole.
void PopCharacter(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}
}  // namespace

void InputField::set_text(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    focused_ = true;
    blink_ = 0;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    Refresh();
}

// Clearing focused_ before onEndEdit is invoked makes a nested call return at once, so an edit
// ends with one event.
void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    std::string typed = Input::inputString();
    bool changed = false;
    for (std::size_t i = 0; i < typed.size();) {
        unsigned char c = static_cast<unsigned char>(typed[i]);
        // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is 14, so three.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        std::string ch = typed.substr(i, len);
        i += len;
        if (ch == "\n" || ch == "\r") continue;
        // Once the limit is reached, the rest of the frame's typing is dropped.
        if (characterLimit > 0 && CharacterCount(text_) >= static_cast<std::size_t>(characterLimit))
            break;
        text_ += ch;
        changed = true;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        PopCharacter(text_);
        changed = true;
    }
    if (changed) onValueChanged.Invoke(text_);
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
        return;
    }
    blink_ += Time::unscaledDeltaTime();
    Refresh();
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) {
        // A caret that blinks twice a second while editing.
        bool caret = focused_ && static_cast<int>(blink_ * 2) % 2 == 0;
        // The caret is added to the shown text only and never enters text_. With blink_ at 0.3 the
        // product truncates to 0 and it shows; at 0.7 it truncates to 1 and it is hidden.
        t->set_text(text_ + (caret ? "|" : ""));
    }
    if (Graphic* p = placeholder.get()) p->gameObject()->SetActive(text_.empty() && !focused_);
}

void InputField::Deserialize(FieldReader& f) {
    Selectable::Deserialize(f);
    f.ReadRef("textComponent", textComponent);
    f.ReadRef("placeholder", placeholder);
    f.Read("characterLimit", characterLimit);
    // Read straight into text_, so loading does not raise onValueChanged.
    f.Read("text", text_);
}

}  // namespace platform
