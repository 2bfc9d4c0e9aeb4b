/*
 * Routes pointer clicks through Press() to onClick.
 */
#include "ui/Button.h"

namespace platform {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    // A refused press is dropped, not deferred.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace platform
