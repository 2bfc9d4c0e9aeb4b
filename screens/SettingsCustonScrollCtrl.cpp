/*
 * Runs the settings list and its rows. The list's Start puts icons into the shared rows of
 * GameDataUtils::_SettingsOptionData and hands them to the cells, and each cell draws its row in
 * UpdateContent. A click is told apart by the row's string ID and either opens something or
 * changes a choice. A changed choice is not written into the row: the click sends an event, the
 * list's listener has the cells filled again, and UpdateContent reads the current choice from
 * Notation or Hotkeys.
 */
#include "screens/SettingsCustonScrollCtrl.h"

#include "data/GameDataUtils.h"
#include "data/MoneyText.h"
#include "data/NumberNotation.h"
#include "framework/AtlasTextureManage.h"
#include "framework/CEventMonitor.h"
#include "framework/LogicScheduler.h"
#include "resources/Resources.h"
#include "screens/EnumUtils.h"
#include "screens/Hotkeys.h"
#include "screens/PanelKit.h"
#include "screens/UIBackups.h"
#include "screens/UISaveCode.h"
#include "screens/UIStatistics.h"
#include "screens/WebAddressNotice.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using namespace panel_kit;

namespace {
constexpr const char* kRefresh = "SettingsCustonScrollCtrl";
// The rows' icons by position.
constexpr const char* kIcons[] = {"ICON_Recovery", "ICON_Private"};
// Rows after those, by ID.
const char* IconOfRow(const std::string& id) {
    if (id == "Notation") return "ICON_Coin";
    if (id == "Hotkeys") return "ICON_Setting";
    if (id == "Statistics") return "ICON_Dashboard";
    if (id == "SaveCode") return "ICON_Note";
    // An ID without an icon gives null, and Start then leaves that row as it is.
    return nullptr;
}
// The amount the notation row writes in the chosen notation: a late-game price.
const BigInteger& NotationSample() {
    // Parsed once, on the first call, and shared by later ones; at 24 digits it is about 1.2 ×
    // 10^23.
    static const BigInteger sample = *BigInteger::Parse("123456789012345678901234");
    return sample;
}
}  // namespace

// ---- The list ---------------------------------------------------------------------------

void SettingsCustonScrollCtrl::Awake() {
    // The default prefab is loaded only when none is assigned yet.
    if (!cellObject)
        cellObject = platform::Resources::Load<platform::Prefab>(
            "Prefabs/UI/UIMainFactorySon/Settings/SettingsItemCell");
    BaseController<OptionData>::Awake();
}

void SettingsCustonScrollCtrl::Start() {
    using CommonWorkFlow::CommonFlowEventMonitor;
    using CommonWorkFlow::ListenerDel;
    CommonFlowEventMonitor::AddEventListener(
        kRefresh, ListenerDel<CommonWorkFlow::CEventObj>(
                      this, [](SettingsCustonScrollCtrl& me) { me.upScrollItemData(); }));
    // Rows hold text keys, not finished texts, so filling the cells again is enough to bring them
    // into the new language.
    CommonFlowEventMonitor::AddEventListener(
        "UIMainLanguageSetting",
        ListenerDel<CommonWorkFlow::CEventObj>(
            this, [](SettingsCustonScrollCtrl& me) { me.upScrollItemData(); }));
    auto& rows = GameDataUtils::_SettingsOptionData;
    AtlasTextureManage* atlas = AtlasTextureManage::getInstance();
    const std::string pack = EnumUtils::GetTexturePackPath(TexturePackPath::UIMain);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The first two rows get their icons by position whatever their ID, so swapping them in
        // the data would swap the wrong pictures in. Later rows can change places freely: row 2
        // with the ID "Notation" gets "ICON_Coin", and would get it at row 4 too.
        const char* icon = i < std::size(kIcons) ? kIcons[i] : IconOfRow(rows[i]._mStrID);
        if (icon)
            SetItemData(rows[i], static_cast<int>(i),
                        atlas ? atlas->LoadAtlasSprite(pack, icon) : nullptr);
    }
    SetCellData(&rows);
}

void SettingsCustonScrollCtrl::ReductionContentRectTransform() {
    BaseController<OptionData>::ReductionContentRectTransform();
}

void SettingsCustonScrollCtrl::SetItemData(OptionData data, int index,
                                           std::shared_ptr<platform::Sprite> sprite) {
    auto& rows = GameDataUtils::_SettingsOptionData;
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    data._msprite = std::move(sprite);
    // The whole row is replaced, not just its sprite, so `data` must be a copy of the row at this
    // same index. A null sprite clears the icon the row had.
    rows[static_cast<std::size_t>(index)] = data;
}

void SettingsCustonScrollCtrl::upScrollItemData() {
    SetCellDataNotCreate(&GameDataUtils::_SettingsOptionData);
}

// ---- A row ------------------------------------------------------------------------------

void UISettingsOptionItem::UpdateContent(OptionData item) {
    // The cell keeps its own copy, and OnBtnClick acts on it, so a click belongs to the row drawn
    // last even after the cell has been given another one.
    _CurrentItem = item;
    indexID = item._indexID;
    SetText(_lebel, Word(item._mlebel));
    SetText(_LebelScend, Word(item._mScnedLabel));
    SetText(_LebelBtnText, Word(item._mButtonText));
    // The two choices show what is chosen now.
    if (item._mStrID == "Notation") {
        // Overwrites the plain text set above: the phrase's placeholder is filled with the sample
        // amount in the current notation.
        SetText(_LebelScend, WithValue(Word(item._mScnedLabel), MoneyText(NotationSample())));
        SetText(_LebelBtnText, Word(Notation::Name(Notation::Current())));
    } else if (item._mStrID == "Hotkeys") {
        SetText(_LebelBtnText, Word(Hotkeys::Enabled() ? "Hotkeys_On" : "Hotkeys_Off"));
    }
    SetIcon(item._msprite, 0.8f);
    SetActive(_TipsImage, false);
    // The caption takes the whole button, as there is no icon on it.
    if (auto* rt = _LebelBtnText
                       ? dynamic_cast<platform::RectTransform*>(_LebelBtnText->transform())
                       : nullptr) {
        // Moves only the left edge; the bottom offset is kept.
        rt->set_offsetMin({18, rt->offsetMin().y});
    }
    // Puts the button back to pressable and unpressed, whatever state the cell was left in by its
    // earlier content.
    Ungrey(_btn, _LebelBtnText, {ImageBtn});
    if (ImageBtn) ImageBtn->sprite = buttonNormal;
}

void UISettingsOptionItem::OnItemPointDown(platform::BaseEventData&) {
    // The pressed picture appears only on a button that can be pressed, while release and exit
    // restore the normal one without asking. A button disabled during a press therefore does not
    // stay drawn as pressed.
    if (_btn && _btn->IsInteractable() && ImageBtn) ImageBtn->sprite = buttonClick;
}

void UISettingsOptionItem::OnItemPointUp(platform::BaseEventData&) {
    if (ImageBtn) ImageBtn->sprite = buttonNormal;
}

// Covers a press dragged off the button, so that the pressed picture goes as soon as the pointer
// leaves.
void UISettingsOptionItem::OnItemPointExit(platform::BaseEventData&) {
    if (ImageBtn) ImageBtn->sprite = buttonNormal;
}

void UISettingsOptionItem::OnBtnClick() {
    // The base class handles the click first, for every row; the ID then picks the row's own
    // action. An ID not listed below gets no further action.
    UIOptionItem::OnBtnClick();
    if (_CurrentItem._mStrID == "Privacy") {
        WebAddressNotice::OpenPage("PrivacyPolicy");
        return;
    }
    if (_CurrentItem._mStrID == "Notation") {
        // The new notation must be chosen before the events go out, because the redrawing they
        // cause reads Notation::Current().
        Notation::Choose(Notation::Next(Notation::Current()));
        // Every amount on every screen is written again, as after a change of language.
        Send("UIMainLanguageSetting");
        Send("UpdateTextMoney");
        Send(kRefresh);
        return;
    }
    if (_CurrentItem._mStrID == "Hotkeys") {
        // Switched before the refresh for the same reason: the button's caption is taken from
        // Hotkeys::Enabled() when the cell is filled.
        Hotkeys::SetEnabled(!Hotkeys::Enabled());
        Send(kRefresh);
        return;
    }
    if (_CurrentItem._mStrID == "Recovery") {
        UIBackups::Open();
        return;
    }
    if (_CurrentItem._mStrID == "Statistics") {
        UIStatistics::Open();
        return;
    }
    if (_CurrentItem._mStrID == "SaveCode") UISaveCode::Open();
}
