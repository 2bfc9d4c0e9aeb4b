/*
 * Binds a machine part's record to a purchase row that can also offer a free level for watching a
 * video. UpdateContent draws the ordinary row first and lets VedioToUpgrade paint over it when the
 * map's event names this part; VedioToUpgrade then repeats every second to follow whether a video
 * is ready. Presses go through PartsItemPointDown, which either shows the video or buys and starts
 * the inherited hold timer. The hold's later purchases come back through UpgradesEvent.
 */
#include "screens/UIPartsOptionItem.h"

#include "screens/RowLabels.h"

#include <cstdio>

#include "anim/Animation.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/BatchBuy.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/LogicScheduler.h"
#include "presentation/ImageGrey.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/Button.h"
#include "ui/EventTrigger.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

// A float in the general format: no trailing zeros, no point for whole values.
std::string General(float v) {
    // 2.50 becomes "2.5" and 3 becomes "3"; with six significant digits, 1234567 becomes
    // "1.23457e+06".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

void UIPartsOptionItem::Awake() {
    UIOptionItem::Awake();
    if (GameController* gc = GameController::_instance) _mapRoot = gc->_mapRoot();
}

void UIPartsOptionItem::UpdateContent(OptionData item) {
    _CurrentItem = item;
    indexID = item._indexID;
    if (_LebelScend)
        _LebelScend->set_text(PartLevelText(
            item._mPromotionLevel,
            General(item._mlebelData) + GameDataUtils::GetUnitLanguageStr(item._munitStr)));
    if (item.isMAX) {
        if (_LebelBtnText) _LebelBtnText->set_text(GameDataUtils::GetUnitLanguageStr("MAX"));
        // Cleared because a recycled row may still show another part's level.
        if (_batchLevel) _batchLevel->set_text("");
    } else {
        ShowBatch(BatchBuy::PartQuote(item._indexID), item,
                  BatchBuy::Choice(BatchList::Parts) == BatchSize::One);
    }
    if (_lebel) {
        const auto& names = GameDataUtils::_languageInfor.Upgrades;
        auto it = names.find(item._mlebel);
        _lebel->set_text(it != names.end() ? it->second : item._mlebel);
    }
    SetIcon(item._msprite, 1.0f);
    // The last binding may have left the red video sprite, and ApplyButtonState resets the sprite
    // only for a greyed button.
    if (ImageBtn) ImageBtn->sprite = buttonNormal;
    ApplyButtonState(item);
    // The part offered for a free level: its row takes the video even when cash is short.
    if (IsOfferedPart()) VedioToUpgrade();
}

// All of it must hold: the row has a data index, its record is in the video state, and it is the
// part the map's event names. VedioToUpgrade ends its own repeat once this fails.
bool UIPartsOptionItem::IsOfferedPart() const {
    MapRoot* map = _mapRoot ? _mapRoot : MapRoot::_instance;
    return dataIndex >= 0 && _CurrentItem.isVedioState && map &&
           _CurrentItem._indexID == map->cEventObj.partIndex;
}

void UIPartsOptionItem::ItemAddEventTrigger() {
    GameController* gc = GameController::_instance;
    if (!gc || !_btn) return;
    // A recycled row may carry the entries of an earlier binding; it starts again from none.
    if (auto* trigger = _btn->gameObject()->GetComponent<platform::EventTrigger>())
        gc->RemoveEventTrigger(trigger);
    platform::Ref<UIPartsOptionItem> self(this);
    platform::Transform* button = _btn->transform();
    gc->AddEventTrigger(button, platform::EventTriggerType::PointerDown,
                        [self](platform::BaseEventData& d) {
                            if (auto* row = self.get()) row->PartsItemPointDown(d);
                        });
    gc->AddEventTrigger(button, platform::EventTriggerType::PointerUp,
                        [self](platform::BaseEventData& d) {
                            if (auto* row = self.get()) row->OnItemPointUp(d);
                        });
    gc->AddEventTrigger(button, platform::EventTriggerType::PointerExit,
                        [self](platform::BaseEventData& d) {
                            if (auto* row = self.get()) row->OnItemPointExit(d);
                        });
    _btn->onClick.AddListener([self] {
        if (auto* row = self.get()) row->OnBtnClick();
    });
}

// Does nothing, so that the base's press, which would buy and start a hold, can't run beside
// PartsItemPointDown.
void UIPartsOptionItem::OnItemPointDown(platform::BaseEventData&) {}

void UIPartsOptionItem::PartsItemPointDown(platform::BaseEventData&) {
    if (!_btn || !_btn->interactable()) return;
    MapRoot* map = _mapRoot ? _mapRoot : MapRoot::_instance;
    if (_CurrentItem.isVedioState && map && _CurrentItem._indexID == map->cEventObj.partIndex) {
        SDKSupervisorDemo::GADesignEvent("MachineFreeUp_Click", {});
        if (SDKSupervisorDemo* sdk = SDKSupervisorDemo::_ins) {
            int part = _CurrentItem._indexID;
            // The callback takes the part's number rather than the row and looks the map up
            // afresh, since the row may show another part by the time the video ends.
            sdk->ShowADS(2, 13, [part] {
                SDKSupervisorDemo::GADesignEvent("MachineFreeUp_Ads", {"2"});
                if (MapRoot* m = MapRoot::_instance) m->BuyOrUpgrateItemParts(part, true);
            });
        }
        // A press on an offered part makes no ordinary purchase and starts no hold.
        return;
    }
    if (btnAnim) btnAnim->Play();
    if (ImageBtn) ImageBtn->sprite = buttonClick;
    isup = false;
    if (map) BatchBuy::BuyParts(*map, _CurrentItem._indexID);
    Count = 0;
    TimeCounter();
}

// Called by OnHoldPoint for each repeat; the first purchase of a press is made in
// PartsItemPointDown.
void UIPartsOptionItem::UpgradesEvent() {
    MapRoot* map = _mapRoot ? _mapRoot : MapRoot::_instance;
    if (map) BatchBuy::BuyParts(*map, _CurrentItem._indexID);
}

void UIPartsOptionItem::VedioToUpgrade() {
    // The offer has ended or the row shows another part now: its own binding has its look.
    if (!IsOfferedPart()) return;
    SDKSupervisorDemo* sdk = SDKSupervisorDemo::_ins;
    // With a video ready the button is enabled even if ApplyButtonState has just greyed it;
    // without one it is greyed even if the cash is there.
    if (sdk && sdk->HasVideoADS()) {
        if (_btn) _btn->set_interactable(true);
        if (_TipsImage) _TipsImage->sprite = vedioImage;
        if (_LebelBtnText) {
            _LebelBtnText->set_text(GameDataUtils::GetUnitLanguageStr("Watch"));
            _LebelBtnText->material = nullptr;
        }
        if (ImageBtn) {
            ImageBtn->sprite = redSprite;
            ImageBtn->material = nullptr;
        }
    } else {
        if (_btn) _btn->set_interactable(false);
        if (_TipsImage) _TipsImage->sprite = lvup;
        if (_LebelBtnText) ImageGrey::OnTextGrey(_LebelBtnText);
        if (ImageBtn) {
            ImageBtn->sprite = buttonNormal;
            ImageGrey::OnImageGrey(ImageBtn);
        }
    }
    // Runs again in a second under the key RestoreItemStatus cancels, so the look follows the
    // video's availability without a new binding.
    if (GameController* gc = GameController::_instance)
        gc->mLogicScheduler().Schedule(this, &UIPartsOptionItem::VedioToUpgrade, 1.0f,
                                       "VedioToUpgrade");
}
