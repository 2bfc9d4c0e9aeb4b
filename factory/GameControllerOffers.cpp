// The openers of the panels that offer the random events' rewards, and the question before
// level mode.
#include <string>

#include "core/Log.h"
#include "data/EventRecords.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/PanelManager.h"
#include "screens/UILevelModeConfirm.h"
#include "screens/UILuck.h"
#include "screens/UIRandomEventSP.h"

namespace {

template <class T>
T* Open(const char* name, const char* path) {
    PanelManager* pm = PanelManager::instance();
    T* panel = pm ? pm->OpenPanel<T>(name, path, OpenPanelType::Open_NotDisable) : nullptr;
    if (!panel) platform::Log::Error(std::string("the panel ") + name + " cannot be opened");
    return panel;
}

bool IsLuckyEvent(const std::string& id) {
    return id == "4Multi" || id == "8Multi" || id == "FreeMoney";
}

}  // namespace

void GameController::OpenUILuck(const RandomContentText& tex) {
    // The special project carries no event when the draw found none (every weight 0): it is
    // taken off the line and comes back with a new draw, as a tapped one does.
    if (!IsLuckyEvent(tex.StrID)) {
        platform::Log::Warning("the special project carries no lucky event (\"" + tex.StrID +
                               "\"); it comes back later");
        if (MapRoot* map = _mapRoot()) map->RandomComeAgain();
        return;
    }
    if (UILuck* panel = Open<UILuck>("UILuck", "Prefabs/UI/UI_Luck")) panel->ShowInit(tex);
}

void GameController::OpenUIRandomEventSP(const RandomContentText& _randomContentText,
                                         const std::shared_ptr<platform::Sprite>& buffSprite,
                                         bool isNewPlayer) {
    if (auto* panel = Open<UIRandomEventSP>("UI_RandomEventSP", "Prefabs/UI/UI_RandomEventSP"))
        panel->InitRandomEventSP(_randomContentText, buffSprite, isNewPlayer);
}

void GameController::OpenUILevelModeConfirm(std::function<void()> onConfirm) {
    if (auto* panel =
            Open<UILevelModeConfirm>("UILevelModeConfirm", "Prefabs/UI/UI_LevelModeConfirm"))
        panel->OnShow(std::move(onConfirm));
}
