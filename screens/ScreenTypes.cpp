#include "screens/ScreenTypes.h"

#include "resources/ComponentRegistry.h"
#include "screens/CustonScrollCtrl.h"
#include "screens/GuidanceTapCaption.h"
#include "screens/PatrsCustonScrollCtrl.h"
#include "screens/UIMainFactory.h"
#include "screens/UIOptionItem.h"
#include "screens/UIPartsOptionItem.h"
#include "screens/UI_BuffView.h"

void RegisterScreenTypes() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<UIMainFactory>("UIMainFactory");
    ComponentRegistry::Register<UIOptionItem>("UIOptionItem");
    ComponentRegistry::Register<UIPartsOptionItem>("UIPartsOptionItem");
    ComponentRegistry::Register<CustonScrollCtrl>("CustonScrollCtrl");
    ComponentRegistry::Register<PatrsCustonScrollCtrl>("PatrsCustonScrollCtrl");
    ComponentRegistry::Register<UI_BuffView>("UI_BuffView");
    ComponentRegistry::Register<GuidanceTapCaption>("GuidanceTapCaption");
}
