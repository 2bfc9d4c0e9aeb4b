/*
 * Connects the component classes of the main screen, its lists and rows, and some panels to the
 * names that templates use for them. Each call pairs a class with a string, and the compiler
 * cannot check that string against the templates. A new component needs both its header above and
 * a call here.
 */
#include "screens/ScreenTypes.h"

#include "resources/ComponentRegistry.h"
#include "screens/BoostCustonScrollCtrl.h"
#include "screens/CustonScrollCtrl.h"
#include "screens/GuidanceTapCaption.h"
#include "screens/PatrsCustonScrollCtrl.h"
#include "screens/ShopCustonScrollCtrl.h"
#include "screens/UIBoostOptionItem.h"
#include "screens/UIDashboard.h"
#include "screens/UILevelUpgrade.h"
#include "screens/UIMainFactory.h"
#include "screens/UIOptionItem.h"
#include "screens/UIPartsOptionItem.h"
#include "screens/UIShopOptionItem.h"
#include "screens/UI_BuffView.h"

void RegisterScreenTypes() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<UIMainFactory>("UIMainFactory");
    ComponentRegistry::Register<UIOptionItem>("UIOptionItem");
    ComponentRegistry::Register<UIPartsOptionItem>("UIPartsOptionItem");
    ComponentRegistry::Register<CustonScrollCtrl>("CustonScrollCtrl");
    // The key repeats the class name letter for letter, odd spelling included. Changing the
    // spelling here alone would leave templates that use this name without a match.
    ComponentRegistry::Register<PatrsCustonScrollCtrl>("PatrsCustonScrollCtrl");
    ComponentRegistry::Register<UI_BuffView>("UI_BuffView");
    // The boost and shop lists, the dashboard and level-up panels.
    ComponentRegistry::Register<BoostCustonScrollCtrl>("BoostCustonScrollCtrl");
    ComponentRegistry::Register<ShopCustonScrollCtrl>("ShopCustonScrollCtrl");
    ComponentRegistry::Register<UIBoostOptionItem>("UIBoostOptionItem");
    ComponentRegistry::Register<UIShopOptionItem>("UIShopOptionItem");
    ComponentRegistry::Register<UIDashboard>("UIDashboard");
    ComponentRegistry::Register<UILevelUpgrade>("UILevelUpgrade");
    ComponentRegistry::Register<GuidanceTapCaption>("GuidanceTapCaption");
}
