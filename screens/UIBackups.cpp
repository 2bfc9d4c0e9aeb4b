/*
 * Lists the saved game's backups and restores the one whose button is pressed. Awake collects the
 * fixed rows of the template, and each OnEnter clears the status line and fills the rows from
 * SaveToolsInGame. Refresh also records the name behind each visible row in shown_, and OnRestore
 * goes by that record, so a button restores the backup its row displays.
 */
#include "screens/UIBackups.h"

#include "core/GameObject.h"
#include "factory/SaveToolsInGame.h"
#include "framework/PanelManager.h"
#include "screens/PanelKit.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace panel_kit;

namespace {
constexpr const char* kPanel = "backups list";
const platform::Color kBad{0.70f, 0.12f, 0.10f, 1};
const platform::Color kGood{0.12f, 0.42f, 0.10f, 1};

// "Backup_start", "Backup_hourly", ...: why the backup was taken, in the player's words.
std::string Reason(const std::string& reason) {
    std::string key = "Backup_" + reason;
    std::string word = Word(key);
    // When the lookup gives back the key itself there is no wording for it, and the bare reason is
    // shown: "hourly" rather than "Backup_hourly".
    return word == key ? reason : word;
}
}  // namespace

UIBackups* UIBackups::Open() {
    PanelManager* pm = PanelManager::instance();
    // Gives null when there is no panel manager, so callers must test the result.
    return pm ? pm->OpenPanel<UIBackups>("UIBackups", "Prefabs/UI/UI_Backups",
                                         OpenPanelType::Open_NotDisable)
              : nullptr;
}

void UIBackups::Awake() {
    platform::GameObject* root = gameObject();
    const std::string card = "Panel_Backups/";
    title_ = Child<platform::Text>(root, card + "Title", kPanel);
    info_ = Child<platform::Text>(root, card + "Text", kPanel);
    status_ = Child<platform::Text>(root, card + "Status", kPanel);
    close_ = Child<platform::Button>(root, card + "Button_Close", kPanel);
    // The row, name and caption lists grow together, so one index fits all three.
    for (int i = 0; i < kRows; ++i) {
        const std::string row = card + "Row_" + std::to_string(i);
        rows_.push_back(ChildObject(root, row, kPanel));
        names_.push_back(Child<platform::Text>(root, row + "/Name", kPanel));
        captions_.push_back(Child<platform::Text>(root, row + "/Button_Restore/com/Text", kPanel));
        if (auto* b = Child<platform::Button>(root, row + "/Button_Restore", kPanel))
            b->onClick.AddListener([this, i] { OnRestore(i); });
    }
    if (close_)
        close_->onClick.AddListener([this] {
            ButtonSound();
            if (IsCurrentPanel()) CloseCurrentPanel();
        });
}

void UIBackups::OnEnter() {
    BaseView::OnEnter();
    SetText(title_, Word("Backup_Title"));
    SetText(status_, "");
    Refresh();
}

void UIBackups::Refresh() {
    const auto backups = SaveToolsInGame::Backups();
    SetText(info_, Word(backups.empty() ? "Recovery_None" : "Backup_Text"));
    shown_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Used rows always come first, which keeps shown_ in step with the row numbers. With three
        // backups, rows 0 to 2 are filled and 3 to 9 hidden; with twelve, only the first ten
        // appear.
        const bool used = i < backups.size();
        SetActive(rows_[i], used);
        if (!used) continue;
        shown_.push_back(backups[i].name);
        SetText(names_[i], backups[i].takenUtc + " UTC\n" + Reason(backups[i].reason));
        SetText(captions_[i], Word("Restore"));
    }
}

void UIBackups::OnRestore(int row) {
    ButtonSound();
    // A row number without a recorded backup is ignored.
    if (row < 0 || row >= static_cast<int>(shown_.size())) return;
    // The name recorded at the last Refresh is used rather than a new listing, whose order could
    // differ from what is on screen.
    const SaveToolsInGame::Result r =
        SaveToolsInGame::Restore(shown_[static_cast<std::size_t>(row)]);
    if (status_) {
        status_->color = r.ok ? kGood : kBad;
        status_->set_text(r.text);
    }
}
