// The string-keyed event monitor through which the factory logic and the screens talk. A send
// invokes, at once and in registration order, the listeners registered under the name when the
// send began; a name nobody listens to swallows the event.
//
// A listener is named by its handle: copies of one ListenerDel share it, and the monitor finds,
// compares and removes listeners by it. A component registers its listeners tied to itself,
//     AddEventListener("UpGentext", ListenerDel<CEventObj>(this, &UIMainFactory::OnUpGentext));
// and once it is destroyed they are never called again; the monitor drops them as it meets them
// (a send, a look-up, a change of that name) and sweeps every name at each registration.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Object.h"
#include "framework/CEventObj.h"

namespace CommonWorkFlow {

// Names one listener; a handle is never given out twice in a run. The empty handle names none.
struct ListenerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const ListenerHandle&) const = default;
};

// A listener: (event name, payload or nothing).
template <class T>
class ListenerDel {
  public:
    using Fn = std::function<void(const std::string& keyName, T* payload)>;
    ListenerDel() = default;
    // A listener tied to nothing (tests and tools that outlive the game).
    explicit ListenerDel(Fn fn) : handle_(NextHandle()), fn_(std::move(fn)) {}
    // A listener tied to `owner` and called with it: `fn` is a member function of the owner's
    // class or a callable taking (Owner&, name, payload), (Owner&, payload) or (Owner&).
    template <class Owner, class F>
    ListenerDel(Owner* owner, F fn) : handle_(NextHandle()), owner_(owner), owned_(true) {
        static_assert(std::is_base_of_v<platform::Object, Owner>,
                      "a listener's owner is an engine object");
        fn_ = [owner, fn = std::move(fn)](const std::string& key, T* payload) {
            if constexpr (std::is_invocable_v<const F&, Owner&, const std::string&, T*>)
                std::invoke(fn, *owner, key, payload);
            else if constexpr (std::is_invocable_v<const F&, Owner&, T*>)
                std::invoke(fn, *owner, payload);
            else
                std::invoke(fn, *owner);
        };
    }

    // Never calls into an owner that is gone.
    void operator()(const std::string& key, T* payload) const {
        if (fn_ && !OwnerGone()) fn_(key, payload);
    }
    ListenerHandle handle() const { return handle_; }
    bool OwnerGone() const { return owned_ && !owner_; }
    bool operator==(const ListenerDel& o) const { return handle_ && handle_ == o.handle_; }
    explicit operator bool() const { return static_cast<bool>(fn_); }

  private:
    static ListenerHandle NextHandle() {
        static std::uint64_t last = 0;
        return ListenerHandle{++last};
    }
    ListenerHandle handle_;
    platform::Ref<const platform::Object> owner_;
    bool owned_ = false;
    Fn fn_;
};

template <class T>
class IEventMonitor {
  public:
    virtual ~IEventMonitor() = default;
    virtual bool HasDBEventListent(const std::string& keyName) = 0;
    virtual void DispatchDBEvent(const std::string& keyName, T* cEventObj) = 0;
    virtual void InvokeDBEvent(const std::string& keyName, T* cEventObj) = 0;
    virtual ListenerHandle AddDBEventListener(const std::string& keyName,
                                              ListenerDel<T> listener) = 0;
    virtual void RemoveDBEventListener(const std::string& keyName, ListenerHandle listener) = 0;
};

template <class T>
class CEventMonitor {
  public:
    using Listeners = std::vector<ListenerDel<T>>;

    // The name's listener becomes exactly `listener`.
    static ListenerHandle AddKeyEventListener(const std::string& type, ListenerDel<T> listener) {
        SweepGoneOwners();
        ListenerHandle h = listener.handle();
        auto list = std::make_shared<Listeners>();
        list->push_back(std::move(listener));
        listeners()[type] = std::move(list);
        return h;
    }
    // Appended after the name's listeners, unless it is among them already.
    static ListenerHandle AddEventListener(const std::string& type, ListenerDel<T> listener) {
        SweepGoneOwners();
        ListenerHandle h = listener.handle();
        auto& slot = listeners()[type];
        // A dispatch in progress keeps the list it started with: change a copy.
        auto list = slot ? std::make_shared<Listeners>(*slot) : std::make_shared<Listeners>();
        for (auto& l : *list)
            if (l == listener) return h;
        list->push_back(std::move(listener));
        slot = std::move(list);
        return h;
    }
    static void RemoveEventListener(const std::string& type, ListenerHandle listener) {
        auto it = listeners().find(type);
        if (it == listeners().end() || !it->second) return;
        auto list = std::make_shared<Listeners>();
        for (const auto& l : *it->second)
            if (!l.OwnerGone() && l.handle() != listener) list->push_back(l);
        if (list->empty())
            listeners().erase(it);
        else
            it->second = std::move(list);
    }
    static void RemoveEventListener(const std::string& type, const ListenerDel<T>& listener) {
        if (listener.handle()) RemoveEventListener(type, listener.handle());
    }
    static void RemoveKeyEventListener(const std::string& type) { listeners().erase(type); }
    static bool HasEventListener(const std::string& type) {
        auto it = listeners().find(type);
        if (it == listeners().end()) return false;
        return !Prune(it);
    }
    static void DisPatchEvent(const std::string& keyName, T* cEventObj) {
        auto it = listeners().find(keyName);
        if (it == listeners().end() || !it->second) return;
        // The listeners registered when the send began, even if one of them changes them; one
        // whose owner an earlier one destroyed is skipped by the listener itself.
        std::shared_ptr<Listeners> snapshot = it->second;
        bool gone = false;
        for (auto& l : *snapshot) {
            l(keyName, cEventObj);
            gone = gone || l.OwnerGone();
        }
        if (!gone) return;
        it = listeners().find(keyName);
        if (it != listeners().end()) Prune(it);
    }
    static void InvokeEvent(const std::string& keyName, T* cEventObj) {
        DisPatchEvent(keyName, cEventObj);
    }
    // Forgets every listener (tests rebuild the game).
    static void Clear() { listeners().clear(); }

  protected:
    using Map = std::map<std::string, std::shared_ptr<Listeners>>;
    static Map& listeners() {
        static Map l;
        return l;
    }
    // Drops the name's listeners whose owners are gone, and the name with its last listener;
    // true when the name went.
    static bool Prune(typename Map::iterator it) {
        const Listeners* now = it->second.get();
        if (now && std::none_of(now->begin(), now->end(),
                                [](const ListenerDel<T>& l) { return l.OwnerGone(); }))
            return false;
        auto list = std::make_shared<Listeners>();
        if (now)
            for (const auto& l : *now)
                if (!l.OwnerGone()) list->push_back(l);
        if (list->empty()) {
            listeners().erase(it);
            return true;
        }
        it->second = std::move(list);
        return false;
    }
    static void SweepGoneOwners() {
        for (auto it = listeners().begin(); it != listeners().end();) {
            auto next = std::next(it);
            Prune(it);
            it = next;
        }
    }
};

class CommonFlowEventMonitor : public CEventMonitor<CEventObj>, public IEventMonitor<CEventObj> {
  public:
    // The shared instance; the constructor makes itself it.
    static inline CommonFlowEventMonitor* _ins = nullptr;
    CEventObj _mCEventObj;  // a spare payload, partIndex -1

    CommonFlowEventMonitor() { _ins = this; }
    ~CommonFlowEventMonitor() override {
        if (_ins == this) _ins = nullptr;
    }

    bool HasDBEventListent(const std::string& keyName) override {
        return HasEventListener(keyName);
    }
    void DispatchDBEvent(const std::string& keyName, CEventObj* cEventObj) override {
        DisPatchEvent(keyName, cEventObj);
    }
    void InvokeDBEvent(const std::string& keyName, CEventObj* cEventObj) override {
        InvokeEvent(keyName, cEventObj);
    }
    ListenerHandle AddDBEventListener(const std::string& keyName,
                                      ListenerDel<CEventObj> l) override {
        return AddEventListener(keyName, std::move(l));
    }
    void RemoveDBEventListener(const std::string& keyName, ListenerHandle l) override {
        RemoveEventListener(keyName, l);
    }
    ListenerHandle AddDBKeyEventListener(const std::string& keyName, ListenerDel<CEventObj> l) {
        return AddKeyEventListener(keyName, std::move(l));
    }
    void RemoveDBKeyEventListener(const std::string& keyName) { RemoveKeyEventListener(keyName); }
};

}  // namespace CommonWorkFlow
