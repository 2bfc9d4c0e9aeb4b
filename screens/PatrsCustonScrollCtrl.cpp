/*
 * Drives a list whose rows live in GameDataUtils::_PartsOptionData, not in this class. Start
 * subscribes to three events, writes a label and an icon into each row it has a picture for, and
 * then hands the list a pointer to the rows. After that, one event has the cells show the rows
 * again, and the other two switch a row's video flag on or off.
 */
#include "screens/PatrsCustonScrollCtrl.h"

#include "data/GameDataUtils.h"
#include "factory/BatchBuy.h"
#include "framework/AtlasTextureManage.h"
#include "framework/CEventMonitor.h"
#include "resources/Resources.h"
#include "screens/EnumUtils.h"

using CommonWorkFlow::CEventObj;
using CommonWorkFlow::CommonFlowEventMonitor;
using CommonWorkFlow::ListenerDel;

namespace {
// Event names.
constexpr const char* kUpdate = "UpdataPatrsScrollItem";
constexpr const char* kAppoint = "AddAppointBallData";
constexpr const char* kUnappoint = "DeleteAppointBallData";

// The picture of each visible part row, by row.
const char* const kPartIcons[] = {"ICON_Recycle", "ICON_Press", "ICON_Press", "ICON_Crush",
                                  "ICON_Crush",   "ICON_Crush", "ICON_Crush", "ICON_Gravity"};
}  // namespace

void PatrsCustonScrollCtrl::Awake() {
    // A prefab that is already assigned is kept; the default is loaded only when there is none,
    // and before the base class wakes.
    if (!cellObject)
        cellObject = platform::Resources::Load<platform::Prefab>(
            "Prefabs/UI/UIMainFactorySon/Upgrades/PartItemCel");
    BaseController<OptionData>::Awake();
}

void PatrsCustonScrollCtrl::Start() {
    CommonFlowEventMonitor::AddEventListener(
        kUpdate, ListenerDel<CEventObj>(this, [](PatrsCustonScrollCtrl& me) {
            // A batch shows its rows once, when it is bought.
            if (!BatchBuy::Running()) me.SetCellDataNotCreate(&GameDataUtils::_PartsOptionData);
        }));
    CommonFlowEventMonitor::AddEventListener(
        kAppoint, ListenerDel<CEventObj>(this, [](PatrsCustonScrollCtrl& me, CEventObj* e) {
            if (e) me.AppointData(e->partIndex, true);
        }));
    CommonFlowEventMonitor::AddEventListener(
        kUnappoint, ListenerDel<CEventObj>(this, [](PatrsCustonScrollCtrl& me, CEventObj* e) {
            if (e) me.AppointData(e->partIndex, false);
        }));
    // The bound equals the length of kPartIcons, so the two must change together. This runs before
    // SetCellData so that the rows already have labels and icons when the cells are first filled.
    for (int row = 0; row < 8; ++row)
        SetItemData(row, row, kPartIcons[row]);
    SetCellData(&GameDataUtils::_PartsOptionData);
}

void PatrsCustonScrollCtrl::SetItemData(int row, int index, const std::string& sprite) {
    auto& rows = GameDataUtils::_PartsOptionData;
    // The data may hold fewer rows than there are pictures: with 6 rows, the calls for rows 6 and
    // 7 end here.
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    OptionData& r = rows[static_cast<std::size_t>(row)];
    (void)index;
    r._mlebel = r._mStrID;
    if (AtlasTextureManage* atlas = AtlasTextureManage::getInstance())
        r._msprite =
            atlas->LoadAtlasSprite(EnumUtils::GetTexturePackPath(TexturePackPath::UIMain), sprite);
}

// Changes just the flag in the shared row and does not touch the cells; an index outside the rows
// is ignored.
void PatrsCustonScrollCtrl::AppointData(int itemIndex, bool isVedio) {
    auto& rows = GameDataUtils::_PartsOptionData;
    if (itemIndex >= 0 && itemIndex < static_cast<int>(rows.size()))
        rows[static_cast<std::size_t>(itemIndex)].isVedioState = isVedio;
}
