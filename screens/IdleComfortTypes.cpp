#include "screens/IdleComfortTypes.h"

#include "resources/ComponentRegistry.h"
#include "screens/BatchSwitch.h"

void RegisterIdleComfortTypes() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<BatchSwitch>("BatchSwitch");
}
