/*
 * Shows the shop rows kept in GameDataUtils::_ShopOptionData. Start gives the rows their icons,
 * then hands the list a pointer to that shared store; a refresh event later re-binds the list to
 * the same store, so whoever changes a row there only has to send the event.
 */
#include "screens/ShopCustonScrollCtrl.h"

#include "data/GameDataUtils.h"
#include "framework/CEventMonitor.h"
#include "resources/Resources.h"
#include "screens/OptionRowIcons.h"

using CommonWorkFlow::CEventObj;
using CommonWorkFlow::CommonFlowEventMonitor;
using CommonWorkFlow::ListenerDel;

namespace {
// The refresh event.
constexpr const char* kUpdate = "ShopCustonScrollCtrl";
}  // namespace

void ShopCustonScrollCtrl::Awake() {
    if (!cellObject)
        cellObject = platform::Resources::Load<platform::Prefab>(
            "Prefabs/UI/UIMainFactorySon/Shop/ShopItemCell");
    BaseController<OptionData>::Awake();
}

void ShopCustonScrollCtrl::Start() {
    CommonFlowEventMonitor::AddEventListener(
        kUpdate, ListenerDel<CEventObj>(this, &ShopCustonScrollCtrl::upScrollItemData));
    auto& rows = GameDataUtils::_ShopOptionData;
    const auto& icons = OptionRowIcons::Shop();
    // Stops at the shorter of the two lists, so a row without an icon entry keeps the sprite it
    // had.
    for (std::size_t i = 0; i < rows.size() && i < icons.size(); ++i)
        SetItemData(rows[i], static_cast<int>(i), OptionRowIcons::Load(icons[i]));
    SetCellData(&rows);
}

void ShopCustonScrollCtrl::SetItemData(OptionData data, int index,
                                       std::shared_ptr<platform::Sprite> sprite) {
    auto& rows = GameDataUtils::_ShopOptionData;
    // An index outside the store is ignored; the store never grows here.
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    data._msprite = std::move(sprite);
    rows[static_cast<std::size_t>(index)] = std::move(data);
}

void ShopCustonScrollCtrl::upScrollItemData() {
    SetCellDataNotCreate(&GameDataUtils::_ShopOptionData);
}
