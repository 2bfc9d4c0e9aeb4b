// The string-keyed event monitor through which the factory logic and the screens talk. A send
// invokes, at once and in registration order, the listeners registered under the name when the
// send began; a name nobody listens to swallows the event.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/CEventObj.h"

namespace CommonWorkFlow {

// A listener: (event name, payload or nothing). Two listeners are the same when they were made
// for the same owner and the same method, which ListenerDel records as an identity.
template <class T>
class ListenerDel {
  public:
    using Fn = std::function<void(const std::string& keyName, T* payload)>;
    ListenerDel() = default;
    // `owner` and `method` identify the listener; the same pair always compares equal.
    ListenerDel(const void* owner, const char* method, Fn fn)
        : owner_(owner), method_(method), fn_(std::move(fn)) {}
    explicit ListenerDel(Fn fn) : owner_(nullptr), method_(nullptr), fn_(std::move(fn)) {}

    void operator()(const std::string& key, T* payload) const {
        if (fn_) fn_(key, payload);
    }
    bool operator==(const ListenerDel& o) const {
        if (owner_ || method_) return owner_ == o.owner_ && method_ == o.method_;
        return false;  // anonymous listeners never compare equal
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }

  private:
    const void* owner_ = nullptr;
    const char* method_ = nullptr;
    Fn fn_;
};

template <class T>
class IEventMonitor {
  public:
    virtual ~IEventMonitor() = default;
    virtual bool HasDBEventListent(const std::string& keyName) = 0;
    virtual void DispatchDBEvent(const std::string& keyName, T* cEventObj) = 0;
    virtual void InvokeDBEvent(const std::string& keyName, T* cEventObj) = 0;
    virtual void AddDBEventListener(const std::string& keyName, ListenerDel<T> listener) = 0;
    virtual void RemoveDBEventListener(const std::string& keyName,
                                       const ListenerDel<T>& listener) = 0;
};

template <class T>
class CEventMonitor {
  public:
    using Listeners = std::vector<ListenerDel<T>>;

    static void AddKeyEventListener(const std::string& type, ListenerDel<T> listener) {
        auto list = std::make_shared<Listeners>();
        list->push_back(std::move(listener));
        listeners()[type] = std::move(list);
    }
    static void AddEventListener(const std::string& type, ListenerDel<T> listener) {
        auto& slot = listeners()[type];
        // A dispatch in progress keeps the list it started with: change a copy.
        auto list = slot ? std::make_shared<Listeners>(*slot) : std::make_shared<Listeners>();
        for (auto& l : *list)
            if (l == listener) return;
        list->push_back(std::move(listener));
        slot = std::move(list);
    }
    static void RemoveEventListener(const std::string& type, const ListenerDel<T>& listener) {
        auto it = listeners().find(type);
        if (it == listeners().end() || !it->second) return;
        auto list = std::make_shared<Listeners>(*it->second);
        auto pos = std::find(list->begin(), list->end(), listener);
        if (pos == list->end()) return;
        list->erase(pos);
        if (list->empty())
            listeners().erase(it);
        else
            it->second = std::move(list);
    }
    static void RemoveKeyEventListener(const std::string& type) { listeners().erase(type); }
    static bool HasEventListener(const std::string& type) {
        return listeners().find(type) != listeners().end();
    }
    static void DisPatchEvent(const std::string& keyName, T* cEventObj) {
        auto it = listeners().find(keyName);
        if (it == listeners().end() || !it->second) return;
        // The listeners registered when the send began, even if one of them changes them.
        std::shared_ptr<Listeners> snapshot = it->second;
        for (auto& l : *snapshot)
            l(keyName, cEventObj);
    }
    static void InvokeEvent(const std::string& keyName, T* cEventObj) {
        DisPatchEvent(keyName, cEventObj);
    }
    // Forgets every listener (tests rebuild the game).
    static void Clear() { listeners().clear(); }

  protected:
    static std::map<std::string, std::shared_ptr<Listeners>>& listeners() {
        static std::map<std::string, std::shared_ptr<Listeners>> l;
        return l;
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
    void AddDBEventListener(const std::string& keyName, ListenerDel<CEventObj> l) override {
        AddEventListener(keyName, std::move(l));
    }
    void RemoveDBEventListener(const std::string& keyName,
                               const ListenerDel<CEventObj>& l) override {
        RemoveEventListener(keyName, l);
    }
    void AddDBKeyEventListener(const std::string& keyName, ListenerDel<CEventObj> l) {
        AddKeyEventListener(keyName, std::move(l));
    }
    void RemoveDBKeyEventListener(const std::string& keyName) { RemoveKeyEventListener(keyName); }
};

// A first-in first-out queue on a ring buffer that only grows: cycling objects through it
// allocates nothing once it is big enough.
template <class T>
class RingQueue {
  public:
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    T& front() { return items_[head_]; }
    void push_back(T v) {
        if (count_ == items_.size()) Grow();
        items_[(head_ + count_) % items_.size()] = std::move(v);
        ++count_;
    }
    void pop_front() {
        head_ = (head_ + 1) % items_.size();
        --count_;
    }
    void clear() { head_ = count_ = 0; }

  private:
    void Grow() {
        std::vector<T> bigger(std::max<std::size_t>(16, items_.size() * 2));
        for (std::size_t i = 0; i < count_; ++i)
            bigger[i] = std::move(items_[(head_ + i) % items_.size()]);
        items_.swap(bigger);
        head_ = 0;
    }
    std::vector<T> items_;
    std::size_t head_ = 0, count_ = 0;
};

// The queue container of the object pools: idle objects first in first out, the objects in
// use, and a scratch list for removals.
template <class T>
class DispatchQueue {
  public:
    RingQueue<T> _tempOverallEntitys;
    std::vector<T> _currentEntitysInWorld;
    std::vector<T> _tempRemoveAble;

    void InitDispatchQueue() {
        _tempOverallEntitys.clear();
        _currentEntitysInWorld.clear();
        _tempRemoveAble.clear();
    }
};

}  // namespace CommonWorkFlow
