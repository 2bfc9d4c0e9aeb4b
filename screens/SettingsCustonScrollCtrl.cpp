#include "screens/SettingsCustonScrollCtrl.h"

#include "data/GameDataUtils.h"
#include "framework/AtlasTextureManage.h"
#include "framework/CEventMonitor.h"
#include "framework/LogicScheduler.h"
#include "resources/Resources.h"
#include "screens/EnumUtils.h"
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
constexpr const char* kIcons[] = {"ICON_Recovery", "ICON_Private", "ICON_Dashboard", "ICON_Note"};
}  // namespace

// ---- The list ---------------------------------------------------------------------------

void SettingsCustonScrollCtrl::Awake() {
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
    CommonFlowEventMonitor::AddEventListener(
        "UIMainLanguageSetting",
        ListenerDel<CommonWorkFlow::CEventObj>(
            this, [](SettingsCustonScrollCtrl& me) { me.upScrollItemData(); }));
    auto& rows = GameDataUtils::_SettingsOptionData;
    AtlasTextureManage* atlas = AtlasTextureManage::getInstance();
    const std::string pack = EnumUtils::GetTexturePackPath(TexturePackPath::UIMain);
    for (std::size_t i = 0; i < rows.size() && i < std::size(kIcons); ++i)
        SetItemData(rows[i], static_cast<int>(i),
                    atlas ? atlas->LoadAtlasSprite(pack, kIcons[i]) : nullptr);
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
    rows[static_cast<std::size_t>(index)] = data;
}

void SettingsCustonScrollCtrl::upScrollItemData() {
    SetCellDataNotCreate(&GameDataUtils::_SettingsOptionData);
}

// ---- A row ------------------------------------------------------------------------------

void UISettingsOptionItem::UpdateContent(OptionData item) {
    _CurrentItem = item;
    indexID = item._indexID;
    SetText(_lebel, Word(item._mlebel));
    SetText(_LebelScend, Word(item._mScnedLabel));
    SetText(_LebelBtnText, Word(item._mButtonText));
    SetIcon(item._msprite, 0.8f);
    SetActive(_TipsImage, false);
    // The caption takes the whole button, as there is no icon on it.
    if (auto* rt = _LebelBtnText
                       ? dynamic_cast<platform::RectTransform*>(_LebelBtnText->transform())
                       : nullptr) {
        rt->set_offsetMin({18, rt->offsetMin().y});
    }
    Ungrey(_btn, _LebelBtnText, {ImageBtn});
    if (ImageBtn) ImageBtn->sprite = buttonNormal;
}

void UISettingsOptionItem::OnItemPointDown(platform::BaseEventData&) {
    if (_btn && _btn->IsInteractable() && ImageBtn) ImageBtn->sprite = buttonClick;
}

void UISettingsOptionItem::OnItemPointUp(platform::BaseEventData&) {
    if (ImageBtn) ImageBtn->sprite = buttonNormal;
}

void UISettingsOptionItem::OnItemPointExit(platform::BaseEventData&) {
    if (ImageBtn) ImageBtn->sprite = buttonNormal;
}

void UISettingsOptionItem::OnBtnClick() {
    UIOptionItem::OnBtnClick();
    if (_CurrentItem._mStrID == "Privacy") {
        WebAddressNotice::OpenPage("PrivacyPolicy");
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
