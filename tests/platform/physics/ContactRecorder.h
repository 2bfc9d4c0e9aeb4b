// A component that writes down the contact hooks it hears, with the physics step they came in,
// and can act inside them.
#pragma once

#include <box2d/b2_world.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/GameObject.h"
#include "physics/Collider2D.h"
#include "physics/Collision2D.h"
#include "physics/PhysicsWorld.h"

namespace platform::testing {

// One hook call, stored as a copy so that it can be examined after the hook has returned.
struct Heard {
    std::string what;   // "Enter", "Stay", "Exit", "TriggerEnter", ...
    std::string other;  // the other collider's object
    // -1 when no physics world was current.
    std::int64_t step;
    // Left at its default for trigger hooks, which are given only a collider.
    Collision2D collision;
    // True if the hook came while Box2D was inside its step, when bodies cannot be made or
    // destroyed.
    bool worldLocked;
};

class ContactRecorder : public Component {
  public:
    std::vector<Heard> heard;
    std::function<void(Collision2D&)> onEnter;
    std::function<void(Collider2D*)> onTriggerEnter;

    // The call is noted before the callback runs, so it is on record even if the callback destroys
    // this object.
    void OnCollisionEnter2D(Collision2D& c) override {
        Note("Enter", c.collider, &c);
        if (onEnter) onEnter(c);
    }
    void OnCollisionStay2D(Collision2D& c) override { Note("Stay", c.collider, &c); }
    void OnCollisionExit2D(Collision2D& c) override { Note("Exit", c.collider, &c); }
    void OnTriggerEnter2D(Collider2D* other) override {
        Note("TriggerEnter", other, nullptr);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay2D(Collider2D* other) override { Note("TriggerStay", other, nullptr); }
    void OnTriggerExit2D(Collider2D* other) override { Note("TriggerExit", other, nullptr); }

    // The kinds heard, in order, with repeats of Stay folded: "Enter Stay Exit".
    std::string Summary() const {
        std::string out;
        std::string last;
        for (const Heard& h : heard) {
            // Only a Stay straight after the same kind is dropped. "Enter Stay Stay Exit" gives
            // "Enter Stay Exit", while two Enters in a row both remain. "TriggerStay" contains
            // "Stay" and folds too.
            if (h.what == last && h.what.find("Stay") != std::string::npos) continue;
            if (!out.empty()) out += ' ';
            out += h.what;
            last = h.what;
        }
        return out;
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const Heard& h : heard)
            n += h.what == what;
        return n;
    }
    // The pointer leads into the vector, so a later hook that makes it grow leaves the pointer
    // dangling. Fetch it again after stepping.
    const Heard* First(const std::string& what) const {
        for (const Heard& h : heard)
            if (h.what == what) return &h;
        return nullptr;
    }

  private:
    void Note(const char* what, Collider2D* other, Collision2D* c) {
        PhysicsWorld* w = PhysicsWorld::current();
        // The name is copied, so the entry can still be read once the other object is destroyed.
        heard.push_back({what, other && other->gameObject() ? other->gameObject()->name() : "?",
                         w ? w->stepCount() : -1, c ? *c : Collision2D{},
                         w && w->box2d().IsLocked()});
    }
};

}  // namespace platform::testing
