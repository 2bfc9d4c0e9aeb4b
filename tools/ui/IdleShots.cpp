// Pictures of the batch switch of the vehicle and parts lists, the settings list's notation and
// keys rows, the lists in each notation and the key list, for looking at their layout: the
// whole game booted headless for a returning player with cash for many levels, driven through
// the buttons and keys a player presses.
//
//   idle_shots --out DIR [--languages EN,CN,AR]
//
// writes DIR/<what>-<lang>.png: vehicles-x1, vehicles-x10, vehicles-max, parts-x10,
// settings-rows, settings-rows-end (scrolled down), vehicles-scientific, vehicles-engineering,
// key-list.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ShotTools.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/NumberNotation.h"
#include "factory/BatchBuy.h"
#include "framework/CEventMonitor.h"
#include "harness/GameHarness.h"
#include "render/RenderSystem.h"
#include "screens/UIMainFactory.h"
#include "ui/ScrollRect.h"

namespace fs = std::filesystem;

namespace {

// Common start of the scene paths clicked below; it has to match the object names in the main
// screen's hierarchy.
const std::string kTabs = "UI_Canvas/UI/UIMainFactory/UIRL/CommodityPanelGroup/";

// The event carries no object, so this suits only events whose listeners can do without one.
void Send(const char* event) {
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent(event, nullptr);
}

// Returns the number of pictures that failed, or 1 when the game does not boot. The steps build on
// each other: each picture shows the state left by the presses before it, so moving one changes
// those that follow.
int ShotsIn(const std::string& lang, const fs::path& out) {
    // Saved before the game boots, so that it starts as this player.
    GameHarness::SaveReturningPlayer({0, 1, 2, 3}, "987654321098765");
    GameHarness game(GameHarness::Options{true, true});
    if (!game.BootToFactory()) {
        std::fprintf(stderr, "the game did not boot for %s\n", lang.c_str());
        return 1;
    }
    // The language is changed after booting, so its table has to be loaded again, and the event
    // then tells the screen that the language changed.
    GameDataUtils::CurrentLanguage = lang;
    if (auto* sdk = platform::GameObject::FindInScenes("SDK"))
        if (auto* db = sdk->GetComponent<DBManager>()) db->LoadlanguageInfor();
    Send("UIMainLanguageSetting");
    game.Frames(20);
    int failures = 0;
    // Runs 20 frames first so that the last change can settle. A failed save is counted and the
    // run goes on.
    auto shot = [&](const std::string& what) {
        game.Frames(20);
        game.render()->Render();
        if (!game.render()->SaveScreenshot(out / (what + "-" + lang + ".png"))) ++failures;
    };
    auto key = [&](platform::KeyCode k) {
        platform::Input::KeyDown(k);
        game.Frames(30);
    };
    // A path with nothing to press is only reported on stderr. It does not count as a failure, so
    // the picture after it may show the earlier state.
    auto click = [&](const std::string& path) {
        if (!game.Click(path)) std::fprintf(stderr, "nothing to press at %s\n", path.c_str());
        game.Frames(10);
    };

    // Both lists start from One because each press of the batch button moves on from the current
    // size: two presses take the vehicles to x10 and then max, and one takes the parts to x10.
    BatchBuy::Choose(BatchList::Vehicles, BatchSize::One);
    BatchBuy::Choose(BatchList::Parts, BatchSize::One);
    key(platform::KeyCode::Alpha5);
    shot("vehicles-x1");
    click(kTabs + "Vehicle/Button_Batch");
    shot("vehicles-x10");
    click(kTabs + "Vehicle/Button_Batch");
    shot("vehicles-max");
    key(platform::KeyCode::Alpha4);
    click(kTabs + "Upgrades/Button_Batch");
    shot("parts-x10");
    key(platform::KeyCode::Alpha1);
    shot("settings-rows");
    // Position 0 is the bottom of the list. If a link in this chain is missing, the list stays
    // where it is and the picture is still taken.
    if (auto* screen = platform::GameObject::FindInScenes("UI_Canvas/UI/UIMainFactory"))
        if (auto* main = screen->GetComponent<UIMainFactory>())
            if (auto* list = main->tabLists[UIMainFactory::Settings])
                if (auto* scroll = list->GetComponent<platform::ScrollRect>())
                    scroll->set_verticalNormalizedPosition(0);
    shot("settings-rows-end");
    // Setting the notation directly bypasses the settings row, so the two events are sent by hand
    // to have the shown texts and the money updated.
    Notation::Use(NumberNotation::Scientific);
    Send("UIMainLanguageSetting");
    Send("UpdateTextMoney");
    key(platform::KeyCode::Alpha5);
    shot("vehicles-scientific");
    // The vehicle list is still open from the picture before, so no key is needed here.
    Notation::Use(NumberNotation::Engineering);
    Send("UIMainLanguageSetting");
    Send("UpdateTextMoney");
    shot("vehicles-engineering");
    // Back to letters, so the key list and the next language in this process do not inherit the
    // engineering notation.
    Notation::Use(NumberNotation::Letters);
    Send("UIMainLanguageSetting");
    Send("UpdateTextMoney");
    key(platform::KeyCode::Escape);
    key(platform::KeyCode::F1);
    shot("key-list");
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Pictures of the batch switch, the notation and keys rows and the key list"};
    fs::path out;
    std::string languages = "EN,CN,AR";
    app.add_option("--out", out, "folder for the pictures")->required();
    app.add_option("--languages", languages, "comma-separated language codes");
    CLI11_PARSE(app, argc, argv);
    fs::create_directories(out);
    int failures = 0;
    // A language that fails to boot adds 1 and the remaining ones still run; the exit code is 0
    // only when the sum is 0.
    for (const std::string& lang : SplitList(languages))
        failures += ShotsIn(lang, out);
    return failures == 0 ? 0 : 1;
}
