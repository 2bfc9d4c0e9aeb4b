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

int Achievements(Stage& s, const fs::path& out, const std::string& lang) {
    Player();
    // Crushed vehicles past their first target, taps short of theirs, the collections at the
    // end of their ladder, and a life's cash of 1.5M.
    auto& counters = GameDataUtils::_achievementBuriedPoint;
    counters._CurshedNum = platform::BigInteger(64);
    counters._TapAndBreak = platform::BigInteger(3);
    counters._LifeTimeCash = platform::BigInteger(1500000000);
    counters._TimeInApp = platform::BigInteger(421);
    for (auto& row : GameDataUtils::_currentAchievementsDatas)
        if (row._StrID == "GatherIncome")
            row._mLevel =
                static_cast<int>(
                    GameDataUtils::_worldAchievementsDatas[row._StrID].ReworldNum.size()) -
                1;
    MapRoot::_instance->CheckAchievementState();
    s.VideoReady(true);
    GameController::_instance->OpenUIAchievements();
    s.Frames(40);
    return !s.Shot(Name(out, "achievements", lang));
}

}  // namespace

void SendLanguageChanged() {
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("UIMainLanguageSetting", nullptr);
}

const std::vector<Scene>& Scenes() {
    static const std::vector<Scene> scenes = {
        {"truck", false, Truck},
        {"achievements", false, Achievements},
    };
    return scenes;
}

}  // namespace slow_track_shots
