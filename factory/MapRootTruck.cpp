// The truck's delivery. The truck is buff slot 4: `duration` the seconds still to go, `mlevel`
// the loads on it. The slot is saved with the other buff slots, and the time away from the game
// is taken off it at the next start, so a delivery keeps travelling while the game is closed
// or killed.
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "framework/CEventMonitor.h"

namespace {
constexpr const char* kLoopKey = "LoopTruckPanel";

BaseBuff& TruckSlot() {
    return GameDataUtils::_AllBuffsList[4];
}
}  // namespace

void MapRoot::BeginTransportTruckAward() {
    BaseBuff& truck = TruckSlot();
    // A delivery on its way keeps its remaining time.
    if (truck.duration <= 0) truck.duration = kTruckDeliverySeconds;
    truck.mlevel += 1;
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("TheInfoOfTruck", nullptr);
    // Restarted from here: the pending step is taken out, or it would count twice a second.
    UnSchedule(kLoopKey);
    LoopTruckPanel();
}

void MapRoot::LoopTruckPanel() {
    BaseBuff& truck = TruckSlot();
    const std::int64_t d = truck.duration - 1;
    if (d <= 0) {
        // Arrived. The slot keeps its last second: a stored 0 would read as an idle truck.
        truckDuration = "00:00:00";
        if (truck.mlevel > 0) isGainTruck = true;
        CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("TheInfoOfTruck", nullptr);
        return;
    }
    truck.duration = d;
    truckDuration = CountdownText(d, false);
    Schedule(&MapRoot::LoopTruckPanel, 1.0f, kLoopKey);
}
