/*
 * Makes the batch switch, the hotkeys and the key list panel known by name; this has to happen
 * before a template that names them is built.
 */
#include "screens/IdleComfortTypes.h"

#include "resources/ComponentRegistry.h"
#include "screens/BatchSwitch.h"
#include "screens/Hotkeys.h"
#include "screens/UIHotkeyList.h"

void RegisterIdleComfortTypes() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<BatchSwitch>("BatchSwitch");
    ComponentRegistry::Register<Hotkeys>("Hotkeys");
    ComponentRegistry::Register<UIHotkeyList>("UIHotkeyList");
}
