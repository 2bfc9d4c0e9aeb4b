// The automatic player that takes no reward offer: whatever offer's panel comes up (a lucky
// event a tapped project brings, the level mode question, a prompt) is put away with Escape,
// which closes a panel without a choice; the truck, the achievements and the lists' offers are
// never opened.
#include "app/Autoplay.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Log.h"
#include "framework/WindowSwitch.h"

bool Autoplay::DeclineOffers() {
    WindowSwitch* windows = WindowSwitch::instance;
    if (!windows || !windows->curPanel) return false;
    const std::string& top = windows->curPanel->name;
    // The gather panel pays the income, the agreement is answered before play.
    if (top == "UIMainFactory" || top == "UIGather" || top == "EUAgreement") return false;
    platform::Input::KeyDown(platform::KeyCode::Escape);
    ++presses_;
    platform::Log::Info("autoplay: puts away an offer (" + top + ")");
    return true;
}
