// The controller of the factory map: the production line's set-up and loops, the purchases of
// vehicle kinds and machine parts, the buffs, events, trucks, achievements and the tutorial.
// Its duties are split across the MapRoot*.cpp files by subject.
#pragma once

#include "core/Component.h"

class MapRoot : public platform::Component {
  public:
    static inline MapRoot* _instance = nullptr;

    // Counters reported when the app goes away (speed-up taps, vehicle and part purchases).
    int Boost_Num = 0;
    int VehicleLvUp_Num = 0;
    int UpgradesLvUp_Num = 0;

    // Finds the map's actors; called by the game controller during its start-up.
    void initMapRoot();

    // Shortens the fast-cash cool-down and every timed buff slot by the time away.
    void ReduceAllBuffTime();

    void Awake() override;
    void OnDestroy() override;
};
