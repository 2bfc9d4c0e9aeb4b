// The main screen's five sliding tab panels, and the tutorial step that leads into the vehicle
// list.
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/CircleGuidanceController.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/PanelManager.h"
#include "framework/WindowSwitch.h"
#include "line/DropCameraScroll.h"
#include "presentation/LumTweener.h"
#include "screens/ChildLookup.h"
#include "screens/CustonScrollCtrl.h"
#include "screens/UIMainFactory.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/Image.h"

// Refreshes the widgets, then lets one press of Escape undo one thing: the panel on top if there
// is one to dismiss, otherwise the open tab. The key is ignored while an advert is playing.
void UIMainFactory::Update() {
    RefreshStatusWidgets();
    if (!platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
    if (SDKSupervisorDemo::_ins && SDKSupervisorDemo::_ins->ADSPlaying()) return;
    WindowSwitch* windows = WindowSwitch::instance;
    const std::string top = windows && windows->curPanel ? windows->curPanel->name : "";
    // The tutorial's mask only goes away by its own step.
    if (!top.empty() && top != "UIMainFactory" && top != "UIGuidanceMask") {
        if (PanelManager* pm = PanelManager::instance()) pm->DismissCurrentPanel();
        return;
    }
    for (int i = 0; i < TabCount; ++i)
        if (IsTabOpen(static_cast<Tab>(i))) {
            RectPlayReverse(static_cast<Tab>(i));
            return;
        }
}

// A tab has no flag of its own: its mask's raycastTarget is the state, false meaning open. Code
// that changes raycastTarget elsewhere would change what counts as open, and a tab without a mask
// reads as closed.
bool UIMainFactory::IsTabOpen(Tab panel) const {
    platform::Image* mask = tabMasks[panel];
    return mask && !mask->raycastTarget;
}

// Opens a tab after closing the one that is open. One close is enough as long as tabs are opened
// through here. Asking for the tab already open reverses it and then plays it forward again, so
// this isn't a toggle.
void UIMainFactory::MovingRectCheck(Tab panel) {
    for (int i = 0; i < TabCount; ++i) {
        if (IsTabOpen(static_cast<Tab>(i))) {
            RectPlayReverse(static_cast<Tab>(i));
            break;
        }
    }
    LumTweenRectTranPosition* rect = tabRects[panel];
    if (!rect) return;
    // The open panel lies over the tab buttons of the others.
    rect->transform()->SetAsLastSibling();
    rect->PlayForward();
    if (tabMasks[panel]) tabMasks[panel]->raycastTarget = false;
}

void UIMainFactory::RectPlayReverse(Tab panel) {
    if (auto* list = tabLists[panel]) list->ReductionContentRectTransform();
    if (LumTweenRectTranPosition* rect = tabRects[panel]) rect->PlayReverse();
    // Marks the tab as closed at once, while the slide back may still be running.
    if (tabMasks[panel]) tabMasks[panel]->raycastTarget = true;
}

// Runs the tutorial's two presses: the first mask is opened for the vehicle tab's button, and half
// a second after its press a second one for the image from GetGuidanceImage. UIMainGuidanceEnd is
// reached only through the second press, so a mask that fails to open stops the chain before it.
void UIMainFactory::OnGuidanceOpenVehicle() {
    GameController* gc = GameController::_instance;
    if (!gc) return;
    auto* tabButton = ChildComponent<platform::Image>(
        transform(), "UIRL/CommodityPanelGroup/Vehicle/Button_Settings");
    CircleGuidanceController* mask = gc->OpenGuidanceUICtrl(tabButton);
    if (!mask) return;
    mask->SetCaption(GameDataUtils::GetUnitLanguageStr("Guide_OpenVehicles"));
    platform::Ref<UIMainFactory> self(this);
    mask->hasClick = [self] {
        SDKSupervisorDemo::GADesignEvent("Guide_Vehicle", {});
        UIMainFactory* s = self.get();
        if (!s) return;
        s->Schedule(
            [](UIMainFactory& me) {
                GameController* c = GameController::_instance;
                // Looked up when the delay is over, not when the first mask opens, so it is the
                // image the list has by then.
                platform::Image* buy =
                    me.vehicleScrollCtrl ? me.vehicleScrollCtrl->GetGuidanceImage() : nullptr;
                CircleGuidanceController* second = c ? c->OpenGuidanceUICtrl(buy) : nullptr;
                if (!second) return;
                second->SetCaption(GameDataUtils::GetUnitLanguageStr("Guide_BuyFirst"));
                // The mask keeps this press for later and reaches the screen through a
                // reference that goes null with it.
                platform::Ref<UIMainFactory> again(&me);
                second->hasClick = [again] {
                    SDKSupervisorDemo::GADesignEvent("Guide_Unlock", {});
                    UIMainFactory* m = again.get();
                    if (!m) return;
                    if (m->DropCtrl) m->DropCtrl->LerpPos(12290);
                    if (PanelManager* pm = PanelManager::instance()) pm->CloseCurrentPanel();
                    m->RectPlayReverse(Vehicle);
                    if (m->_mapRoot) m->_mapRoot->UIMainGuidanceEnd();
                };
            },
            0.5f, "");
    };
}
