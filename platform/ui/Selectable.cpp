/*
 * Turns pointer events and the interactable flags into one of four states and shows it as a tint
 * and a scale. Each event handler records its flag and then calls ApplyState, which works the
 * state out afresh, so the order of events does not matter to the look. Update compares the
 * remembered interactability with the present one to catch changes made from outside.
 */
#include "ui/Selectable.h"

#include "core/GameObject.h"
#include "core/Transform.h"
#include "resources/FieldReader.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Graphic.h"

namespace platform {

void Selectable::set_interactable(bool v) {
    interactable_ = v;
    ApplyState();
}

// One enabled group that is not interactable, on this object or any ancestor, is enough to switch
// the control off. The walk is skipped when no group exists.
bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    if (!CanvasGroup::AnyExist()) return true;
    for (GameObject* g = gameObject(); g; g = g->parent())
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled() && !cg->interactable)
            return false;
    return true;
}

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    // A held pointer that slides off shows Normal, and Pressed again when it returns.
    if (pointerDown_ && pointerInside_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState() {
    State s = currentState();
    shown_ = s;
    lastInteractable_ = IsInteractable();
    if (targetGraphic) {
        switch (s) {
            case State::Normal:
                targetGraphic->stateTint = normalColor;
                break;
            case State::Highlighted:
                targetGraphic->stateTint = highlightedColor;
                break;
            case State::Pressed:
                targetGraphic->stateTint = pressedColor;
                break;
            case State::Disabled:
                targetGraphic->stateTint = disabledColor;
                break;
        }
    }
    Transform* t = targetGraphic ? targetGraphic->transform() : transform();
    if (pressedScale != 1.0f) {
        if (s == State::Pressed && !scaled_) {
            // scaled_ lets the resting scale be taken only once per press. Without it a second
            // call would shrink again, 0.95 to 0.9025, and lose the true size.
            restScale_ = t->localScale();
            t->set_localScale(restScale_ * pressedScale);
            scaled_ = true;
        } else if (s != State::Pressed && scaled_) {
            t->set_localScale(restScale_);
            scaled_ = false;
        }
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable())
        if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    // Recorded even while disabled, so a control enabled under a held pointer shows as pressed.
    pointerDown_ = true;
    pointerInside_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyState();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyState();
}

void Selectable::OnDisable() {
    // Forgets the press first, so that ApplyState gives the target its resting scale back.
    pointerDown_ = pointerInside_ = false;
    ApplyState();
}

void Selectable::Update() {
    // A canvas group above may switch the control off without telling it.
    if (IsInteractable() != lastInteractable_) ApplyState();
}

void Selectable::Deserialize(FieldReader& f) {
    f.Read("interactable", interactable_);
    f.Read("normalColor", normalColor);
    f.Read("highlightedColor", highlightedColor);
    f.Read("pressedColor", pressedColor);
    f.Read("disabledColor", disabledColor);
    f.Read("pressedScale", pressedScale);
}

}  // namespace platform
