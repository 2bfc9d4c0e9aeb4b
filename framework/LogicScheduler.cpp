#include "framework/LogicScheduler.h"

#include <algorithm>

#include "factory/GameController.h"
#include "framework/TimeHelper.h"

namespace CommonWorkFlow {

LogicScheduler::LogicScheduler(GameController* controller) : mapInstance(controller) {}

int LogicScheduler::CurrentFrame() {
    if (frameSource_) return frameSource_();
    if (!mapInstance) mapInstance = GameController::_instance;
    return mapInstance ? mapInstance->logicLoopIndex() : currLogicLoopIndex;
}

void LogicScheduler::Schedule(std::function<void()> callback, float delay, const std::string& key) {
    if (!callback) return;
    std::shared_ptr<ScheduleUnit> unit;
    if (!key.empty()) {
        auto it = std::find_if(mScheduleList.begin(), mScheduleList.end(),
                               [&](const auto& u) { return u->key == key; });
        if (it != mScheduleList.end()) unit = *it;
    }
    if (!unit) unit = std::make_shared<ScheduleUnit>();
    unit->endFrameIndex = CurrentFrame() + TimeHelper::TotalCaculateLogicFrameCount(delay);
    unit->callback = std::move(callback);
    unit->key = key;
    // A found unit keeps its earlier place as well.
    mScheduleList.push_back(std::move(unit));
}

void LogicScheduler::UnSchedule(const std::string& key) {
    if (key.empty()) return;
    auto it = std::find_if(mScheduleList.begin(), mScheduleList.end(),
                           [&](const auto& u) { return u->key == key; });
    if (it != mScheduleList.end()) mScheduleList.erase(it);
}

void LogicScheduler::OnLoginLoop(int logicFrameIndex) {
    if (!mapInstance && !frameSource_) mapInstance = GameController::_instance;
    currLogicLoopIndex = logicFrameIndex;
    std::size_t i = 0;
    // The length is read again at every step: units appended during the pass are examined in
    // this same pass.
    while (i < mScheduleList.size()) {
        tempScheduleUnit = mScheduleList[i];
        if (currLogicLoopIndex < tempScheduleUnit->endFrameIndex) {
            ++i;
            continue;
        }
        // Keep the callback alive while it runs, even if it re-times its own unit.
        std::function<void()> cb = tempScheduleUnit->callback;
        if (cb) cb();
        // Remove the first occurrence of this unit (a re-timed unit leaves its old place).
        auto it = std::find(mScheduleList.begin(), mScheduleList.end(), tempScheduleUnit);
        if (it != mScheduleList.end()) mScheduleList.erase(it);
    }
    tempScheduleUnit.reset();
}

std::size_t LogicScheduler::CountKey(const std::string& key) const {
    return static_cast<std::size_t>(std::count_if(mScheduleList.begin(), mScheduleList.end(),
                                                  [&](const auto& u) { return u->key == key; }));
}

}  // namespace CommonWorkFlow
