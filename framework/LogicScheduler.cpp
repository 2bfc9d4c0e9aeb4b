#include "framework/LogicScheduler.h"

#include <algorithm>
#include <map>

#include "factory/GameController.h"
#include "framework/TimeHelper.h"

namespace CommonWorkFlow {

namespace {
constexpr std::size_t kKeyRoom = 64;
}  // namespace

LogicScheduler::LogicScheduler(GameController* controller) : mapInstance(controller) {}

int LogicScheduler::CurrentFrame() {
    if (frameSource_) return frameSource_();
    if (!mapInstance) mapInstance = GameController::_instance;
    return mapInstance ? mapInstance->logicLoopIndex() : currLogicLoopIndex;
}

void LogicScheduler::Schedule(Callback callback, float delay, std::string_view key) {
    Arm(std::move(callback), delay, key, nullptr);
}

std::vector<std::shared_ptr<LogicScheduler::ScheduleUnit>>::iterator LogicScheduler::FindLive(
    std::string_view key) {
    return std::find_if(mScheduleList.begin(), mScheduleList.end(),
                        [&](const auto& u) { return u->key == key && !u->OwnerGone(); });
}

void LogicScheduler::Arm(Callback callback, float delay, std::string_view key,
                         const platform::Object* owner) {
    if (!callback) return;
    std::shared_ptr<ScheduleUnit> unit;
    if (!key.empty()) {
        auto it = FindLive(key);
        if (it != mScheduleList.end()) unit = *it;
    }
    if (!unit) unit = NewUnit();
    unit->endFrameIndex = CurrentFrame() + TimeHelper::TotalCaculateLogicFrameCount(delay);
    unit->callback = std::move(callback);
    unit->key = key;
    unit->owner = owner;
    unit->owned = owner != nullptr;
    // A found unit keeps its earlier place as well.
    mScheduleList.push_back(std::move(unit));
}

void LogicScheduler::UnSchedule(std::string_view key) {
    if (key.empty()) return;
    auto it = FindLive(key);
    if (it == mScheduleList.end()) return;
    std::shared_ptr<ScheduleUnit> unit = std::move(*it);
    it = mScheduleList.erase(it);
    // A unit cancelled from its own callback is settled by the pass that runs it; one that
    // still stands later in the list stays in use.
    if (unit != tempScheduleUnit && std::find(it, mScheduleList.end(), unit) == mScheduleList.end())
        Retire(std::move(unit));
}

std::shared_ptr<LogicScheduler::ScheduleUnit> LogicScheduler::NewUnit() {
    if (spareUnits_.empty()) {
        auto unit = std::make_shared<ScheduleUnit>();
        // Room for any of the game's keys: a spare unit given a longer key than its last one
        // would otherwise allocate in the frame that reschedules it.
        unit->key.reserve(kKeyRoom);
        return unit;
    }
    std::shared_ptr<ScheduleUnit> unit = std::move(spareUnits_.back());
    spareUnits_.pop_back();
    return unit;
}

void LogicScheduler::Retire(std::shared_ptr<ScheduleUnit> unit) {
    // What the callback holds goes now, as it would with the unit; the key's storage stays.
    unit->callback = nullptr;
    unit->owner.reset();
    unit->owned = false;
    spareUnits_.push_back(std::move(unit));
}

void LogicScheduler::DropAt(std::size_t at) {
    std::shared_ptr<ScheduleUnit> unit = std::move(mScheduleList[at]);
    mScheduleList.erase(mScheduleList.begin() + static_cast<std::ptrdiff_t>(at));
    // An owner destroyed during this pass may leave a place of its unit before this one, which
    // the next pass takes out: the unit is reused only once no place of it is left.
    if (std::find(mScheduleList.begin(), mScheduleList.end(), unit) == mScheduleList.end())
        Retire(std::move(unit));
}

void LogicScheduler::OnLoginLoop(int logicFrameIndex) {
    if (!mapInstance && !frameSource_) mapInstance = GameController::_instance;
    currLogicLoopIndex = logicFrameIndex;
    std::size_t i = 0;
    // The length is read again at every step: units appended during the pass are examined in
    // this same pass.
    while (i < mScheduleList.size()) {
        // A unit whose owner is gone leaves the list unheard, due or not.
        if (mScheduleList[i]->OwnerGone()) {
            DropAt(i);
            continue;
        }
        if (currLogicLoopIndex < mScheduleList[i]->endFrameIndex) {
            ++i;
            continue;
        }
        tempScheduleUnit = mScheduleList[i];
        // The callback is held here while it runs, so that it lives on even if it re-times
        // its own unit; the unit gets it back unless it was given a new one meanwhile.
        Callback cb;
        cb.swap(tempScheduleUnit->callback);
        if (cb) cb();
        if (!tempScheduleUnit->callback) tempScheduleUnit->callback.swap(cb);
        // Remove the first occurrence of this unit (a re-timed unit leaves its old place).
        auto it = std::find(mScheduleList.begin(), mScheduleList.end(), tempScheduleUnit);
        if (it != mScheduleList.end()) it = mScheduleList.erase(it);
        // Any later place of the unit comes after the first.
        std::shared_ptr<ScheduleUnit> done = std::move(tempScheduleUnit);
        if (std::find(it, mScheduleList.end(), done) == mScheduleList.end())
            Retire(std::move(done));
    }
}

std::size_t LogicScheduler::pendingCount() const {
    return static_cast<std::size_t>(std::count_if(mScheduleList.begin(), mScheduleList.end(),
                                                  [](const auto& u) { return !u->OwnerGone(); }));
}

std::pair<std::string, std::size_t> LogicScheduler::MostPendingKey() const {
    std::map<std::string_view, std::size_t> counts;
    for (const auto& u : mScheduleList)
        if (!u->OwnerGone()) ++counts[u->key];
    std::pair<std::string, std::size_t> most;
    for (const auto& [key, n] : counts)
        if (n > most.second) most = {std::string(key), n};
    return most;
}

std::size_t LogicScheduler::CountKey(std::string_view key) const {
    return static_cast<std::size_t>(
        std::count_if(mScheduleList.begin(), mScheduleList.end(),
                      [&](const auto& u) { return u->key == key && !u->OwnerGone(); }));
}

}  // namespace CommonWorkFlow
