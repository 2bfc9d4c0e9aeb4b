/*
 * Gives the shared vehicle rows their labels and sprites and binds them to the recycling list.
 * Since the list is handed the rows by pointer, a later refresh only has to bind the existing
 * cells again. BatchSwitch sends that refresh when the vehicles' batch choice changes.
 */
#include "screens/CustonScrollCtrl.h"

#include "data/GameDataUtils.h"
#include "factory/BatchBuy.h"
#include "framework/AtlasTextureManage.h"
#include "framework/CEventMonitor.h"
#include "resources/Resources.h"
#include "screens/EnumUtils.h"
#include "screens/UIOptionItem.h"

using CommonWorkFlow::CommonFlowEventMonitor;
using CommonWorkFlow::ListenerDel;

namespace {
// The refresh event.
constexpr const char* kUpdate = "UpdataBallScrollItem";
}  // namespace

void CustonScrollCtrl::Awake() {
    if (!cellObject)
        cellObject = platform::Resources::Load<platform::Prefab>(
            "Prefabs/UI/UIMainFactorySon/Vehicle/ItemCell");
    BaseController<OptionData>::Awake();
}

void CustonScrollCtrl::Start() {
    CommonFlowEventMonitor::AddEventListener(
        kUpdate, ListenerDel<CommonWorkFlow::CEventObj>(this, [](CustonScrollCtrl& me) {
            // A batch shows its rows once, when it is bought.
            if (!BatchBuy::Running()) me.SetCellDataNotCreate(&GameDataUtils::_ballOptionData);
        }));
    auto& rows = GameDataUtils::_ballOptionData;
    AtlasTextureManage* atlas = AtlasTextureManage::getInstance();
    const std::string pack = EnumUtils::GetTexturePackPath(TexturePackPath::WorldCarTexGroup);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Labels count from 1 and rows from 0, so row 0 becomes "Car1". The label is also the
        // sprite's name in the atlas; without an atlas manager the row still gets its label and
        // keeps its old sprite.
        rows[i]._mlebel = "Car" + std::to_string(i + 1);
        if (atlas) rows[i]._msprite = atlas->LoadAtlasSprite(pack, rows[i]._mlebel);
    }
    SetCellData(&rows);
}

// Cells of another type and cells whose object is switched off are skipped. The result is null
// when no row is left, so the caller must check it.
platform::Image* CustonScrollCtrl::GetGuidanceImage() const {
    for (Cell* c : Cells)
        if (auto* row = dynamic_cast<UIOptionItem*>(c); row && row->gameObject()->activeSelf())
            return row->ImageBtn;
    return nullptr;
}
