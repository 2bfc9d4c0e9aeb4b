/*
 * Shows and hides a panel by switching its game object, and lets a dismissed panel close itself
 * through the panel manager.
 */
#include "framework/BaseView.h"

#include "core/GameObject.h"
#include "framework/PanelManager.h"
#include "framework/WindowSwitch.h"

void BaseView::OnEnter() {
    gameObject()->SetActive(true);
}
void BaseView::OnExit() {
    gameObject()->SetActive(false);
}
void BaseView::DestroySelf() {
    platform::Destroy(gameObject());
}

bool BaseView::IsCurrentPanel() const {
    WindowSwitch* windows = WindowSwitch::instance;
    // False as well when there is no window switch or no current panel.
    return windows && windows->curPanel && windows->curPanel->t.get() == this;
}

void BaseView::OnDismiss() {
    // CloseCurrentPanel() acts on the current panel, so without this check a covered panel would
    // close the one above it.
    if (!IsCurrentPanel()) return;
    if (PanelManager* pm = PanelManager::instance()) pm->CloseCurrentPanel();
}
