/*
 * Turns pointer events into OnMouseDown and OnMouseUp calls on objects in the world. A press looks
 * through the main camera for the topmost collider under the pointer and remembers its object, and
 * its body's object if that is a different one. A release tells the remembered objects and forgets
 * them, while a new press replaces them.
 */
#include "physics/MousePicker.h"

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "physics/Collider2D.h"
#include "physics/Physics2D.h"
#include "physics/Physics2DRaycaster.h"
#include "physics/Rigidbody2D.h"
#include "render/Camera.h"

namespace platform {

namespace {
template <class F>
void Tell(const std::vector<Ref<GameObject>>& targets, F&& fn) {
    for (auto& t : targets) {
        if (!t) continue;
        // The components are gathered as references first, since a hook may change the object's
        // list or destroy a component that is still to be told.
        std::vector<Ref<Component>> comps;
        for (auto& c : t->components())
            if (c->isActiveAndEnabled()) comps.emplace_back(c.get());
        for (auto& c : comps)
            if (c) fn(c.get());
    }
}
}  // namespace

void MousePicker::AfterInput() {
    for (const auto& e : Input::pointerEvents()) {
        if (e.kind == Input::PointerEvent::Down) {
            pressed_.clear();
            Camera* cam = Camera::main();
            if (!cam) continue;
            Vec3 w = cam->ScreenToWorldPoint({e.position.x, e.position.y, 0});
            auto hits = Physics2D::OverlapPointAll({w.x, w.y});
            Collider2D* top = Physics2DRaycaster::Topmost(hits);
            if (!top) continue;
            pressed_.emplace_back(top->gameObject());
            if (Rigidbody2D* body = top->attachedRigidbody())
                if (body->gameObject() != top->gameObject())
                    pressed_.emplace_back(body->gameObject());
            Tell(pressed_, [](Component* c) { c->OnMouseDown(); });
        } else if (e.kind == Input::PointerEvent::Up) {
            // Emptied before the hooks run, so they find no press pending.
            auto targets = std::move(pressed_);
            pressed_.clear();
            Tell(targets, [](Component* c) { c->OnMouseUp(); });
        }
    }
}

}  // namespace platform
