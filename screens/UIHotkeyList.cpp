/*
 * Opens the key list through the panel manager and fills it from a fixed table, in which row i
 * belongs to the template's line i. Awake finds the texts and the button, Start listens for a
 * change of language, and OnEnter writes the texts and plays the panel's animation, so each entry
 * shows the current language and the current state of the shortcuts.
 */
#include "screens/UIHotkeyList.h"

#include <string>

#include "anim/Animation.h"
#include "core/Log.h"
#include "framework/CEventMonitor.h"
#include "framework/PanelManager.h"
#include "screens/Hotkeys.h"
#include "screens/PanelKit.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace panel_kit;

namespace {

constexpr const char* kPanel = "key list";

struct Line {
    const char* key;  // shown as it stands, or a language key when `named`
    bool named;
    const char* what;  // language key
};
// Needs exactly kLines rows, in the order of the template's lines. A missing row would hold null
// pointers, and ShowTexts would build a std::string from one.
constexpr Line kLineTexts[UIHotkeyList::kLines] = {
    {"KeyName_Space", true, "Key_Space"},
    {"1 \u2013 5", false, "Key_Tabs"},
    {"B", false, "Key_B"},
    {"M", false, "Key_M"},
    {"Esc", false, "Key_Escape"},
    {"F1  ?", false, "Key_Help"},
};

}  // namespace

UIHotkeyList* UIHotkeyList::Open() {
    PanelManager* pm = PanelManager::instance();
    // Without a PanelManager the result is null as well, and the same error is logged.
    UIHotkeyList* panel = pm ? pm->OpenPanel<UIHotkeyList>(kName, "Prefabs/UI/UI_HotkeyList",
                                                           OpenPanelType::Open_NotDisable)
                             : nullptr;
    if (!panel) platform::Log::Error("the key list cannot be opened");
    return panel;
}

void UIHotkeyList::Awake() {
    platform::GameObject* root = gameObject();
    title_ = Child<platform::Text>(root, "Panel/Title", kPanel);
    state_ = Child<platform::Text>(root, "Panel/State", kPanel);
    panelAnim_ = Child<platform::Animation>(root, "Panel", kPanel);
    close_ = Child<platform::Button>(root, "Panel/Button_Close/Image", kPanel);
    closeText_ = Child<platform::Text>(root, "Panel/Button_Close/Image/Text", kPanel);
    for (int i = 0; i < kLines; ++i) {
        const std::string line = "Panel/Lines/Line" + std::to_string(i) + "/";
        keys_[static_cast<std::size_t>(i)] = Child<platform::Text>(root, line + "Key", kPanel);
        whats_[static_cast<std::size_t>(i)] = Child<platform::Text>(root, line + "What", kPanel);
    }
    // The click asks the Ref for the panel and does nothing when it gives null.
    platform::Ref<UIHotkeyList> self(this);
    if (close_)
        close_->onClick.AddListener([self] {
            if (UIHotkeyList* me = self.get()) me->OnClose();
        });
}

void UIHotkeyList::Start() {
    CommonWorkFlow::CommonFlowEventMonitor::AddEventListener(
        "UIMainLanguageSetting", CommonWorkFlow::ListenerDel<CommonWorkFlow::CEventObj>(
                                     this, [](UIHotkeyList& me) { me.ShowTexts(); }));
}

void UIHotkeyList::OnEnter() {
    BaseView::OnEnter();
    ShowTexts();
    Play(panelAnim_);
}

// The sound plays in any case; closing waits for the panel to be current, so that no other panel
// is closed in its place.
void UIHotkeyList::OnClose() {
    ButtonSound();
    if (IsCurrentPanel()) CloseCurrentPanel();
}

void UIHotkeyList::ShowTexts() {
    SetText(title_, Word("HotkeyList"));
    SetText(closeText_, Word("Close"));
    // Read when the texts are written: a switch made while the list is open shows at the next
    // ShowTexts.
    SetText(state_, Word(Hotkeys::Enabled() ? "HotkeyList_On" : "HotkeyList_Off"));
    for (int i = 0; i < kLines; ++i) {
        const Line& l = kLineTexts[i];
        // "KeyName_Space" is looked up in the language table, while "B" is printed as it is.
        SetText(keys_[static_cast<std::size_t>(i)], l.named ? Word(l.key) : std::string(l.key));
        SetText(whats_[static_cast<std::size_t>(i)], Word(l.what));
    }
}
