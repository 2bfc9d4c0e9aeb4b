#include "SlowTrackScenes.h"

#include "core/BigInteger.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/CEventMonitor.h"

namespace slow_track_shots {

namespace fs = std::filesystem;

namespace {

const std::string kUI = "UI_Canvas/UI/";

fs::path Name(const fs::path& out, const std::string& what, const std::string& lang) {
    return out / (what + "-" + lang + ".png");
}

// A player with a few kinds and some diamonds.
void Player() {
    GameDataUtils::set_currentDiamond(240);
}

int Truck(Stage& s, const fs::path& out, const std::string& lang) {
    int failed = 0;
    Player();
    GameController* gc = GameController::_instance;
    MapRoot* map = MapRoot::_instance;
    gc->OpenUITruckPanel();
    s.Frames(40);
    failed += !s.Shot(Name(out, "truck-empty", lang));
    s.VideoReady(true);
    s.Frames(70);
    failed += !s.Click(kUI + "UITruckPanel/Panel_Truck/TruckButton");
    s.Frames(5);
    s.VideoReady(true);
    s.Frames(70);
    failed += !s.Click(kUI + "UITruckPanel/Panel_Truck/TruckButton");
    s.Frames(40);
    failed += !s.Shot(Name(out, "truck-loading", lang));
    for (int i = 0; i < 3; ++i)
        map->BeginTransportTruckAward();
    gc->OpenUITruckPanel();
    s.Frames(70);
    failed += !s.Shot(Name(out, "truck-full", lang));
    GameDataUtils::_AllBuffsList[4].duration = 1;
    s.Frames(130);
    failed += !s.Shot(Name(out, "truck-arrived", lang));
    return failed;
}

}  // namespace

void SendLanguageChanged() {
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("UIMainLanguageSetting", nullptr);
}

const std::vector<Scene>& Scenes() {
    static const std::vector<Scene> scenes = {
        {"truck", false, Truck},
    };
    return scenes;
}

}  // namespace slow_track_shots
