/*
 * Turns key presses into presses of the controls on the screen, so the game's rules stay in those
 * controls. Each frame Update first checks that keys are switched on and not held back, then
 * offers the keys that went down to Act. Act picks the control by the key and the panel on top,
 * and reports whether anything was pressed. The panel on top is read afresh from WindowSwitch, and
 * the only setting kept is the on/off choice in Prefs.
 */
#include "screens/Hotkeys.h"

#include <array>
#include <string>

#include "core/GameObject.h"
#include "data/GameDataUtils.h"
#include "framework/PanelManager.h"
#include "framework/WindowSwitch.h"
#include "screens/UIHotkeyList.h"
#include "services/SDKSupervisorDemo.h"
#include "store/Prefs.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/EventTrigger.h"
#include "ui/InputField.h"

using platform::KeyCode;

namespace {

// These are compared with the current panel's name, so they must match the names the panels are
// opened under.
constexpr const char* kMainScreen = "UIMainFactory";
constexpr const char* kGatherPanel = "UIGather";
constexpr const char* kGuidanceMask = "UIGuidanceMask";

// The tab buttons, numbered as they stand on the screen.
constexpr std::array<const char*, 5> kTabButtons = {
    "UIRL/CommodityPanelGroup/Settings/Button_Settings",
    "UIRL/CommodityPanelGroup/Shop/Button_Settings",
    "UIRL/CommodityPanelGroup/Boost/Button_Settings",
    "UIRL/CommodityPanelGroup/Upgrades/Button_Settings",
    "UIRL/CommodityPanelGroup/Vehicle/Button_Settings"};

// With no window switch or no current panel the name is empty. It then equals none of the names
// above, and the main screen's keys do nothing.
std::string TopPanel() {
    WindowSwitch* windows = WindowSwitch::instance;
    return windows && windows->curPanel ? windows->curPanel->name : "";
}

platform::GameObject* TopPanelObject() {
    WindowSwitch* windows = WindowSwitch::instance;
    return windows && windows->curPanel ? windows->curPanel->obj.get() : nullptr;
}

bool TextFieldHasKeyboard() {
    platform::EventSystem* events = platform::EventSystem::current();
    platform::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    auto* field = selected ? selected->GetComponent<platform::InputField>() : nullptr;
    // Being selected is not enough: a field can stay selected after editing ends, and the keys
    // should work again then.
    return field && field->isFocused();
}

// A button's click, as a finger's.
bool PressButton(platform::GameObject* root, const std::string& path) {
    platform::Transform* t = root ? root->transform()->Find(path) : nullptr;
    auto* button = t ? t->gameObject()->GetComponent<platform::Button>() : nullptr;
    // Press is called directly, without a pointer hitting the button, so the checks for a hidden
    // or disabled button are made here. False lets the caller try something else.
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
    button->Press();
    return true;
}

// A control that acts when the finger goes down on it, as a finger's press and release.
bool PressTrigger(platform::GameObject* root, const std::string& path) {
    platform::Transform* t = root ? root->transform()->Find(path) : nullptr;
    auto* trigger = t ? t->gameObject()->GetComponent<platform::EventTrigger>() : nullptr;
    if (!trigger || !t->gameObject()->activeInHierarchy()) return false;
    platform::PointerEventData e;
    // Both events name the same object as pressed, and the release follows at once, so the control
    // is not left held down.
    e.pointerPress = platform::Ref<platform::GameObject>(t->gameObject());
    trigger->OnPointerDown(e);
    trigger->OnPointerUp(e);
    return true;
}

}  // namespace

bool Hotkeys::Enabled() {
    return platform::Prefs::GetString(kStoreKey) != "Off";
}

void Hotkeys::SetEnabled(bool on) {
    platform::Prefs::SetString(kStoreKey, on ? "On" : "Off");
}

bool Hotkeys::KeysHeldBack() {
    // The mask is tested by its panel name as well as by the tutorial flag, so keys stay blocked
    // while it is on top even if the flag is not set.
    if (TextFieldHasKeyboard() || GameDataUtils::IsinGuidance || TopPanel() == kGuidanceMask)
        return true;
    return SDKSupervisorDemo::_ins && SDKSupervisorDemo::_ins->ADSPlaying();
}

void Hotkeys::ToggleKeyList() {
    if (TopPanel() == UIHotkeyList::kName) {
        if (PanelManager* pm = PanelManager::instance()) pm->DismissCurrentPanel();
        return;
    }
    UIHotkeyList::Open();
}

void Hotkeys::Update() {
    if (!Enabled() || KeysHeldBack()) return;
    // The keys are tried in this order until one does something. If Space and 1 go down in the
    // same frame on the main screen and the collect button is disabled, Space returns false and 1
    // still opens its tab.
    for (KeyCode key :
         {KeyCode::Space, KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4,
          KeyCode::Alpha5, KeyCode::B, KeyCode::M, KeyCode::F1, KeyCode::Question})
        if (platform::Input::GetKeyDown(key) && Act(key)) return;  // one key a frame
}

bool Hotkeys::Act(KeyCode key) {
    // Handled before the panel on top is looked at, so the key list can be opened over other
    // panels and closed again.
    if (key == KeyCode::F1 || key == KeyCode::Question) {
        ToggleKeyList();
        return true;
    }
    const std::string top = TopPanel();
    if (key == KeyCode::Space && top == kGatherPanel) {
        platform::GameObject* panel = TopPanelObject();
        // The second button is tried only when the first cannot be pressed, so one key press never
        // gathers twice.
        return PressButton(panel, "Panel_Gather/Button_Gather") ||
               PressButton(panel, "Panel_Gather/Button_GatherFastOnly");
    }
    // The rest act on the main screen, and only with nothing over it.
    if (top != kMainScreen) return false;
    platform::GameObject* screen = gameObject();
    switch (key) {
        case KeyCode::Space:
            return PressButton(screen, "UITop/TopPanle/Button_Collect");
        case KeyCode::B:
            return PressButton(screen, "QuckClickBtn/ClickBtn");
        case KeyCode::M:
            return PressTrigger(screen, "UITop/TopPanle/Button_Sound");
        case KeyCode::Alpha1:
        case KeyCode::Alpha2:
        case KeyCode::Alpha3:
        case KeyCode::Alpha4:
        case KeyCode::Alpha5:
            // The table index is the key's distance from Alpha1: Alpha3 gives 2, the boost tab.
            // This needs the five key codes to be consecutive and the table to keep its order.
            return PressTrigger(
                screen, kTabButtons[static_cast<int>(key) - static_cast<int>(KeyCode::Alpha1)]);
        default:
            return false;
    }
}
