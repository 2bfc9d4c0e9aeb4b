// A callable kept in place. std::function puts anything larger than two pointers on the heap,
// and a timer's callback usually holds an object reference (three pointers) and a value or
// two, so every timer armed would allocate. This one keeps callables of up to Capacity bytes
// inside itself and only boxes larger ones. It moves but does not copy (a timer's callback has
// one owner). No library of ours offers this (the standard's comes with C++26).
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

template <class Signature, std::size_t Capacity = 64>
class InplaceFunction;

template <class R, class... Args, std::size_t Capacity>
class InplaceFunction<R(Args...), Capacity> {
  public:
    InplaceFunction() = default;
    InplaceFunction(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)

    template <class F, class D = std::decay_t<F>,
              std::enable_if_t<!std::is_same_v<D, InplaceFunction> &&
                                   std::is_invocable_r_v<R, D&, Args...>,
                               int> = 0>
    InplaceFunction(F&& f) {  // NOLINT(google-explicit-constructor)
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> ||
                      std::is_constructible_v<bool, const D&>) {
            // An empty std::function or a null pointer makes an empty callable.
            if (!static_cast<bool>(f)) return;
        }
        if constexpr (FitsInside<D>()) {
            ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
            ops_ = &kInlineOps<D>;
        } else {
            *reinterpret_cast<D**>(storage_) = new D(std::forward<F>(f));
            ops_ = &kBoxedOps<D>;
        }
    }

    InplaceFunction(InplaceFunction&& other) noexcept { TakeFrom(other); }
    InplaceFunction& operator=(InplaceFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InplaceFunction& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    InplaceFunction(const InplaceFunction&) = delete;
    InplaceFunction& operator=(const InplaceFunction&) = delete;
    ~InplaceFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    bool operator==(std::nullptr_t) const { return ops_ == nullptr; }

    R operator()(Args... args) { return ops_->call(storage_, std::forward<Args>(args)...); }

    void swap(InplaceFunction& other) noexcept {
        InplaceFunction held(std::move(other));
        other = std::move(*this);
        *this = std::move(held);
    }

  private:
    struct Ops {
        R (*call)(void* self, Args&&... args);
        void (*move)(void* to, void* from);  // leaves `from` destroyed
        void (*destroy)(void* self);
    };

    template <class D>
    static constexpr bool FitsInside() {
        return sizeof(D) <= Capacity && alignof(D) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<D>;
    }

    template <class D>
    static constexpr Ops kInlineOps{
        [](void* self, Args&&... args) -> R {
            return std::invoke(*static_cast<D*>(self), std::forward<Args>(args)...);
        },
        [](void* to, void* from) {
            D* f = static_cast<D*>(from);
            ::new (to) D(std::move(*f));
            f->~D();
        },
        [](void* self) { static_cast<D*>(self)->~D(); },
    };

    template <class D>
    static constexpr Ops kBoxedOps{
        [](void* self, Args&&... args) -> R {
            return std::invoke(**static_cast<D**>(self), std::forward<Args>(args)...);
        },
        [](void* to, void* from) { *static_cast<D**>(to) = *static_cast<D**>(from); },
        [](void* self) { delete *static_cast<D**>(self); },
    };

    void Reset() {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }
    void TakeFrom(InplaceFunction& other) noexcept {
        if (!other.ops_) return;
        other.ops_->move(storage_, other.storage_);
        ops_ = other.ops_;
        other.ops_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char storage_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace platform
