/*
 * Connects the save-code panel's buttons to SaveToolsInGame and shows what came of each action.
 * Awake finds the widgets and attaches the handlers, and OnEnter fills in the texts. Each export
 * or import handler makes one SaveToolsInGame call and passes the result to Show, which writes it
 * to the status line. The panel keeps no save data and does no checking of codes itself.
 */
#include "screens/UISaveCode.h"

#include "core/GameObject.h"
#include "factory/SaveToolsInGame.h"
#include "framework/PanelManager.h"
#include "screens/PanelKit.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace panel_kit;

namespace {
constexpr const char* kPanel = "save-code panel";
constexpr const char* kCard = "Panel_SaveCode/";
const platform::Color kGood{0.12f, 0.42f, 0.10f, 1};
const platform::Color kBad{0.70f, 0.12f, 0.10f, 1};
}  // namespace

// Returns null when there is no PanelManager, so callers have to check the result.
UISaveCode* UISaveCode::Open() {
    PanelManager* pm = PanelManager::instance();
    return pm ? pm->OpenPanel<UISaveCode>("UISaveCode", "Prefabs/UI/UI_SaveCode",
                                          OpenPanelType::Open_NotDisable)
              : nullptr;
}

void UISaveCode::Awake() {
    platform::GameObject* root = gameObject();
    const std::string card = kCard;
    title_ = Child<platform::Text>(root, card + "Title", kPanel);
    info_ = Child<platform::Text>(root, card + "Text", kPanel);
    status_ = Child<platform::Text>(root, card + "Status", kPanel);
    export_ = Child<platform::Button>(root, card + "Button_Export", kPanel);
    fromClipboard_ = Child<platform::Button>(root, card + "Button_ImportClipboard", kPanel);
    fromFile_ = Child<platform::Button>(root, card + "Button_ImportFile", kPanel);
    close_ = Child<platform::Button>(root, card + "Button_Close", kPanel);
    exportText_ = Child<platform::Text>(root, card + "Button_Export/com/Text", kPanel);
    clipboardText_ = Child<platform::Text>(root, card + "Button_ImportClipboard/com/Text", kPanel);
    fileText_ = Child<platform::Text>(root, card + "Button_ImportFile/com/Text", kPanel);
    // Each button is wired only if it was found, so one missing from the template leaves the
    // others working.
    if (export_) export_->onClick.AddListener([this] { OnExport(); });
    if (fromClipboard_) fromClipboard_->onClick.AddListener([this] { OnImportClipboard(); });
    if (fromFile_) fromFile_->onClick.AddListener([this] { OnImportFile(); });
    if (close_)
        close_->onClick.AddListener([this] {
            ButtonSound();
            // A press that arrives while another panel is on top must not close that one.
            if (IsCurrentPanel()) CloseCurrentPanel();
        });
}

void UISaveCode::OnEnter() {
    BaseView::OnEnter();
    SetText(title_, Word("SaveCode_Title"));
    SetText(info_, Word("SaveCode_Text"));
    SetText(exportText_, Word("SaveCode_Export"));
    SetText(clipboardText_, Word("SaveCode_ImportClipboard"));
    SetText(fileText_, Word("SaveCode_ImportFile"));
    // Clears the result of the last visit, which would otherwise look like news about this one.
    SetText(status_, "");
}

// Colour and text are set together, so a failure after a success does not keep the green.
void UISaveCode::Show(bool ok, const std::string& text) {
    if (!status_) return;
    status_->color = ok ? kGood : kBad;
    status_->set_text(text);
}

// The text in the result is shown as it is, for success and failure alike, so SaveToolsInGame has
// to supply wording fit for the player.
void UISaveCode::OnExport() {
    ButtonSound();
    const SaveToolsInGame::Result r = SaveToolsInGame::Export();
    Show(r.ok, r.text);
}

void UISaveCode::OnImportClipboard() {
    ButtonSound();
    // Only the source differs from the file import; refusals come back as a result with ok false
    // and are shown in red.
    const SaveToolsInGame::Result r = SaveToolsInGame::ImportFromClipboard();
    Show(r.ok, r.text);
}

void UISaveCode::OnImportFile() {
    ButtonSound();
    const SaveToolsInGame::Result r = SaveToolsInGame::ImportFromFile();
    Show(r.ok, r.text);
}
