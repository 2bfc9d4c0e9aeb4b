// The frame-counted keyed scheduler that drives all timed game logic. A unit becomes due a
// number of logic frames after it was scheduled (60 a second); the game controller runs one
// pass per rendered frame before advancing its frame index. A keyed unit can be found again:
// scheduling a key that is pending re-times that unit and appends it once more (it then
// stands in the list twice until a pass removes its first place); cancelling removes the
// first unit with the key. Repeating behaviour is a unit whose callback schedules its own key.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/InplaceFunction.h"

class GameController;

namespace CommonWorkFlow {

class LogicScheduler {
  public:
    // Held in place, so that arming a timer allocates nothing.
    using Callback = platform::InplaceFunction<void()>;
    struct ScheduleUnit {
        int endFrameIndex = 0;
        Callback callback;
        std::string key;
    };

    explicit LogicScheduler(GameController* controller = nullptr);

    void Schedule(Callback callback, float delay, std::string_view key);
    void UnSchedule(std::string_view key);
    // One pass at the controller's frame index.
    void OnLoginLoop(int logicFrameIndex);

    // Pending entries in list order (a unit may stand in it twice).
    std::size_t pendingCount() const { return mScheduleList.size(); }
    std::size_t CountKey(std::string_view key) const;
    // The key standing most often in the list and how often ("" for anonymous units): what a
    // long run looks at when the list keeps growing.
    std::pair<std::string, std::size_t> MostPendingKey() const;
    int currentLoopIndex() const { return currLogicLoopIndex; }

    // For tests and tools that run the scheduler without a game controller: the frame index
    // that Schedule counts from.
    void SetFrameSource(std::function<int()> source) { frameSource_ = std::move(source); }

  private:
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
