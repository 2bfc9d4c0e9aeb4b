#include "screens/SlowTrackTypes.h"

#include "resources/ComponentRegistry.h"
#include "screens/UITruckPanel.h"

void RegisterSlowTrackTypes() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<UITruckPanel>("UITruckPanel");
    ComponentRegistry::Register<TruckAwardItem>("TruckAwardItem");
}
