// The frame-counted keyed scheduler that drives all timed game logic. A unit becomes due a
// number of logic frames after it was scheduled (60 a second); the game controller runs one
// pass per rendered frame before advancing its frame index. A keyed unit can be found again:
// scheduling a key that is pending re-times that unit and appends it once more (it then
// stands in the list twice until a pass removes its first place); cancelling removes the
// first unit with the key. Repeating behaviour is a unit whose callback schedules its own key.
//
// A component schedules its timers tied to itself: Schedule(this, &MapRoot::LoopX, 1, "LoopX")
// or Schedule(this, [](MapRoot& me) { ... }, 1, ""). Once the component is destroyed its units
// are as good as gone: they are never called, no key lookup finds them, no count sees them,
// and the next pass drops them with what they hold. Each Schedule sets the unit's owner anew,
// so a keyed unit re-timed by another component (or by nobody) follows its latest owner.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/InplaceFunction.h"
#include "core/Object.h"

class GameController;

namespace CommonWorkFlow {

namespace detail {
template <class F>
struct IsStdFunction : std::false_type {};
template <class Sig>
struct IsStdFunction<std::function<Sig>> : std::true_type {};
}  // namespace detail

class LogicScheduler {
  public:
    // Held in place, so that arming a timer allocates nothing.
    using Callback = platform::InplaceFunction<void()>;
    struct ScheduleUnit {
        int endFrameIndex = 0;
        // Beside the end frame, so that a pass looking at a unit reads one cache line.
        bool owned = false;
        Callback callback;
        std::string key;
        // The object the callback calls into, for a unit tied to one.
        platform::Ref<const platform::Object> owner;
        bool OwnerGone() const { return owned && !owner; }
    };

    explicit LogicScheduler(GameController* controller = nullptr);

    // A unit tied to nothing: for callers that are not engine objects (tests, tools).
    void Schedule(Callback callback, float delay, std::string_view key);
    // A unit tied to `owner`, which `fn` is called with: a member function of the owner's class
    // or a callable taking `Owner&`. Nothing happens for a null owner or an absent function.
    template <class Owner, class F>
    void Schedule(Owner* owner, F fn, float delay, std::string_view key) {
        static_assert(std::is_base_of_v<platform::Object, Owner>,
                      "a timer's owner is an engine object");
        static_assert(std::is_invocable_v<F&, Owner&>, "a tied timer is called with its owner");
        if (!owner || IsAbsent(fn)) return;
        Arm([owner, fn = std::move(fn)]() mutable { std::invoke(fn, *owner); }, delay, key, owner);
    }
    void UnSchedule(std::string_view key);
    // One pass at the controller's frame index.
    void OnLoginLoop(int logicFrameIndex);

    // Pending entries in list order (a unit may stand in it twice); units of destroyed owners
    // are not counted.
    std::size_t pendingCount() const;
    std::size_t CountKey(std::string_view key) const;
    // The key standing most often in the list and how often ("" for anonymous units): what a
    // long run looks at when the list keeps growing.
    std::pair<std::string, std::size_t> MostPendingKey() const;
    int currentLoopIndex() const { return currLogicLoopIndex; }

    // For tests and tools that run the scheduler without a game controller: the frame index
    // that Schedule counts from.
    void SetFrameSource(std::function<int()> source) { frameSource_ = std::move(source); }

  private:
    template <class F>
    static bool IsAbsent(const F& fn) {
        if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>)
            return fn == nullptr;
        else if constexpr (detail::IsStdFunction<F>::value)
            return !fn;
        else
            return false;
    }
    void Arm(Callback callback, float delay, std::string_view key, const platform::Object* owner);
    // The first unit under `key` whose owner, if it has one, still exists.
    std::vector<std::shared_ptr<ScheduleUnit>>::iterator FindLive(std::string_view key);
    // Takes out the entry at `at` (its unit's owner is gone) without calling it.
    void DropAt(std::size_t at);
    int CurrentFrame();
    // Units are reused once they have left the list, so that a pass that fires and re-arms
    // loops allocates nothing.
    std::shared_ptr<ScheduleUnit> NewUnit();
    void Retire(std::shared_ptr<ScheduleUnit> unit);
    std::vector<std::shared_ptr<ScheduleUnit>> mScheduleList;
    int currLogicLoopIndex = 0;
    GameController* mapInstance = nullptr;
    std::shared_ptr<ScheduleUnit> tempScheduleUnit;
    std::function<int()> frameSource_;
    std::vector<std::shared_ptr<ScheduleUnit>> spareUnits_;
};

}  // namespace CommonWorkFlow
