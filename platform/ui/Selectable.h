// The base of controls the pointer can press: interactable or not (also switched off by an
// enclosing canvas group), and a look per state, tinting a target graphic the way buttons do
// (normal, highlighted, pressed, disabled) and, when asked, shrinking it a little while pressed.
#pragma once

#include "core/Component.h"
#include "core/Math.h"
#include "ui/Interactable.h"
#include "ui/PointerEvents.h"

namespace platform {

class Graphic;

class Selectable : public Component,
                   public Interactable,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler {
  public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void set_interactable(bool v);
    // Also false while an enclosing canvas group is not interactable.
    bool IsInteractable() const override;

    Graphic* targetGraphic = nullptr;
    Color normalColor = Color::White();
    Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1);
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
    // Scale of the target while pressed (1: no change).
    float pressedScale = 0.95f;

    State currentState() const;
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Deserialize(FieldReader& fields) override;

  protected:
    void ApplyState();

  private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    State shown_ = State::Normal;
    bool lastInteractable_ = true;
    Vec3 restScale_{1, 1, 1};
    bool scaled_ = false;
};

}  // namespace platform
