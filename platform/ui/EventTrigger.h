// Forwards the pointer events of its object to callbacks added in code, by event kind.
#pragma once

#include <functional>
#include <vector>

#include "core/Component.h"
#include "ui/PointerEvents.h"

namespace platform {

// Lets code react to an object's pointer events through callbacks instead of a new component
// class. Each handler override passes its event to Fire with the matching kind, and Fire runs the
// entries of that kind in the order they were added. The kinds have explicit numbers with gaps, so
// they cannot serve as indexes into a dense table.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Scroll = 7,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
};

// Implementing the handler interfaces is enough for EventSystem::FindHandler to stop here: an
// enabled trigger takes presses, clicks and drags that would otherwise go to a parent, even while
// its list is empty.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  public:
    struct Entry {
        EventTriggerType eventID;
        std::function<void(BaseEventData&)> callback;
    };
    std::vector<Entry> triggers;

    void Add(EventTriggerType type, std::function<void(BaseEventData&)> cb) {
        triggers.push_back({type, std::move(cb)});
    }
    // Called from inside a callback, this takes effect from the next event; the current one still
    // runs through its copied list.
    void Clear() { triggers.clear(); }

    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Fire(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }

  private:
    // Entries without a function are skipped, since calling an empty std::function throws.
    void Fire(EventTriggerType type, PointerEventData& e) {
        // Copy: a callback may add or clear entries.
        auto entries = triggers;
        for (auto& t : entries)
            if (t.eventID == type && t.callback) t.callback(e);
    }
};

}  // namespace platform
