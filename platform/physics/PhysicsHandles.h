// Ids for the physics components, kept in Box2D's user data instead of pointers: an id names a
// slot and the slot's generation, so an id of a component that is gone finds nothing.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

class Collider2D;
class Rigidbody2D;

// A handle holds the slot index plus one in its low 32 bits and the generation in its high 32
// bits, so 0 is never a valid handle. The first slot starts as 0x100000001; once freed and reused
// it gives 0x200000001, and the old handle finds nothing.
class PhysicsHandles {
  public:
    std::uint64_t Add(Collider2D* c) { return Add(c, nullptr); }
    std::uint64_t Add(Rigidbody2D* rb) { return Add(nullptr, rb); }
    void Remove(std::uint64_t handle) {
        Slot* s = Find(handle);
        if (!s) return;
        *s = Slot{};
        // The reset above also cleared the generation, so it is taken from the handle, which Find
        // has just matched to the slot.
        s->generation = Generation(handle) + 1;
        s->nextFree = freeHead_;
        freeHead_ = Index(handle);
    }
    // The handle of a Rigidbody2D gives null here, as its slot has no collider.
    Collider2D* collider(std::uint64_t handle) const {
        const Slot* s = Find(handle);
        return s ? s->collider : nullptr;
    }
    Rigidbody2D* rigidbody(std::uint64_t handle) const {
        const Slot* s = Find(handle);
        return s ? s->rigidbody : nullptr;
    }
    // `fn` must not add handles: a growing slots_ would invalidate the loop.
    template <class F>
    void ForEach(F&& fn) const {
        for (const Slot& s : slots_)
            if (s.collider || s.rigidbody) fn(s.collider, s.rigidbody);
    }

  private:
    struct Slot {
        Collider2D* collider = nullptr;
        Rigidbody2D* rigidbody = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t nextFree = kNone;
    };
    static constexpr std::uint32_t kNone = 0xffffffffu;
    static std::uint32_t Index(std::uint64_t h) {
        // An index part of 0 wraps to 0xffffffff, which the range check in Find rejects.
        return static_cast<std::uint32_t>(h & 0xffffffffu) - 1;
    }
    static std::uint32_t Generation(std::uint64_t h) { return static_cast<std::uint32_t>(h >> 32); }

    std::uint64_t Add(Collider2D* c, Rigidbody2D* rb) {
        std::uint32_t index;
        // The slot freed last is reused first, with its raised generation.
        if (freeHead_ != kNone) {
            index = freeHead_;
            freeHead_ = slots_[index].nextFree;
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& s = slots_[index];
        s.collider = c;
        s.rigidbody = rb;
        s.nextFree = kNone;
        return (static_cast<std::uint64_t>(s.generation) << 32) | (index + 1u);
    }
    const Slot* Find(std::uint64_t h) const {
        if (h == 0) return nullptr;
        std::uint32_t i = Index(h);
        if (i >= slots_.size() || slots_[i].generation != Generation(h)) return nullptr;
        const Slot& s = slots_[i];
        // A free slot has both pointers null and is never returned, even if the generation
        // matches.
        return (s.collider || s.rigidbody) ? &s : nullptr;
    }
    Slot* Find(std::uint64_t h) { return const_cast<Slot*>(std::as_const(*this).Find(h)); }

    std::vector<Slot> slots_;
    std::uint32_t freeHead_ = kNone;
};

}  // namespace platform
