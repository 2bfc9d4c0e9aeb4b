// The base of every engine object (game objects and components) and the weak reference that
// goes null once its object is destroyed, so nothing holds a pointer that can dangle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

namespace detail {
// Shared between an object and every reference to it; cleared when the object dies.
struct LifeToken {
    bool alive = true;
};
}  // namespace detail

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    std::uint64_t GetInstanceID() const { return id_; }

    // True once Destroy has been asked for; the object itself goes at the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }

    const std::shared_ptr<detail::LifeToken>& lifeToken() const { return life_; }

  protected:
    std::string name_;
    bool destroyRequested_ = false;
    friend class World;

  private:
    std::shared_ptr<detail::LifeToken> life_;
    std::uint64_t id_;
};

// A non-owning reference that reads as null after its object was destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* obj) : ptr_(obj), token_(obj ? obj->lifeToken() : nullptr) {}  // NOLINT
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), token_(other.token_) {}  // NOLINT

    T* get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

  private:
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::shared_ptr<detail::LifeToken> token_;
};

}  // namespace platform
