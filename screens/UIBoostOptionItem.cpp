/*
 * Draws one row of the boost list and passes its press on to BoostOffers. A row is either paid in
 * diamonds or by watching a video, and IsVideoRow decides its face, icon and caption.
 * UpdateContent does the full drawing and remembers which state it drew: video ready, cooling
 * down, boost running. Update compares those with the present state each frame, rewrites only the
 * countdown texts, and calls UpdateContent again when a state has flipped.
 */
#include "screens/UIBoostOptionItem.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/AtlasTextureManage.h"
#include "framework/CEventMonitor.h"
#include "presentation/ImageGrey.h"
#include "screens/BoostOffers.h"
#include "screens/EnumUtils.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

std::string Word(const std::string& key) {
    return GameDataUtils::GetUnitLanguageStr(key);
}

bool VideoReady() {
    return SDKSupervisorDemo::_ins && SDKSupervisorDemo::_ins->HasVideoADS();
}

bool FastCashCooling() {
    return GameDataUtils::FastCashCD > 0;
}

bool IncomeBoostRunning() {
    return GameDataUtils::_AllBuffsList[2].duration > 0;
}

const std::string& MapText(std::string MapRoot::*field) {
    // The result is a reference, so the empty text must be static to outlive the call.
    static const std::string none;
    return MapRoot::_instance ? MapRoot::_instance->*field : none;
}

void SetText(platform::Text* t, const std::string& s) {
    // Update comes through here every frame; an unchanged text is not set again.
    if (t && t->text() != s) t->set_text(s);
}

}  // namespace

void UIBoostOptionItem::Awake() {
    UIOptionItem::Awake();
    if (AtlasTextureManage* atlas = AtlasTextureManage::getInstance()) {
        const std::string pack = EnumUtils::GetTexturePackPath(TexturePackPath::UIMain);
        tipads = atlas->LoadAtlasSprite(pack, "ICON_ADS");
        tipgen = atlas->LoadAtlasSprite(pack, "gem");
    }
    if (auto* rt = _LebelBtnText
                       ? dynamic_cast<platform::RectTransform*>(_LebelBtnText->transform())
                       : nullptr) {
        // The template's offsets are kept before ShowTip first moves the caption; it always
        // computes from these, so repeated calls do not add up.
        captionMin_ = rt->offsetMin();
        captionMax_ = rt->offsetMax();
    }
}

void UIBoostOptionItem::ShowTip(bool shown) {
    if (_TipsImage) _TipsImage->gameObject()->SetActive(shown);
    auto* rt = _LebelBtnText ? dynamic_cast<platform::RectTransform*>(_LebelBtnText->transform())
                             : nullptr;
    if (!rt) return;
    // Hidden, the icon's side gets the same margin as the other.
    const float margin = std::min(captionMin_.x, -captionMax_.x);
    rt->set_offsetMin({shown ? captionMin_.x : margin, captionMin_.y});
    rt->set_offsetMax({shown ? captionMax_.x : -margin, captionMax_.y});
}

const std::shared_ptr<platform::Sprite>& UIBoostOptionItem::Face() const {
    return IsVideoRow() ? redSprite : buttonNormal;
}

bool UIBoostOptionItem::IsVideoRow() const {
    return BoostOffers::IsVideoRow(_CurrentItem._mStrID, _CurrentItem._mButtonText);
}

void UIBoostOptionItem::ShowNormalButton() {
    if (_btn) _btn->set_interactable(true);
    if (ImageBtn) {
        ImageBtn->sprite = Face();
        // Rows are reused, so the grey material of an earlier state has to be taken off the image,
        // the caption and the icon.
        ImageBtn->material = nullptr;
    }
    if (_LebelBtnText) _LebelBtnText->material = nullptr;
    if (_TipsImage) _TipsImage->material = nullptr;
}

void UIBoostOptionItem::ShowGreyButton(const std::string& caption) {
    // A grey button cannot be pressed, which also keeps OnItemPointDown from swapping its sprite.
    if (_btn) _btn->set_interactable(false);
    SetText(_LebelBtnText, caption);
    if (ImageBtn) {
        ImageBtn->sprite = Face();
        ImageGrey::OnImageGrey(ImageBtn);
    }
    if (_LebelBtnText) ImageGrey::OnTextGrey(_LebelBtnText);
    if (_TipsImage) ImageGrey::OnImageGrey(_TipsImage);
}

void UIBoostOptionItem::ShowVideoButton(bool ready) {
    // Recorded even during a cool-down, so that Update has a current value to compare with once
    // the countdown ends.
    shownVideoReady_ = ready;
    if (_TipsImage) _TipsImage->sprite = tipads;
    ShowTip(true);
    // Only "FastCash2H" has a cool-down, and it outranks the video state: the countdown shows even
    // while a video is ready.
    shownCooling_ = _CurrentItem._mStrID == "FastCash2H" && FastCashCooling();
    if (shownCooling_) {
        // The cool-down's countdown takes the whole button.
        ShowGreyButton(MapText(&MapRoot::timeText));
        ShowTip(false);
        return;
    }
    if (!ready) {
        ShowGreyButton(Word("Loading..."));
        return;
    }
    SetText(_LebelBtnText, Word("Watch"));
    ShowNormalButton();
}

void UIBoostOptionItem::UpdateContent(OptionData item) {
    // The record comes by value, so Update can pass _CurrentItem itself without it being
    // overwritten while in use.
    _CurrentItem = item;
    indexID = item._indexID;
    SetText(_lebel, Word(item._mlebel));
    SetText(_LebelBtnText, item._mButtonText);
    const bool permanent = BoostOffers::IsPermanentMultiplier(item._mStrID);
    shownBoostRunning_ = item._mStrID == "CashX2" && IncomeBoostRunning();
    // A running income boost replaces the second label with its remaining time. Otherwise
    // permanent multipliers have the label translated, and other rows show it as it stands.
    SetText(_LebelScend, shownBoostRunning_ ? MapText(&MapRoot::timeTextBuffADS)
                         : permanent        ? Word(item._mScnedLabel)
                                            : item._mScnedLabel);
    SetIcon(item._msprite, 0.8f);
    if (IsVideoRow()) {
        ShowVideoButton(VideoReady());
        return;
    }
    if (_TipsImage) _TipsImage->sprite = tipgen;
    ShowTip(true);
    ShowNormalButton();
}

void UIBoostOptionItem::Update() {
    // Rows bound to no record, and those paid in diamonds, have nothing that changes by itself.
    if (dataIndex < 0 || !IsVideoRow()) return;
    const std::string& id = _CurrentItem._mStrID;
    if (id == "FastCash2H") {
        const bool cooling = FastCashCooling();
        if (cooling) SetText(_LebelBtnText, MapText(&MapRoot::timeText));
        // Drawing again only on a change covers both ends: the countdown's start greys the button,
        // its end brings back "Watch" or "Loading...".
        if (cooling != shownCooling_) UpdateContent(_CurrentItem);
    }
    if (id == "CashX2") {
        const bool running = IncomeBoostRunning();
        if (running) SetText(_LebelScend, MapText(&MapRoot::timeTextBuffADS));
        if (running != shownBoostRunning_) UpdateContent(_CurrentItem);
    }
    // "Watch" and "Loading..." follow the host from one frame to the next.
    if (!shownCooling_ && VideoReady() != shownVideoReady_) UpdateContent(_CurrentItem);
}

void UIBoostOptionItem::OnItemPointDown(platform::BaseEventData&) {
    if (_btn && _btn->interactable() && ImageBtn) ImageBtn->sprite = buttonClick;
}

void UIBoostOptionItem::OnItemPointUp(platform::BaseEventData& data) {
    UIOptionItem::OnItemPointUp(data);
    // Set after the base class has handled the release, so that a video row ends with its red face
    // whatever sprite was put there.
    if (ImageBtn) ImageBtn->sprite = Face();
}

void UIBoostOptionItem::OnItemPointExit(platform::BaseEventData& data) {
    OnItemPointUp(data);
}

platform::Vec2 UIBoostOptionItem::IconPosition() const {
    if (!_icon) return {};
    platform::Vec3 p = _icon->transform()->position();
    return {p.x, p.y};
}

void UIBoostOptionItem::OnBtnClick() {
    UIOptionItem::OnBtnClick();
    const BoostOffer* offer = BoostOffers::Find(_CurrentItem._mStrID);
    // A row whose id has no offer does nothing beyond the base class's handling of the press.
    if (!offer) return;
    GameController* gc = GameController::_instance;
    // Without a game controller the rate is zero.
    const platform::BigInteger rate = gc ? gc->caculateUnLuckType() : platform::BigInteger(0);
    if (offer->diamonds > 0) {
        BoostOffers::BuyWithDiamonds(*offer, rate);
    } else {
        platform::Ref<UIBoostOptionItem> self(this);
        // The icon's position is read when the callback runs, not at the press, since the list may
        // have scrolled; if the row is gone, a default position is given.
        BoostOffers::AskForVideo(*offer, rate, [self] {
            UIBoostOptionItem* row = self.get();
            return row ? row->IconPosition() : platform::Vec2{};
        });
    }
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("UpGentext", nullptr);
}
