/*
 * Wires the settings buttons and the language toggles, and carries each choice through to the
 * stored settings. A language choice goes from the toggle to DBManager, which loads the texts,
 * then out as an event to the other screens, and ends in Onshow, which writes this panel's own
 * labels again. That order matters, because the labels are read from the texts just loaded. The
 * sound switch takes its current state from its own icon, which ShowSound keeps in step with the
 * main screen's.
 */
#include "screens/UI_SettingPlane.h"

#include "core/GameObject.h"
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/ProgressAutoSave.h"
#include "framework/LogicScheduler.h"
#include "framework/MSoundManager.h"
#include "framework/PanelManager.h"
#include "screens/PanelKit.h"
#include "screens/UIMainFactory.h"
#include "screens/WebAddressNotice.h"
#include "services/SDKSupervisorDemo.h"
#include "store/Prefs.h"
#include "ui/Button.h"
#include "ui/EventTrigger.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

using namespace panel_kit;

namespace {

constexpr const char* kPanel = "settings panel";

// The loader of the tables and texts, on the services' object.
DBManager* TextLoader() {
    platform::GameObject* sdk = platform::GameObject::FindInScenes("SDK");
    return sdk ? sdk->GetComponent<DBManager>() : nullptr;
}

// Null when there is no panel manager or no main screen under its UI root; callers must test for
// it.
UIMainFactory* MainScreen() {
    PanelManager* pm = PanelManager::mInstance;
    platform::Transform* t = pm ? pm->UITransform()->Find("UIMainFactory") : nullptr;
    return t ? t->gameObject()->GetComponent<UIMainFactory>() : nullptr;
}

// The language's own name, as its toggle shows it.
std::string OwnName(int position) {
    static const char* const kNames[] = {"English", "中文",       "Français", "日本語", "Deutsch",
                                         "한국어",  "Nederlands", "العربية",  "Русский"};
    return kNames[position];
}

}  // namespace

void UI_SettingPlane::Awake() {
    platform::GameObject* root = gameObject();
    // The toggles' order in the template is what ties each to its language; moving one there
    // changes which language it selects.
    if (platform::GameObject* area = ChildObject(root, "Panel_Language/SelectArea", kPanel))
        LanuageToggles = area->GetComponentsInChildren<platform::Toggle>(true);
    // A mismatch is only reported; Onshow and the choice handler each check positions against the
    // array they read.
    if (LanuageToggles.size() != kLanguageCodes.size())
        platform::Log::Error("the settings panel's language page has " +
                             std::to_string(LanuageToggles.size()) + " languages, not 9");
    _btnClose = Child<platform::Button>(root, "Button_Close", kPanel);
    _privacy = Child<platform::Button>(root, "Panel_Setting/Button_Privacy", kPanel);
    _language = Child<platform::Button>(root, "Panel_Setting/Button_Language", kPanel);
    _musicBtn = Child<platform::Button>(root, "Panel_Setting/Button_Sound", kPanel);
    evaluateButton = Child<platform::Button>(root, "Panel_Setting/Button_Evaluate", kPanel);
    facebookButton = Child<platform::Button>(root, "Panel_Setting/Button_FaceBook", kPanel);
    musicOn = Child<platform::Image>(root, "Panel_Setting/Button_Sound/Icon", kPanel);
    musicOff = Child<platform::Image>(root, "Panel_Setting/Button_Sound/Icon_1", kPanel);
    normalPlane = ChildObject(root, "Panel_Setting", kPanel);
    lanuagePlane = ChildObject(root, "Panel_Language", kPanel);
    _lebel = Child<platform::Text>(root, "Panel_Setting/Title", kPanel);
    _evalTex = Child<platform::Text>(root, "Panel_Setting/Button_Privacy/Text", kPanel);
    _soundTex = Child<platform::Text>(root, "Panel_Setting/Button_Sound/Text", kPanel);
    _langTex = Child<platform::Text>(root, "Panel_Setting/Button_Language/Text", kPanel);
    _langPlaneTex = Child<platform::Text>(root, "Panel_Language/Title", kPanel);
    evaluateText = Child<platform::Text>(root, "Panel_Setting/Button_Evaluate/Text", kPanel);
    faceBookText = Child<platform::Text>(root, "Panel_Setting/Button_FaceBook/Text", kPanel);
    currentLanguage_ = Child<platform::Text>(root, "Panel_Setting/Button_Language/Value", kPanel);

    platform::Ref<UI_SettingPlane> self(this);
    // Turns a method into a click listener that does nothing once the panel is gone, so the
    // buttons below share one check.
    auto on = [self](void (UI_SettingPlane::*fn)()) {
        return [self, fn] {
            if (UI_SettingPlane* me = self.get()) (me->*fn)();
        };
    };
    if (_btnClose) _btnClose->onClick.AddListener(on(&UI_SettingPlane::ClosePlane));
    if (_privacy) _privacy->onClick.AddListener(on(&UI_SettingPlane::OnPrivacy));
    if (_musicBtn) _musicBtn->onClick.AddListener(on(&UI_SettingPlane::OnclickMusic));
    if (evaluateButton) evaluateButton->onClick.AddListener(on(&UI_SettingPlane::OnEvaluate));
    if (facebookButton) facebookButton->onClick.AddListener(on(&UI_SettingPlane::OnFaceBook));
    if (_language) _language->onClick.AddListener(on(&UI_SettingPlane::OpenLanguageWin));
    if (auto* back = Child<platform::Button>(root, "Panel_Language/Button_Back", kPanel))
        back->onClick.AddListener(on(&UI_SettingPlane::CloseLanguageWin));
    for (platform::Toggle* toggle : LanuageToggles)
        toggle->onValueChanged.AddListener([self](bool ison) {
            if (UI_SettingPlane* me = self.get()) me->OnlanguageToggleChange(ison);
        });
    // The language already chosen, pressed again, is a choice too: back to the first page.
    if (GameController* gc = GameController::_instance)
        for (platform::Toggle* toggle : LanuageToggles)
            gc->AddEventTrigger(toggle->transform(), platform::EventTriggerType::PointerClick,
                                [self](platform::BaseEventData&) {
                                    // Put off through the scheduler so that a change of toggle is
                                    // handled first. A real change has by then returned to the
                                    // first page through Onshow, and BackIfUnchanged finds nothing
                                    // left to do.
                                    if (auto* s = Scheduler(); s && self.get())
                                        s->Schedule(self.get(), &UI_SettingPlane::BackIfUnchanged,
                                                    0, "");
                                });
}

void UI_SettingPlane::BackIfUnchanged() {
    // The language page still being open is the sign that the press changed nothing.
    if (lanuagePlane && lanuagePlane->activeSelf()) CloseLanguageWin();
}

// Runs on opening and again after each language choice, so it sets every label and always ends on
// the first page.
void UI_SettingPlane::Onshow() {
    SetText(_lebel, Word("Setting"));
    SetText(_evalTex, Word("PRIVACY"));
    SetText(_soundTex, Word("SOUND"));
    SetText(_langTex, Word("LANGUAGE"));
    SetText(_langPlaneTex, Word("Language"));
    SetText(evaluateText, Word("EVALUATE"));
    SetText(faceBookText, Word("FOLLOW US"));
    SetActive(normalPlane, true);
    SetActive(lanuagePlane, false);
    ShowSound(MSoundManager::isAllVolumeOn());
    // The stored language's toggle is on; switching it on here is no choice of the player's.
    const std::string stored = platform::Prefs::GetString("mLanguage");
    for (std::size_t i = 0; i < kLanguageCodes.size() && i < LanuageToggles.size(); ++i)
        if (stored == kLanguageCodes[i]) {
            // With notification this would run OnlanguageToggleChange, which loads the language
            // again and calls Onshow from within itself.
            LanuageToggles[i]->SetIsOnWithoutNotify(true);
            SetText(currentLanguage_, OwnName(static_cast<int>(i)));
        }
}

void UI_SettingPlane::OnlanguageToggleChange(bool ison) {
    // Each choice also switches the last one off; only the one switched on counts.
    if (!ison) return;
    // The callback says only that some toggle went on, not which one, so the first one found on is
    // taken as the choice.
    int chosen = -1;
    for (std::size_t i = 0; i < LanuageToggles.size(); ++i)
        if (LanuageToggles[i]->isOn()) {
            chosen = static_cast<int>(i);
            break;
        }
    if (chosen < 0) return;
    ButtonSound();
    // Position 4, for example, passes "German". A toggle beyond the table changes no language, but
    // the panel still returns to its first page.
    if (chosen < static_cast<int>(kSystemLanguages.size()))
        SettingLanguage(kSystemLanguages[static_cast<std::size_t>(chosen)]);
    // Sent only after the new texts are loaded, since listeners read their words again as soon as
    // they hear it.
    Send("UIMainLanguageSetting");
    Onshow();
}

// The parameter hides the button member of the same name, so inside this method _language is the
// system language's name.
void UI_SettingPlane::SettingLanguage(const std::string& _language) {
    DBManager* db = TextLoader();
    // Without the loader nothing is stored or saved, and the old language stays in use.
    if (!db) {
        platform::Log::Error("the language cannot change: the game's text loader is missing");
        return;
    }
    // The choice has to be made before the load, which takes no language of its own.
    db->ChooseLanguageFirst(_language);
    db->LoadlanguageInfor();
    platform::Log::Info("the language is now " + GameDataUtils::CurrentLanguage);
    // Kept within a second, like a purchase: a kill right after does not undo the choice.
    ProgressAutoSave::RequestSave();
}

void UI_SettingPlane::OpenLanguageWin() {
    ButtonSound();
    SetActive(normalPlane, false);
    SetActive(lanuagePlane, true);
}

void UI_SettingPlane::CloseLanguageWin() {
    ButtonSound();
    SetActive(lanuagePlane, false);
    SetActive(normalPlane, true);
}

void UI_SettingPlane::ShowSound(bool on) {
    SetActive(musicOn, on);
    SetActive(musicOff, !on);
    // The main screen's switch shows the same.
    if (UIMainFactory* screen = MainScreen()) {
        SetActive(screen->musicOn, on);
        SetActive(screen->musicOff, !on);
    }
}

void UI_SettingPlane::OnclickMusic() {
    ButtonSound();
    // The visible icon is the record of the current state, so ShowSound must have run first, as
    // Onshow sees to. A missing icon counts as sound off, and the press then turns it on.
    const bool wasOn = musicOn && musicOn->gameObject()->activeSelf();
    if (wasOn)
        MSoundManager::StopAllSound();
    else
        MSoundManager::OpenAllSound();
    ShowSound(!wasOn);
    // Asks for a save so that the switch is kept as promptly as a language choice.
    ProgressAutoSave::RequestSave();
}

void UI_SettingPlane::OnPrivacy() {
    ButtonSound();
    // The service is told where there is one; the page is opened either way.
    if (SDKSupervisorDemo::_ins) SDKSupervisorDemo::_ins->Privacy();
    WebAddressNotice::OpenPage("PrivacyPolicy");
}

void UI_SettingPlane::OnEvaluate() {
    ButtonSound();
    // Without a game controller the press makes its sound and nothing more.
    if (GameController* gc = GameController::_instance) gc->OpenUIGuidedScore(true);
}

void UI_SettingPlane::OnFaceBook() {
    ButtonSound();
    WebAddressNotice::OpenPage("SocialPage");
}

void UI_SettingPlane::ClosePlane() {
    ButtonSound();
    CloseCurrentPanel();
}
