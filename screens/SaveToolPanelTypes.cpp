/*
 * Links the classes of three panels to the string keys by which templates name them, one call for
 * each class.
 */
#include "screens/SaveToolPanelTypes.h"

#include "resources/ComponentRegistry.h"
#include "screens/UIBackups.h"
#include "screens/UISaveCode.h"
#include "screens/UIStatistics.h"

void RegisterSaveToolPanelTypes() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<UIStatistics>("UIStatistics");
    ComponentRegistry::Register<UISaveCode>("UISaveCode");
    ComponentRegistry::Register<UIBackups>("UIBackups");
}
