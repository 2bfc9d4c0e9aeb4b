// The queue container of the object pools and the ring buffer it keeps idle objects in.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace CommonWorkFlow {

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

    // Room in the lists for every object the pool holds, so that the line filling up to a new
    // height allocates nothing. Twice over: an object given back and taken again within one
    // frame stands in the in-use list twice until the frame's clean-up.
    void FitLists() {
        const std::size_t objects = _tempOverallEntitys.size() + _currentEntitysInWorld.size();
        _currentEntitysInWorld.reserve(2 * objects);
        _tempRemoveAble.reserve(2 * objects);
    }
};

}  // namespace CommonWorkFlow
