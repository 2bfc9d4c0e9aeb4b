/*
 * Fills a shop row and keeps the free-gem row in step with the host's video. UpdateContent first
 * gives the row its plain look, then changes it for the free gem. Update calls it again when the
 * video's readiness differs from what was last drawn. A click on the free-gem row passes its offer
 * to BoostOffers, with a callback that tells where the row's icon is.
 */
#include "screens/UIShopOptionItem.h"

#include "core/GameObject.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "presentation/ImageGrey.h"
#include "screens/BoostOffers.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

std::string Word(const std::string& key) {
    return GameDataUtils::GetUnitLanguageStr(key);
}

bool VideoReady() {
    return SDKSupervisorDemo::_ins && SDKSupervisorDemo::_ins->HasVideoADS();
}

void SetText(platform::Text* t, const std::string& s) {
    // Writes only on a change, so a repeated refresh leaves an unchanged text alone.
    if (t && t->text() != s) t->set_text(s);
}

}  // namespace

const std::shared_ptr<platform::Sprite>& UIShopOptionItem::Face() const {
    return IsFreeGem() ? redSprite : buttonNormal;
}

void UIShopOptionItem::UpdateContent(OptionData item) {
    // Has to be stored before Face and IsFreeGem are used, since both read it; Update also passes
    // it in again.
    _CurrentItem = item;
    indexID = item._indexID;
    // Titles are language keys where the table has one; a text without an entry shows as it is.
    SetText(_lebel, Word(item._mlebel));
    SetText(_LebelScend, item._mScnedLabel);
    SetIcon(item._msprite, 0.8f);
    // Undoes the greyed state of an earlier fill first, so a row that was "Loading..." does not
    // stay disabled when its content changes.
    if (_btn) _btn->set_interactable(true);
    if (ImageBtn) {
        ImageBtn->sprite = Face();
        ImageBtn->material = nullptr;
    }
    if (_LebelBtnText) _LebelBtnText->material = nullptr;
    if (_TipsImage) _TipsImage->material = nullptr;
    SetText(_LebelBtnText, item._mButtonText);
    if (!IsFreeGem()) {
        if (_TipsImage) _TipsImage->gameObject()->SetActive(false);
        return;
    }
    // Remembers the state being drawn; Update compares the host against it.
    shownVideoReady_ = VideoReady();
    if (_TipsImage) {
        _TipsImage->sprite = vedioImage;
        _TipsImage->gameObject()->SetActive(true);
    }
    if (shownVideoReady_) {
        SetText(_LebelBtnText, Word("Watch"));
        return;
    }
    if (_btn) _btn->set_interactable(false);
    SetText(_LebelBtnText, Word("Loading..."));
    if (ImageBtn) ImageGrey::OnImageGrey(ImageBtn);
    if (_LebelBtnText) ImageGrey::OnTextGrey(_LebelBtnText);
    if (_TipsImage) ImageGrey::OnImageGrey(_TipsImage);
}

void UIShopOptionItem::Update() {
    // Skips rows with a negative index, and refills only when readiness flips, so an unchanged
    // frame costs just the comparison.
    if (dataIndex >= 0 && IsFreeGem() && VideoReady() != shownVideoReady_)
        UpdateContent(_CurrentItem);
}

void UIShopOptionItem::OnItemPointDown(platform::BaseEventData&) {
    // A disabled row keeps its greyed face when pressed.
    if (_btn && _btn->interactable() && ImageBtn) ImageBtn->sprite = buttonClick;
}

void UIShopOptionItem::OnItemPointUp(platform::BaseEventData& data) {
    UIOptionItem::OnItemPointUp(data);
    if (ImageBtn) ImageBtn->sprite = Face();
}

void UIShopOptionItem::OnItemPointExit(platform::BaseEventData& data) {
    // Leaving the row restores its face as a release does, so a finger sliding off does not leave
    // it looking pressed.
    OnItemPointUp(data);
}

void UIShopOptionItem::OnBtnClick() {
    UIOptionItem::OnBtnClick();
    if (!IsFreeGem()) return;
    const BoostOffer* offer = BoostOffers::Find("FreeGem");
    if (!offer) return;
    platform::Ref<UIShopOptionItem> self(this);
    // The callback looks up the icon when it is called, not at the click. If the row or its icon
    // is gone by then, it returns a default position.
    BoostOffers::AskForVideo(*offer, platform::BigInteger(0), [self] {
        UIShopOptionItem* row = self.get();
        if (!row || !row->_icon) return platform::Vec2{};
        platform::Vec3 p = row->_icon->transform()->position();
        return platform::Vec2{p.x, p.y};
    });
}
