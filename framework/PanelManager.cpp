/*
 * Makes the one interface canvas on demand and passes panel requests on to the WindowSwitch on the
 * same object. instance() builds the canvas from its template and registers the manager; Awake
 * finds or adds the WindowSwitch, and until then the closing calls do nothing. Destroying the
 * manager clears the registration, so a later instance() builds a new canvas.
 */
#include "framework/PanelManager.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "render/Camera.h"
#include "resources/Prefab.h"
#include "ui/Canvas.h"

using platform::GameObject;
using platform::Transform;

namespace {
constexpr const char* kCanvasTemplate = "Prefabs/UI/Common/UI_Canvas";
}

PanelManager* PanelManager::instance() {
    if (mInstance) return mInstance;
    GameObject* canvas = platform::Instantiate(kCanvasTemplate);
    // mInstance stays null on this path, so the next call tries again.
    if (!canvas) {
        platform::Log::Error("the interface canvas cannot be made from " +
                             std::string(kCanvasTemplate));
        return nullptr;
    }
    canvas->SetAsLastSibling();
    canvas->set_name("UI_Canvas");
    if (auto* c = canvas->GetComponent<platform::Canvas>()) {
        c->renderMode = platform::RenderMode::ScreenSpaceCamera;
        c->worldCamera = platform::Camera::main();
        c->set_sortingLayerName("UIObj");
    }
    // The template may already carry the manager; one is added only when it does not.
    PanelManager* pm = canvas->GetComponent<PanelManager>();
    if (!pm) pm = canvas->AddComponent<PanelManager>();
    mInstance = pm;
    return pm;
}

void PanelManager::Awake() {
    mInstance = this;
    windowswitch = GetComponent<WindowSwitch>();
    if (!windowswitch) windowswitch = gameObject()->AddComponent<WindowSwitch>();
}

void PanelManager::OnDestroy() {
    // A manager that another has replaced leaves its successor registered.
    if (mInstance == this) mInstance = nullptr;
}

// The cached reference turns empty when the found object is destroyed, and the next call then
// searches again.
Transform* PanelManager::UITransform() {
    if (!mUITransform) mUITransform = transform()->Find("UI");
    return mUITransform.get();
}

Transform* PanelManager::UIPoolManager() {
    if (!_UIPoolManager) _UIPoolManager = transform()->Find("UI/UIMainFactory/PoolManager");
    return _UIPoolManager.get();
}

void PanelManager::CloseCurrentPanel() {
    if (windowswitch) windowswitch->CloseCurrentWindow();
}

void PanelManager::DismissCurrentPanel() {
    if (windowswitch) windowswitch->DismissCurrentWindow();
}

void PanelManager::SettleOpenPanelsForQuit() {
    if (windowswitch) windowswitch->SettleOpenWindowsForQuit();
}

void PanelManager::CloseAllPanel() {
    if (windowswitch) windowswitch->CloseAllWindow();
}

// Closes up to two panels: the second close runs only if curPanel is still set after the first.
void PanelManager::CloseSomePanel() {
    if (!windowswitch) return;
    windowswitch->CloseCurrentWindow();
    if (windowswitch->curPanel) windowswitch->CloseCurrentWindow();
}
