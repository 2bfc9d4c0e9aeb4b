/*
 * Turns queued pointer events into calls on the handler components of the objects hit, with data_
 * and pressed_ carrying the state from one event to the next. Press records which objects took the
 * press and the possible drag, Move tracks hover and may turn the press into a drag, and Release
 * sends the closing events and clears the record. All three raycast at the new position and pass
 * hover changes to SetEnter. Wheel movement is handled after the pointer events of the frame.
 */
#include "ui/EventSystem.h"

#include <algorithm>

#include "core/Input.h"
#include "core/Time.h"
#include "ui/Canvas.h"

namespace platform {

namespace {
// Calls fn on every enabled handler component of type H on the object.
template <class H, class F>
void Send(GameObject* go, F&& fn) {
    if (!go) return;
    Ref<GameObject> alive(go);
    // The targets are collected before the first call because a handler may change the object's
    // component list. The test of t and alive before each call then skips whatever a previous
    // handler destroyed.
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (auto& t : targets)
        if (t && alive) fn(dynamic_cast<H*>(t.get()));
}
}  // namespace

EventSystem::EventSystem() {
    current_ = this;
}
EventSystem::~EventSystem() {
    // Leaves current_ alone when a system created later has already taken it over.
    if (current_ == this) current_ = nullptr;
}

// Sorts a copy, so the order of Canvas::all() is untouched; canvases that tie on all keys keep
// that order.
GameObject* EventSystem::RaycastUI(Vec2 screen, Vec2* worldHit) const {
    std::vector<Canvas*> canvases = Canvas::all();
    // Overlay canvases are above the world; then by sorting layer and order, top first.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        if (a->drawnOverWorld() != b->drawnOverWorld()) return a->drawnOverWorld();
        // The layer outranks the order: layer index 2 with order 0 is tested before layer index 1
        // with order 50.
        if (a->sortingLayerIndex() != b->sortingLayerIndex())
            return a->sortingLayerIndex() > b->sortingLayerIndex();
        return a->sortingOrder() > b->sortingOrder();
    });
    for (Canvas* c : canvases)
        if (GameObject* hit = c->Raycast(screen, worldHit)) return hit;
    return nullptr;
}

// The interface has first say; the added raycasters are then asked in the order they were added,
// and the first hit wins.
GameObject* EventSystem::Raycast(Vec2 screen, Vec2* worldHit) const {
    if (GameObject* hit = RaycastUI(screen, worldHit)) return hit;
    for (auto& r : raycasters_)
        if (GameObject* hit = r(screen, worldHit)) return hit;
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
    return RaycastUI({Input::mousePosition().x, Input::mousePosition().y}) != nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = selected_.get();
    if (old == go) return;
    // Stored before the handlers run, so that one which reads the selection sees the new value,
    // and one which selects the same object again returns at once.
    selected_ = go;
    if (old) Send<ISelectHandler>(old, [](ISelectHandler* h) { h->OnDeselect(); });
    if (go) Send<ISelectHandler>(go, [](ISelectHandler* h) { h->OnSelect(); });
}

// Sends exit and enter only to the objects whose hover state changes. Going from A/B/C to A/B/D, C
// gets the exit and D the enter, while A and B hear nothing because the pointer is still inside
// them. A null object exits the whole old chain.
void EventSystem::SetEnter(GameObject* go) {
    GameObject* old = data_.pointerEnter.get();
    if (old == go) return;
    // Exit goes to the old object and its parents that the new one is not under.
    for (GameObject* g = old; g; g = g->parent()) {
        if (go && (g == go || go->IsChildOf(g))) break;
        Send<IPointerExitHandler>(g, [&](IPointerExitHandler* h) { h->OnPointerExit(data_); });
    }
    // Set between the two loops: exit handlers still find the old object in pointerEnter, enter
    // handlers the new one.
    data_.pointerEnter = go;
    for (GameObject* g = go; g; g = g->parent()) {
        if (old && (g == old || old->IsChildOf(g))) break;
        Send<IPointerEnterHandler>(g, [&](IPointerEnterHandler* h) { h->OnPointerEnter(data_); });
    }
}

void EventSystem::Press(Vec2 pos) {
    data_.delta = pos - data_.position;
    data_.position = pos;
    data_.pressPosition = pos;
    data_.used = false;
    data_.dragging = false;
    data_.eligibleForClick = true;
    Vec2 world;
    GameObject* hit = Raycast(pos, &world);
    data_.worldPosition = world;
    SetEnter(hit);
    data_.rawPointerPress = hit;
    // Pressing something that cannot be selected clears the selection.
    if (FindHandler<ISelectHandler>(hit) != selected_.get()) SetSelectedGameObject(nullptr);
    // The nearest object up the chain with a down handler takes the press. Without one the nearest
    // click handler does, so that Release has something to compare its click target with.
    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    if (press)
        Send<IPointerDownHandler>(press, [&](IPointerDownHandler* h) { h->OnPointerDown(data_); });
    else
        press = FindHandler<IPointerClickHandler>(hit);
    float now = static_cast<float>(Time::unscaledTime());
    if (press && press == data_.pointerPress.get() && now - data_.clickTime < 0.3f)
        ++data_.clickCount;
    else
        data_.clickCount = 1;
    data_.clickTime = now;
    data_.pointerPress = press;
    // Looked up separately from the press, so a button inside a scroll view can take the press
    // while the view takes the drag.
    data_.pointerDrag = FindHandler<IDragHandler>(hit);
    if (GameObject* d = data_.pointerDrag.get())
        Send<IInitializePotentialDragHandler>(
            d, [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(data_); });
    pressed_ = true;
}

void EventSystem::Move(Vec2 pos) {
    data_.delta = pos - data_.position;
    data_.position = pos;
    Vec2 world;
    GameObject* hit = Raycast(pos, &world);
    data_.worldPosition = world;
    SetEnter(hit);
    // Hover is followed with nothing pressed; the rest concerns drags only.
    if (!pressed_) return;
    GameObject* drag = data_.pointerDrag.get();
    if (!drag) return;
    // Measured from the press position, not from the last move, so slow movement adds up: with a
    // threshold of 10, a pointer pressed at x = 100 starts the drag at 112 after passing 104 and
    // 108.
    if (!data_.dragging && (pos - data_.pressPosition).Length() >= dragThreshold) {
        data_.dragging = true;
        // Stays false until the next press, so moving back to the start and letting go does not
        // click.
        data_.eligibleForClick = false;
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(data_); });
        // A drag that begins takes the press away from what was pressed.
        if (GameObject* p = data_.pointerPress.get(); p && p != drag) {
            Send<IPointerUpHandler>(p, [&](IPointerUpHandler* h) { h->OnPointerUp(data_); });
            data_.pointerPress.reset();
        }
    }
    // Read again from data_, since a begin handler may have destroyed the object. The move that
    // begins a drag also sends its first OnDrag.
    if (data_.dragging && data_.pointerDrag)
        Send<IDragHandler>(data_.pointerDrag.get(), [&](IDragHandler* h) { h->OnDrag(data_); });
}

void EventSystem::Release(Vec2 pos) {
    data_.delta = pos - data_.position;
    data_.position = pos;
    Vec2 world;
    GameObject* hit = Raycast(pos, &world);
    data_.worldPosition = world;
    GameObject* press = data_.pointerPress.get();
    if (press) Send<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(data_); });
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
    // A click needs the release to find the same object that took the press, with no drag begun in
    // between. Letting go over a child counts when its nearest click handler is that object.
    if (press && data_.eligibleForClick && clickTarget == press)
        Send<IPointerClickHandler>(press,
                                   [&](IPointerClickHandler* h) { h->OnPointerClick(data_); });
    if (data_.dragging && data_.pointerDrag)
        Send<IEndDragHandler>(data_.pointerDrag.get(),
                              [&](IEndDragHandler* h) { h->OnEndDrag(data_); });
    // Cleared only after the up, click and end-drag handlers have run, so that they can still read
    // the press and drag state from data_.
    data_.dragging = false;
    data_.pointerPress.reset();
    data_.pointerDrag.reset();
    pressed_ = false;
    // A finger leaves the screen: whatever it was over is exited.
    SetEnter(nullptr);
}

void EventSystem::AfterInput() {
    for (const auto& e : Input::pointerEvents()) {
        switch (e.kind) {
            case Input::PointerEvent::Down:
                Press(e.position);
                break;
            case Input::PointerEvent::Move:
                Move(e.position);
                break;
            case Input::PointerEvent::Up:
                Release(e.position);
                break;
        }
    }
    if (float d = Input::mouseScrollDelta(); d != 0) {
        GameObject* hit = Raycast({Input::mousePosition().x, Input::mousePosition().y}, nullptr);
        // The wheel goes to the nearest object up the chain that handles it and stops there, so an
        // inner scroll area keeps it from an outer one.
        for (GameObject* g = hit; g; g = g->parent()) {
            bool handled = false;
            Send<IScrollHandler>(g, [&](IScrollHandler* h) {
                h->OnScroll(data_, d);
                handled = true;
            });
            if (handled) break;
        }
    }
}

}  // namespace platform
