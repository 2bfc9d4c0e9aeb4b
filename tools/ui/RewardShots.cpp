// Pictures of the luck panel, the special-event panel, the main screen's status widgets and
// level mode in each of their states, for looking at their layout.
//
//   reward_shots --out DIR [--resources DIR] [--languages EN,CN,AR]
//
// For each language the whole game is booted headless, a player past the tutorial who owns a
// few vehicle kinds is set up, and each state is brought about through the game's own
// openers and buff operations: DIR/<name>-<lang>.png, with a UI dump beside each picture.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ShotTools.h"
#include "core/BigInteger.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "data/DBManager.h"
#include "data/EventRecords.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/CEventMonitor.h"
#include "framework/PanelManager.h"
#include "harness/GameHarness.h"
#include "host/DesktopHost.h"
#include "host/NativeHost.h"
#include "line/DropCameraScroll.h"
#include "render/RenderSystem.h"
#include "resources/Resources.h"
#include "screens/UIMainFactory.h"

namespace fs = std::filesystem;
using platform::BigInteger;

namespace {

RandomContentText Row(const std::vector<RandomContentText>& rows, const std::string& id) {
    for (const auto& r : rows)
        if (r.StrID == id) return r;
    return {};
}

UIMainFactory* MainScreen() {
    auto* go = platform::GameObject::FindInScenes("UI_Canvas/UI/UIMainFactory");
    return go ? go->GetComponent<UIMainFactory>() : nullptr;
}

class ShotGame {
  public:
    ShotGame(const fs::path& resources, const std::string& language) {
        game_ = std::make_unique<GameHarness>(GameHarness::Options{false, true});
        if (!resources.empty()) platform::Resources::SetRoot(resources);
        platform::HostSettings settings;
        settings.video = platform::VideoAvailability::Never;
        host_ = std::make_shared<platform::DesktopHost>(settings);
        host_->ScriptVideos(platform::ScriptedVideo::Endless);
        platform::NativeHost::Install(host_);
        platform::Engine::Get().AddSystem(host_.get());
        ok_ = game_->BootToFactory();
        if (!ok_) return;
        GameDataUtils::IsinGuidance = false;
        GameDataUtils::CurrentLanguage = language;
        if (auto* sdk = platform::GameObject::FindInScenes("SDK"))
            if (auto* db = sdk->GetComponent<DBManager>()) db->LoadlanguageInfor();
        CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("UIMainLanguageSetting", nullptr);
        // A player a little way in: three kinds, some cash and diamonds.
        GameDataUtils::_currentMoney = *BigInteger::Parse("1" + std::string(12, '0'));
        for (int kind = 0; kind < 3; ++kind)
            MapRoot::_instance->BuyOrUpgrateItemBall(kind, false);
        // Back down to the machines, where the special project falls.
        if (DropCameraScroll* scroll = MapRoot::_instance->DropCtrl()) scroll->LerpPos(13876);
        GameDataUtils::_currentMoney = *BigInteger::Parse("86412345");
        GameDataUtils::set_currentDiamond(35);
        CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("UpdateTextMoney", nullptr);
        CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("UpGentext", nullptr);
        game_->Frames(120);
    }
    ~ShotGame() {
        game_.reset();
        platform::NativeHost::Install(nullptr);
    }
    bool ok() const { return ok_; }
    GameHarness& game() { return *game_; }
    platform::DesktopHost& host() { return *host_; }

    bool Shot(const fs::path& png) {
        auto* render = game_->render();
        render->Render();
        bool ok = render->SaveScreenshot(png);
        fs::path dump = png;
        dump.replace_extension(".json");
        return WriteUiDump(dump) && ok;
    }
    void CloseTop() {
        if (PanelManager* pm = PanelManager::instance()) pm->CloseCurrentPanel();
        game_->Frames(5);
    }

  private:
    std::unique_ptr<GameHarness> game_;
    std::shared_ptr<platform::DesktopHost> host_;
    bool ok_ = false;
};

int Shots(const fs::path& out, const fs::path& resources, const std::vector<std::string>& langs) {
    fs::create_directories(out);
    int failures = 0;
    for (const std::string& lang : langs) {
        ShotGame shot(resources, lang);
        if (!shot.ok()) {
            std::fprintf(stderr, "the game did not boot for %s\n", lang.c_str());
            return 1;
        }
        GameHarness& game = shot.game();
        GameController* gc = GameController::_instance;
        MapRoot* map = MapRoot::_instance;
        auto take = [&](const std::string& name) {
            if (!shot.Shot(out / (name + "-" + lang + ".png"))) ++failures;
        };

        // The main screen with nothing running, and its level-mode button.
        take("main-idle");

        // The special project falling down the line, and the panel its tap opens.
        const char* project = "MapRoot/WorldBallList/BigProjectSpecific";
        const bool inView = game.RunUntil(
            [project] {
                auto* go = platform::GameObject::FindInScenes(project);
                const float y = go ? go->transform()->position().y : 99;
                return y < 4.5f && y > -2.0f;
            },
            150 * 60);
        if (inView) {
            take("line-special-project");
            game.Press(project);
            game.Release();
            game.Frames(30);
            take("luck-from-tap");
            shot.CloseTop();
        } else {
            std::fprintf(stderr, "the special project did not fall into view\n");
            ++failures;
        }

        // The luck panel: each event while the video loads and once it is offered.
        for (const char* id : {"4Multi", "8Multi", "FreeMoney"}) {
            const std::string name = std::string("luck-") + id;
            shot.host().SetVideoReady(false);
            gc->OpenUILuck(Row(GameDataUtils::_randomContentText, id));
            game.Frames(40);
            take(name + "-loading");
            shot.host().SetVideoReady(true);
            game.Frames(10);
            take(name + "-offered");
            shot.CloseTop();
        }

        // The special-event panel: free, then for a video while it loads and once offered.
        const char* kinds[] = {"Firepower", "RareMetals", "Bomb"};
        UIMainFactory* screen = MainScreen();
        for (int i = 0; i < 3 && screen; ++i) {
            GameDataUtils::randomIndex = i;
            auto sprite = screen->LoadTexturePackageImage(i + 3);
            const RandomContentText text = Row(GameDataUtils::_randomContentTextSP, kinds[i]);
            shot.host().SetVideoReady(i != 1);
            gc->OpenUIRandomEventSP(text, sprite, i == 0);
            game.Frames(40);
            take(std::string("special-") + kinds[i] + (i == 0 ? "-free" : "-video"));
            if (i == 1) {
                shot.host().SetVideoReady(true);
                game.Frames(10);
                take(std::string("special-") + kinds[i] + "-video-offered");
            }
            shot.CloseTop();
        }

        // The special-event offer on the main screen, half way through its countdown.
        shot.host().SetVideoReady(true);
        CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("AppearSpBUff", nullptr);
        game.Frames(700);
        take("main-special-offer");
        if (screen) screen->OnRandomEventSPDown();
        game.Frames(30);
        shot.CloseTop();

        // Every buff running at once, the line blocked, a truck on its way.
        map->AddDefineBuff("8Multi");
        map->AddDefineBuff("CashX4");
        map->AddDefineBuff("CashX2");
        map->AddDefineBuff("CashX2");
        map->AddDefineBuff("Bomb");
        map->DispatchBuff();
        map->AddDefineBuff("Truck4Multi");
        GameDataUtils::_AllBuffsList[4].duration = 12000;
        GameDataUtils::_AllBuffsList[4].mlevel = 3;
        map->truckDuration = "3:20:0";
        if (screen) screen->TheInfoOfTruck();
        game.Frames(60 * 20);
        map->set_MfactoryFlowState(FactoryFlowState::ExtrusionBlock);
        game.Frames(2);
        take("main-buffs-running");
        map->set_MfactoryFlowState(FactoryFlowState::NormalFlow);
        GameDataUtils::_AllBuffsList[4] = {};
        map->isGainTruck = true;
        if (screen) screen->TheInfoOfTruck();
        game.Frames(2);
        take("main-truck-arrived");
        map->isGainTruck = false;

        // Level mode: the question, the top bar, and the level-up button once the bar is full.
        if (screen) screen->OnLevelModeButton();
        game.Frames(40);
        take("levelmode-confirm");
        if (screen) {
            shot.CloseTop();
            screen->OnLevelMode();
        }
        // A bar a third full: the line's income would fill a first level in seconds.
        const BigInteger levelMax = GameDataUtils::_currentLevelMaxExp;
        GameDataUtils::_currentLevelMaxExp = *BigInteger::Parse("3" + std::string(15, '0'));
        GameDataUtils::unitlength =
            GameDataUtils::getBigIntegerIndex(GameDataUtils::_currentLevelMaxExp);
        GameDataUtils::_currentExp = *BigInteger::Parse("1" + std::string(15, '0'));
        game.Frames(60);
        take("levelmode-on");
        GameDataUtils::_currentLevelMaxExp = levelMax;
        GameDataUtils::unitlength = GameDataUtils::getBigIntegerIndex(levelMax);
        GameDataUtils::_currentExp = GameDataUtils::_currentLevelMaxExp;
        game.Frames(60);
        take("levelmode-full");
        std::printf("%s done\n", lang.c_str());
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Pictures of the reward panels and the main screen's status widgets"};
    fs::path out, resources;
    std::string languages = "EN,CN,AR";
    app.add_option("--out", out, "folder for the pictures")->required();
    app.add_option("--resources", resources, "the resource folder (default: the source tree's)");
    app.add_option("--languages", languages, "comma-separated language codes");
    CLI11_PARSE(app, argc, argv);
    return Shots(out, resources, SplitList(languages));
}
