/*
 * Plays the scripted scenes behind the screenshot pictures, driving the booted game through a
 * Stage and counting what went wrong. A scene first writes the state it needs into the static
 * GameDataUtils store or the map, then opens a panel through GameController, lets frames pass, and
 * clicks or takes pictures by path. Scenes() hands the table to the program, which boots a new
 * game for each scene and language, so a scene may leave its panels open and its state changed.
 */
#include "SlowTrackScenes.h"

#include <cstdio>

#include "core/BigInteger.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/CEventMonitor.h"

namespace slow_track_shots {

namespace fs = std::filesystem;

namespace {

// Clicks find their target by full path, so a renamed object in the interface tree shows up as a
// failed click.
const std::string kUI = "UI_Canvas/UI/";

// For example, out "shots", "truck-empty" and "EN" give shots/truck-empty-EN.png; the UI dump
// takes the same name with .json.
fs::path Name(const fs::path& out, const std::string& what, const std::string& lang) {
    return out / (what + "-" + lang + ".png");
}

// A player with a few kinds and some diamonds.
void Player() {
    GameDataUtils::set_currentDiamond(240);
}

int Truck(Stage& s, const fs::path& out, const std::string& lang) {
    // Each failed click or picture adds 1 and the scene carries on, so one failure does not cost
    // the later pictures.
    int failed = 0;
    Player();
    GameController* gc = GameController::_instance;
    MapRoot* map = MapRoot::_instance;
    gc->OpenUITruckPanel();
    // Shot draws the present state without advancing the game, so the panel needs these frames
    // first.
    s.Frames(40);
    failed += !s.Shot(Name(out, "truck-empty", lang));
    // The host starts with no video available, so the picture above shows the panel without one;
    // the clicks below come after it is offered.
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
    // Cuts the remaining journey to 1, so the 130 frames below stand in for the whole wait.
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
    // Rows are taken by reference so the level lands in the store. It becomes the last index of
    // the ladder: five targets give level 4.
    for (auto& row : GameDataUtils::_currentAchievementsDatas)
        if (row._StrID == "GatherIncome")
            row._mLevel =
                static_cast<int>(
                    GameDataUtils::_worldAchievementsDatas[row._StrID].ReworldNum.size()) -
                1;
    // Must follow the writes above, so that the check sees the new counters and level.
    MapRoot::_instance->CheckAchievementState();
    s.VideoReady(true);
    GameController::_instance->OpenUIAchievements();
    s.Frames(40);
    return !s.Shot(Name(out, "achievements", lang));
}

int Settings(Stage& s, const fs::path& out, const std::string& lang) {
    int failed = 0;
    GameController::_instance->OpenUISetting();
    s.Frames(30);
    failed += !s.Shot(Name(out, "settings", lang));
    failed += !s.Click(kUI + "UI_SettingPlane/Panel_Setting/Button_Language");
    s.Frames(20);
    failed += !s.Shot(Name(out, "settings-language", lang));
    return failed;
}

int Rating(Stage& s, const fs::path& out, const std::string& lang) {
    int failed = 0;
    // The star names count from 0, so "4)" completes the path of the fifth star and "2)" that of
    // the third.
    const std::string stars = kUI + "UIGuidedScore/Panel_Scores/StarsList/stars (";
    GameController::_instance->OpenUIGuidedScore(false);
    s.Frames(30);
    failed += !s.Shot(Name(out, "rating", lang));
    failed += !s.Click(stars + "4)/starB");
    s.Frames(10);
    failed += !s.Shot(Name(out, "rating-five", lang));
    GameController::_instance->OpenUIGuidedScore(false);
    s.Frames(30);
    failed += !s.Click(stars + "2)/starB");
    s.Frames(10);
    failed += !s.Shot(Name(out, "rating-three", lang));
    failed += !s.Click(kUI + "UIGuidedScore/Panel_Scores/Star4lest/Button_Suggest");
    s.Frames(10);
    failed += !s.Shot(Name(out, "rating-suggest", lang));
    return failed;
}

int Agreement(Stage& s, const fs::path& out, const std::string& lang) {
    int failed = 0;
    GameController::_instance->OpenEUAgreement();
    s.Frames(30);
    failed += !s.Shot(Name(out, "agreement", lang));
    failed += !s.Click(kUI + "EUAgreement/Background_0/CloseButton");
    s.Frames(30);
    failed += !s.Shot(Name(out, "agreement-decline", lang));
    return failed;
}

int WebAddress(Stage& s, const fs::path& out, const std::string& lang) {
    GameController::_instance->OpenUISetting();
    s.Frames(30);
    int failed = !s.Click(kUI + "UI_SettingPlane/Panel_Setting/Button_Privacy");
    s.Frames(20);
    return failed + !s.Shot(Name(out, "web-address", lang));
}

// Every language chosen in turn on the settings panel's language page, as a player does, and
// the main screen after each; then back to English.
int MainInEachLanguage(Stage& s, const fs::path& out, const std::string&) {
    int failed = 0;
    const std::string page = kUI + "UI_SettingPlane/";
    // EN comes twice: the last round returns from RU and overwrites the first main-EN.png, leaving
    // nine pictures from ten rounds.
    for (const char* code : {"EN", "CN", "FR", "JP", "DE", "KR", "NED", "AR", "RU", "EN"}) {
        GameController::_instance->OpenUISetting();
        s.Frames(20);
        failed += !s.Click(page + "Panel_Setting/Button_Language");
        s.Frames(10);
        failed += !s.Click(page + "Panel_Language/SelectArea/" + code);
        s.Frames(10);
        failed += !s.Click(page + "Button_Close");
        s.Frames(30);
        // A click can land without changing the language, so the result is checked too; one round
        // can add up to five failures.
        if (GameDataUtils::CurrentLanguage != code) {
            std::fprintf(stderr, "choosing %s left the game in %s\n", code,
                         GameDataUtils::CurrentLanguage.c_str());
            ++failed;
        }
        failed += !s.Shot(out / ("main-" + std::string(code) + ".png"));
    }
    return failed;
}

}  // namespace

// The event carries no data, so CurrentLanguage and the language table must be set before this is
// called.
void SendLanguageChanged() {
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("UIMainLanguageSetting", nullptr);
}

const std::vector<Scene>& Scenes() {
    // Built on the first call and kept until exit, so the returned reference stays valid. Scenes
    // run in this order, and --only must match a name exactly.
    static const std::vector<Scene> scenes = {
        {"truck", false, Truck},
        {"achievements", false, Achievements},
        {"settings", false, Settings},
        {"rating", false, Rating},
        {"agreement", false, Agreement},
        {"web-address", false, WebAddress},
        {"languages", true, MainInEachLanguage},
    };
    return scenes;
}

}  // namespace slow_track_shots
