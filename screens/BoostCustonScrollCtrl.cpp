/*
 * Puts the pictures into the shared boost rows and hands those rows to the recycling list. Start
 * does this once; after that the refresh event, which BoostOffers sends after a fast cash or
 * CashX2 video, only binds the existing cells again to the same rows.
 */
#include "screens/BoostCustonScrollCtrl.h"

#include "data/GameDataUtils.h"
#include "framework/CEventMonitor.h"
#include "resources/Resources.h"
#include "screens/OptionRowIcons.h"

using CommonWorkFlow::CEventObj;
using CommonWorkFlow::CommonFlowEventMonitor;
using CommonWorkFlow::ListenerDel;

namespace {
// The refresh event.
constexpr const char* kUpdate = "UpdataBootScrollItem";
}  // namespace

void BoostCustonScrollCtrl::Awake() {
    if (!cellObject)
        cellObject = platform::Resources::Load<platform::Prefab>(
            "Prefabs/UI/UIMainFactorySon/Boost/BoostItemCell");
    BaseController<OptionData>::Awake();
}

void BoostCustonScrollCtrl::Start() {
    CommonFlowEventMonitor::AddEventListener(
        kUpdate, ListenerDel<CEventObj>(this, &BoostCustonScrollCtrl::upScrollItemData));
    auto& rows = GameDataUtils::_BoostOptionData;
    const auto& icons = OptionRowIcons::Boost();
    // Stops at the shorter of the two lists: with 10 rows and 9 icons, the last row keeps the
    // sprite it had.
    for (std::size_t i = 0; i < rows.size() && i < icons.size(); ++i)
        SetItemData(rows[i], static_cast<int>(i), OptionRowIcons::Load(icons[i]));
    SetCellData(&rows);
}

void BoostCustonScrollCtrl::SetItemData(OptionData data, int index,
                                        std::shared_ptr<platform::Sprite> sprite) {
    auto& rows = GameDataUtils::_BoostOptionData;
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    // `data` is a copy, so a caller may pass the very row being replaced, as Start does.
    data._msprite = std::move(sprite);
    rows[static_cast<std::size_t>(index)] = std::move(data);
}

void BoostCustonScrollCtrl::upScrollItemData() {
    SetCellDataNotCreate(&GameDataUtils::_BoostOptionData);
}
