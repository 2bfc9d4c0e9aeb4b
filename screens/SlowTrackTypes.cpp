#include "screens/SlowTrackTypes.h"

#include "resources/ComponentRegistry.h"
#include "screens/UIAchievements.h"
#include "screens/UIAchievementsOptionItem.h"
#include "screens/UITruckPanel.h"

void RegisterSlowTrackTypes() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<UITruckPanel>("UITruckPanel");
    ComponentRegistry::Register<TruckAwardItem>("TruckAwardItem");
    ComponentRegistry::Register<UIAchievements>("UIAchievements");
    ComponentRegistry::Register<AchivementsCustonScrollCtrl>("AchivementsCustonScrollCtrl");
    ComponentRegistry::Register<UIAchievementsOptionItem>("UIAchievementsOptionItem");
}
