/*
 * Runs a two-page consent panel in which exactly one of the pages is meant to be active. Awake
 * finds the parts and wires the buttons, and OnShow writes the texts and opens the first page.
 * Declining only turns to the second page; both accept buttons end in Accepted, which records the
 * answer and closes the panel. The remaining way out is to quit the game.
 */
#include "screens/EUAgreement.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "factory/PlayerPrompts.h"
#include "framework/CEventMonitor.h"
#include "screens/PanelKit.h"
#include "screens/WebAddressNotice.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace panel_kit;

namespace {
constexpr const char* kPanel = "agreement panel";
}  // namespace

void EUAgreement::Awake() {
    platform::GameObject* root = gameObject();
    m_MainPanel = ChildObject(root, "Background_0", kPanel);
    m_ContinuePanel = ChildObject(root, "Background_1", kPanel);
    m_ContinueBut = Child<platform::Button>(root, "Background_0/ContinueButton", kPanel);
    m_CloseBut = Child<platform::Button>(root, "Background_0/CloseButton", kPanel);
    m_AgreeBut = Child<platform::Button>(root, "Background_1/AgreeBut", kPanel);
    m_ExitBut = Child<platform::Button>(root, "Background_1/ExitBut", kPanel);
    privacyTextButton = Child<platform::Button>(root, "Background_0/Message_1/TextPrivacy", kPanel);
    ServiceTextButton = Child<platform::Button>(root, "Background_0/Message_1/TextService", kPanel);
    platform::Ref<EUAgreement> self(this);
    // Turns a member function into a click handler. The handler outlives Awake, so it captures the
    // Ref and the function pointer by value, and it looks the panel up at each click: once the
    // panel is gone, the click does nothing.
    auto on = [self](void (EUAgreement::*fn)()) {
        return [self, fn] {
            if (EUAgreement* me = self.get()) (me->*fn)();
        };
    };
    if (m_ContinueBut) m_ContinueBut->onClick.AddListener(on(&EUAgreement::Continue));
    if (m_CloseBut) m_CloseBut->onClick.AddListener(on(&EUAgreement::Close));
    if (m_AgreeBut) m_AgreeBut->onClick.AddListener(on(&EUAgreement::Agree));
    if (m_ExitBut) m_ExitBut->onClick.AddListener(on(&EUAgreement::Exit));
    // The link handlers use no member of the panel, so they need no Ref. Opening a page leaves the
    // panel as it is.
    if (privacyTextButton)
        privacyTextButton->onClick.AddListener([] {
            ButtonSound();
            WebAddressNotice::OpenPage("PrivacyPolicy");
        });
    if (ServiceTextButton)
        ServiceTextButton->onClick.AddListener([] {
            ButtonSound();
            WebAddressNotice::OpenPage("TermsOfService");
        });
}

void EUAgreement::Start() {
    CommonWorkFlow::CommonFlowEventMonitor::AddEventListener(
        "UIMainLanguageSetting", CommonWorkFlow::ListenerDel<CommonWorkFlow::CEventObj>(
                                     this, [](EUAgreement& me) { me.Texts(); }));
}

// Writes the labels of both pages at once, so the second page is already in the right language
// when it is turned to. It changes no page's visibility, so a language change leaves the player
// where they were.
void EUAgreement::Texts() {
    platform::GameObject* root = gameObject();
    auto set = [root](const char* path, const char* key) {
        SetText(Child<platform::Text>(root, path, kPanel), Word(key));
    };
    set("Background_0/Title", "EUAgreement_Title");
    set("Background_0/Message_1/Text", "EUAgreement_Message");
    set("Background_0/Message_1/TextPrivacy/Text", "Privacy");
    set("Background_0/Message_1/TextService/Text", "EUAgreement_Terms");
    set("Background_0/ContinueButton/Text", "EUAgreement_Accept");
    set("Background_0/CloseButton/Text", "EUAgreement_Decline");
    set("Background_1/Title", "EUAgreement_DeclineTitle");
    set("Background_1/Message", "EUAgreement_DeclineMessage");
    set("Background_1/AgreeBut/Text", "EUAgreement_Accept");
    set("Background_1/ExitBut/Text", "EUAgreement_Quit");
}

// Sets both pages explicitly, because the panel may have been left on the second page when it was
// last shown.
void EUAgreement::OnShow() {
    Texts();
    SetActive(m_MainPanel, true);
    SetActive(m_ContinuePanel, false);
}

void EUAgreement::Accepted() {
    PlayerPrompts::AcceptAgreement();
    // The answer is stored whatever lies on top. The close is guarded because CloseCurrentPanel
    // acts on the current panel, which could be another one.
    if (IsCurrentPanel()) CloseCurrentPanel();
}

void EUAgreement::Continue() {
    ButtonSound();
    Accepted();
}

// Despite its name, this closes nothing and records nothing; it only turns to the second page.
void EUAgreement::Close() {
    ButtonSound();
    SetActive(m_ContinuePanel, true);
    SetActive(m_MainPanel, false);
}

void EUAgreement::Agree() {
    ButtonSound();
    SetActive(m_ContinuePanel, false);
    SetActive(m_MainPanel, true);
    Accepted();
}

void EUAgreement::Exit() {
    ButtonSound();
    // The game quits as the player would quit it: the progress is saved on the way out.
    platform::Engine::Get().Quit();
}

// Never closes the panel, so the question cannot be dismissed without an answer. On the second
// page it steps back without a sound; otherwise it goes through Close, click sound included.
void EUAgreement::OnDismiss() {
    if (!IsCurrentPanel()) return;
    if (m_ContinuePanel && m_ContinuePanel->activeSelf()) {
        SetActive(m_ContinuePanel, false);
        SetActive(m_MainPanel, true);
    } else {
        Close();
    }
}
