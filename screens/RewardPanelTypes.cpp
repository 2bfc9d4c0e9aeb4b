/*
 * Ties each panel class to the text key its templates use; the key is a plain string, so renaming
 * a class does not change it.
 */
#include "screens/RewardPanelTypes.h"

#include "resources/ComponentRegistry.h"
#include "screens/UILevelModeConfirm.h"
#include "screens/UILuck.h"
#include "screens/UIRandomEventSP.h"

void RegisterRewardPanelTypes() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<UILuck>("UILuck");
    ComponentRegistry::Register<UIRandomEventSP>("UIRandomEventSP");
    ComponentRegistry::Register<UILevelModeConfirm>("UILevelModeConfirm");
}
