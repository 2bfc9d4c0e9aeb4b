/*
 * Puts a yes-or-no question and runs the function given to OnShow if the answer is yes. That
 * function waits in onConfirm_, and either answer empties it, so one showing runs it at most once.
 */
#include "screens/UILevelModeConfirm.h"

#include <string>

#include "anim/Animation.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "data/GameDataUtils.h"
#include "framework/MSoundManager.h"
#include "framework/PanelManager.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

// A missing object and a missing component end alike: the path is logged and null returned, which
// the users of these members test for.
template <class T>
T* Child(platform::GameObject* root, const std::string& path) {
    platform::GameObject* go = root->Find(path);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c) platform::Log::Error("the level-mode question's template lacks \"" + path + "\"");
    return c;
}

void SetText(platform::Text* t, const char* key) {
    if (t) t->set_text(GameDataUtils::GetUnitLanguageStr(key));
}

// When another panel is current nothing is closed, because the manager would close that one
// instead.
void CloseIfOnTop(const BaseView& panel) {
    if (panel.IsCurrentPanel())
        if (PanelManager* pm = PanelManager::instance()) pm->CloseCurrentPanel();
}

}  // namespace

void UILevelModeConfirm::Awake() {
    platform::GameObject* root = gameObject();
    titleText = Child<platform::Text>(root, "Panel_Confirm/Title");
    infoText = Child<platform::Text>(root, "Panel_Confirm/Text");
    yesButton = Child<platform::Button>(root, "Panel_Confirm/Button_Yes");
    yesText = Child<platform::Text>(root, "Panel_Confirm/Button_Yes/com/Text");
    noButton = Child<platform::Button>(root, "Panel_Confirm/Button_No");
    noText = Child<platform::Text>(root, "Panel_Confirm/Button_No/com/Text");
    closeButton = Child<platform::Button>(root, "Panel_Confirm/Button_Close");
    if (yesButton) yesButton->onClick.AddListener([this] { OnYes(); });
    if (noButton) noButton->onClick.AddListener([this] { OnNo(); });
    // The close button is a plain "no".
    if (closeButton) closeButton->onClick.AddListener([this] { OnNo(); });
}

// Replaces a confirmation left from an earlier showing. An empty function is accepted: "yes" then
// only closes the panel.
void UILevelModeConfirm::OnShow(std::function<void()> onConfirm) {
    onConfirm_ = std::move(onConfirm);
    SetText(titleText, "LevelMode_Title");
    SetText(infoText, "LevelMode_Info");
    SetText(yesText, "LevelMode_On");
    SetText(noText, "LevelMode_Cancel");
    if (platform::GameObject* card = gameObject()->Find("Panel_Confirm"))
        if (auto* pop = card->GetComponent<platform::Animation>()) pop->Play();
}

void UILevelModeConfirm::OnYes() {
    MSoundManager::PlaySound("Button", 1);
    // Taken first: the confirmation may open or close panels itself.
    std::function<void()> confirm = std::move(onConfirm_);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    onConfirm_ = nullptr;
    // Closing comes before the confirmation; the other way round, a panel opened by it would be
    // current and this one would stay.
    CloseIfOnTop(*this);
    if (confirm) confirm();
}

// Drops the confirmation unrun, together with whatever it captured.
void UILevelModeConfirm::OnNo() {
    MSoundManager::PlaySound("Button", 1);
    onConfirm_ = nullptr;
    CloseIfOnTop(*this);
}
