/*
 * Binds one vehicle record to a purchase row and turns presses on its button into purchases.
 * UpdateContent stores the record, prices it and then sets the button's look from it. A press buys
 * through the virtual UpgradesEvent and starts a timer chain, TimeCounter and then OnHoldPoint,
 * which goes on buying until isup is set or the record says stop. Derived rows can change what is
 * bought by overriding UpgradesEvent and keep the timers. The chain runs on the controller's
 * scheduler under string keys, and a release cancels it by those keys.
 */
#include "screens/UIOptionItem.h"

#include "screens/RowLabels.h"

#include "anim/Animation.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/BatchBuy.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/AtlasTextureManage.h"
#include "framework/LogicScheduler.h"
#include "framework/MSoundManager.h"
#include "presentation/ImageGrey.h"
#include "screens/ChildLookup.h"
#include "screens/EnumUtils.h"
#include "ui/Button.h"
#include "ui/EventTrigger.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using platform::Image;
using platform::Text;

namespace {

std::shared_ptr<platform::Sprite> UiSprite(TexturePackPath pack, const std::string& name) {
    AtlasTextureManage* atlas = AtlasTextureManage::getInstance();
    return atlas ? atlas->LoadAtlasSprite(EnumUtils::GetTexturePackPath(pack), name) : nullptr;
}

CommonWorkFlow::LogicScheduler* Scheduler() {
    return GameController::_instance ? &GameController::_instance->mLogicScheduler() : nullptr;
}

}  // namespace

void UIOptionItem::Awake() {
    BaseCell<OptionData>::Awake();
    platform::Transform* root = transform();
    _lebel = ChildComponent<Text>(root, "Lebel");
    _LebelScend = ChildComponent<Text>(root, "LebelScend");
    _btn = ChildComponent<platform::Button>(root, "Button_Buy");
    btnAnim = ChildComponent<platform::Animation>(root, "Button_Buy");
    _LebelBtnText = ChildComponent<Text>(root, "Button_Buy/Text");
    _TipsImage = ChildComponent<Image>(root, "Button_Buy/Image");
    ImageBtn = ChildComponent<Image>(root, "Button_Buy/ImageBtn");
    _icon = ChildComponent<Image>(root, "ICON");
    _batchLevel = ChildComponent<Text>(root, "Button_Buy/Level");

    lvup = UiSprite(TexturePackPath::UIMain, "LvUp");
    iconLock = UiSprite(TexturePackPath::UIMain, "ICON_Lock");
    iconUnlock = UiSprite(TexturePackPath::UIMain, "ICON_Unlock");
    // The button's own sprite is taken as the resting look, so it has to be read before anything
    // replaces it.
    buttonNormal = ImageBtn ? ImageBtn->sprite : nullptr;
    buttonClick = UiSprite(TexturePackPath::UIMain, "Button_yellow");
    redSprite = UiSprite(TexturePackPath::UIMain, "Button_red");
    ICON_Unlock = UiSprite(TexturePackPath::WorldCarTexGroup, "ICON_Unlock");
    vedioImage = UiSprite(TexturePackPath::UIMain, "ICON_ADS");
}

void UIOptionItem::Start() {
    // Keeps a second Start from adding the handlers twice, which would make one press buy twice.
    if (!triggersAdded_) {
        triggersAdded_ = true;
        ItemAddEventTrigger();
    }
}

void UIOptionItem::ItemAddEventTrigger() {
    GameController* gc = GameController::_instance;
    if (!gc || !_btn) return;
    platform::Ref<UIOptionItem> self(this);
    // Wraps a member function for the trigger. The handlers are virtual, so a derived row's
    // override is the one called, and a row that is already gone is skipped.
    auto call = [self](void (UIOptionItem::*fn)(platform::BaseEventData&)) {
        return [self, fn](platform::BaseEventData& d) {
            if (UIOptionItem* row = self.get()) (row->*fn)(d);
        };
    };
    platform::Transform* button = _btn->transform();
    gc->AddEventTrigger(button, platform::EventTriggerType::PointerDown,
                        call(&UIOptionItem::OnItemPointDown));
    gc->AddEventTrigger(button, platform::EventTriggerType::PointerUp,
                        call(&UIOptionItem::OnItemPointUp));
    gc->AddEventTrigger(button, platform::EventTriggerType::PointerExit,
                        call(&UIOptionItem::OnItemPointExit));
    _btn->onClick.AddListener([self] {
        if (UIOptionItem* row = self.get()) row->OnBtnClick();
    });
}

void UIOptionItem::ItemAddEventTrigger(CommonWorkFlow::Callback<platform::BaseEventData&> fun1) {
    if (GameController* gc = GameController::_instance; gc && _btn)
        gc->AddEventTrigger(_btn->transform(), platform::EventTriggerType::PointerDown,
                            std::move(fun1));
}

void UIOptionItem::SetIcon(const std::shared_ptr<platform::Sprite>& sprite, float scale) {
    if (!_icon) return;
    _icon->sprite = sprite;
    // Back to the sprite's own size before scaling; otherwise rebinding would shrink it again each
    // time: 100, then 80, then 64 at a scale of 0.8.
    _icon->SetNativeSize();
    if (auto* rt = dynamic_cast<platform::RectTransform*>(_icon->transform()))
        rt->set_sizeDelta(rt->sizeDelta() * scale);
}

void UIOptionItem::ApplyButtonState(const OptionData& item) {
    if (!_btn) return;
    if (item.IsUpgrades) {
        _btn->set_interactable(true);
        if (_TipsImage) _TipsImage->sprite = lvup;
    } else if (item.isLock) {
        _btn->set_interactable(false);
        if (_TipsImage) _TipsImage->sprite = iconLock;
    } else {
        _btn->set_interactable(true);
        if (_TipsImage) _TipsImage->sprite = iconUnlock;
    }
    // This last step decides: a locked kind the player can afford can be pressed.
    if (item.isNeedGery) {
        _btn->set_interactable(false);
        if (_LebelBtnText) ImageGrey::OnTextGrey(_LebelBtnText);
        if (ImageBtn) {
            ImageBtn->sprite = buttonNormal;
            ImageGrey::OnImageGrey(ImageBtn);
        }
    } else {
        // A recycled row may still be grey from its last record, so the materials are cleared. The
        // sprite isn't touched, which keeps the pressed look when the row is refreshed during a
        // hold.
        _btn->set_interactable(true);
        if (_LebelBtnText) _LebelBtnText->material = nullptr;
        if (ImageBtn) ImageBtn->material = nullptr;
    }
}

void UIOptionItem::UpdateContent(OptionData item) {
    // Copied before ShowBatch changes item, so _CurrentItem keeps the map's own isNeedGery while
    // ApplyButtonState gets the batch's. For the same reason ShowBatch has to come before
    // ApplyButtonState.
    _CurrentItem = item;
    indexID = item._indexID;
    if (_LebelScend) _LebelScend->set_text(VehicleWorthText(item._mlebelPrice));
    ShowBatch(BatchBuy::VehicleQuote(item._indexID), item,
              BatchBuy::Choice(BatchList::Vehicles) == BatchSize::One);
    if (_lebel) {
        const auto& names = GameDataUtils::_languageInfor.VehicleInfor;
        auto it = names.find(item._mlebel);
        _lebel->set_text(it != names.end() ? it->second : item._mlebel);
    }
    SetIcon(item.isLock ? ICON_Unlock : item._msprite, 0.8f);
    ApplyButtonState(item);
}

// A quote of no levels also falls back to the row's own price, but affordability still comes from
// the quote unless a single level is chosen.
void UIOptionItem::ShowBatch(const BatchBuy::Quote& quote, OptionData& item, bool singleLevel) {
    // One level shows the row's own price, as the map keeps it.
    const platform::BigInteger& price =
        !singleLevel && quote.levels > 0 ? quote.total : item._mlebelBtntext;
    if (_LebelBtnText) _LebelBtnText->set_text(PriceText(price));
    if (_batchLevel) _batchLevel->set_text(BatchLevelText(quote));
    // One level keeps the map's own refresh of the row; a batch is affordable as a whole.
    if (!singleLevel) item.isNeedGery = !quote.affordable;
}

void UIOptionItem::OnItemPointDown(platform::BaseEventData&) {
    if (!_btn || !_btn->interactable()) return;
    StartHold();
}

void UIOptionItem::StartHold() {
    if (btnAnim) btnAnim->Play();
    if (ImageBtn) ImageBtn->sprite = buttonClick;
    // Cleared before the timer starts, because TimeCounter returns at once while isup is true.
    isup = false;
    UpgradesEvent();
    Count = 0;
    TimeCounter();
}

// Counts up to the point where a press becomes a hold. The first call already adds 0.1, so the
// fifth, about 0.4 s after the press, reaches 0.5 and starts the repeat.
void UIOptionItem::TimeCounter() {
    if (isup) return;
    Count += 0.1f;
    CommonWorkFlow::LogicScheduler* s = Scheduler();
    if (Count >= 0.5f) {
        OnHoldPoint();
        Count = 0;
        if (s) s->UnSchedule("TimeCounter");
        return;
    }
    if (s) s->Schedule(this, &UIOptionItem::TimeCounter, 0.1f, "TimeCounter");
}

void UIOptionItem::OnHoldPoint() {
    // Checked on each run, so a record refreshed to its maximum or to a video offer ends the
    // repeat although the button is still held.
    if (isup || _CurrentItem.isMAX || _CurrentItem.isVedioState) return;
    UpgradesEvent();
    if (CommonWorkFlow::LogicScheduler* s = Scheduler())
        s->Schedule(this, &UIOptionItem::OnHoldPoint, 0.1f, "OnHoldPoint");
}

void UIOptionItem::OnItemPointUp(platform::BaseEventData&) {
    isup = true;
    Count = 0;
    // A row in the video state keeps its sprite, so that a release doesn't wipe the offer's look.
    if (!_CurrentItem.isVedioState && ImageBtn) ImageBtn->sprite = buttonNormal;
    if (CommonWorkFlow::LogicScheduler* s = Scheduler()) {
        s->UnSchedule("TimeCounter");
        s->UnSchedule("OnHoldPoint");
    }
}

void UIOptionItem::OnItemPointExit(platform::BaseEventData& data) {
    OnItemPointUp(data);
}

void UIOptionItem::UpgradesEvent() {
    if (MapRoot* map = MapRoot::_instance) BatchBuy::BuyVehicles(*map, indexID);
}

void UIOptionItem::OnBtnClick() {
    // Only the sound: the purchase has already been made when the pointer went down.
    MSoundManager::PlaySound("Button", 1);
}

void UIOptionItem::RestoreItemStatus(bool isGrey) {
    // Cancelled first, or the next run could put the video look back over what is restored here.
    if (CommonWorkFlow::LogicScheduler* s = Scheduler()) s->UnSchedule("VedioToUpgrade");
    if (_TipsImage) _TipsImage->sprite = lvup;
    if (_LebelBtnText) _LebelBtnText->set_text(PriceText(_CurrentItem._mlebelBtntext));
    if (ImageBtn) ImageBtn->sprite = buttonNormal;
    if (_btn) _btn->set_interactable(!isGrey);
    if (isGrey) {
        if (_LebelBtnText) ImageGrey::OnTextGrey(_LebelBtnText);
        if (ImageBtn) ImageGrey::OnImageGrey(ImageBtn);
    } else {
        if (_LebelBtnText) _LebelBtnText->material = nullptr;
        if (ImageBtn) ImageBtn->material = nullptr;
    }
}
