// A scroll view: its content moves inside its viewport when dragged (or with the mouse wheel),
// keeps moving after a flick and slows down, and springs back when pulled past its ends.
// normalizedPosition runs from 0 (bottom, left) to 1 (top, right).
#pragma once

#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"
#include "ui/Button.h"
#include "ui/PointerEvents.h"

namespace platform {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    // Unrestricted has no ends, Elastic may be pulled past them and springs back, and Clamped
    // stops at them.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rectangle when not set
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Smoothing time of the spring back, in seconds; a larger value returns more slowly.
    float elasticity = 0.1f;
    // When off, the content stops where a drag leaves it, apart from the elastic return.
    bool inertia = true;
    // Share of the speed left after one second of gliding: 1 never slows, 0 stops at once.
    float decelerationRate = 0.135f;
    // Units moved per unit of wheel delta, so a delta of 2 moves the content by 60.
    float scrollSensitivity = 30;

    // Raised from LateUpdate, at most once per call, with the normalized position; setters and
    // handlers do not raise it themselves.
    UIEvent<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    // Takes effect in the next LateUpdate that is not part of a drag.
    void set_velocity(Vec2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }
    Vec2 normalizedPosition() const;
    void set_normalizedPosition(Vec2 p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void set_verticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void set_horizontalNormalizedPosition(float v);
    void StopMovement() { velocity_ = {}; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e, float delta) override;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void Deserialize(FieldReader& fields) override;

  private:
    // An upright box in the viewport's local units. The exact comparison lets LateUpdate notice
    // even a small change.
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform* View() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 p);
    Vec2 LocalPointInView(Vec2 screen) const;
    static float RubberDelta(float overStretching, float viewSize);

    // In units per second; measured during a drag and spent after it.
    Vec2 velocity_;
    bool dragging_ = false;
    // Set by the wheel and cleared at the end of LateUpdate, so it lasts for one update.
    bool scrolling_ = false;
    // Both starting values stay fixed through a drag: each event is worked out from them, so
    // errors do not add up.
    Vec2 pointerStartLocal_;
    Vec2 contentStartPosition_;
    Vec2 prevPosition_;
    Bounds prevViewBounds_, prevContentBounds_;
    bool havePrev_ = false;
};

}  // namespace platform
