/*
 * Ties the component classes of these panels, and of their list rows, to the strings that name
 * them, in one function with no state of its own.
 */
#include "screens/SlowTrackTypes.h"

#include "resources/ComponentRegistry.h"
#include "screens/EUAgreement.h"
#include "screens/SettingsCustonScrollCtrl.h"
#include "screens/UIAchievements.h"
#include "screens/UIAchievementsOptionItem.h"
#include "screens/UIGuidedScore.h"
#include "screens/UITruckPanel.h"
#include "screens/UI_SettingPlane.h"
#include "screens/WebAddressNotice.h"

// Each string is spelled exactly as its class, odd spellings included
// ("AchivementsCustonScrollCtrl"). The strings are template names, so renaming a class here means
// keeping the old string or changing the templates with it.
void RegisterSlowTrackTypes() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<UITruckPanel>("UITruckPanel");
    ComponentRegistry::Register<TruckAwardItem>("TruckAwardItem");
    ComponentRegistry::Register<UIAchievements>("UIAchievements");
    ComponentRegistry::Register<AchivementsCustonScrollCtrl>("AchivementsCustonScrollCtrl");
    ComponentRegistry::Register<UIAchievementsOptionItem>("UIAchievementsOptionItem");
    ComponentRegistry::Register<UI_SettingPlane>("UI_SettingPlane");
    ComponentRegistry::Register<SettingsCustonScrollCtrl>("SettingsCustonScrollCtrl");
    ComponentRegistry::Register<UISettingsOptionItem>("UISettingsOptionItem");
    ComponentRegistry::Register<UIGuidedScore>("UIGuidedScore");
    ComponentRegistry::Register<EUAgreement>("EUAgreement");
    ComponentRegistry::Register<WebAddressNotice>("WebAddressNotice");
}
