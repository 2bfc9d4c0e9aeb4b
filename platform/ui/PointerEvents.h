// Pointer events as interface elements receive them. A component that implements one of these
// handlers gets the event when the pointer acts on its object or on a child without a handler
// of its own (the event goes up the parents to the first object that handles it).
#pragma once

#include "core/Math.h"
#include "core/Object.h"

namespace platform {

class Camera;
class GameObject;

struct PointerEventData {
    Vec2 position;                 // screen pixels, y up
    Vec2 delta;                    // since the last event
    Vec2 pressPosition;            // where the press began
    Vec2 worldPosition;            // the hit in the world units of what was hit
    Ref<GameObject> pointerEnter;  // the object under the pointer
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;   // the object being dragged
    Ref<GameObject> rawPointerPress;
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;
    int clickCount = 0;
    float clickTime = 0;
    void Use() { used = true; }
};

// The base that lets one callback type take any of these events (pointer-event triggers).
using BaseEventData = PointerEventData;

// A component that decides, point by point, whether the graphics of its object (and of the
// objects under it) may be hit; a false answer lets the pointer through to what lies beneath.
struct ICanvasRaycastFilter {
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) = 0;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
// Objects that can hold the selection (controls).
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e, float delta) = 0;
};

}  // namespace platform
