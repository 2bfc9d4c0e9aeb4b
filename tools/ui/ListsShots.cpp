// Pictures of the boost and shop lists and of the dashboard and level-up panels in each of
// their states, for looking at their layout: the whole game booted headless for a returning
// player who owns three vehicle kinds, driven through the same buttons and openers a player's
// presses reach, with a scripted desktop host whose videos end when the tool says.
//
//   lists_shots --out DIR [--resources DIR] [--languages EN,CN,AR]
//
// writes DIR/<list or panel>-<state>-<lang>.png and a UI dump beside each picture:
//   boost-offered, boost-loading, boost-counting (fast-cash cool-down and income boost running),
//   boost-income and boost-multipliers (the list scrolled down), shop-offered, shop-loading,
//   dashboard-loading, dashboard-offered (step 0), dashboard-turning (just after a video),
//   dashboard-top (after the fourth video), levelup-offered, levelup-short (under 10 diamonds,
//   no video), levelup-result.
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
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/CEventMonitor.h"
#include "framework/PanelManager.h"
#include "harness/GameHarness.h"
#include "host/DesktopHost.h"
#include "host/NativeHost.h"
#include "render/RenderSystem.h"
#include "resources/Resources.h"
#include "screens/UIDashboard.h"
#include "screens/UILevelUpgrade.h"
#include "screens/UIMainFactory.h"
#include "ui/ScrollRect.h"

namespace fs = std::filesystem;
using platform::BigInteger;

namespace {

template <class T>
T* Panel(const char* name) {
    PanelManager* pm = PanelManager::mInstance;
    platform::Transform* t = pm ? pm->UITransform()->Find(name) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// One booted game for one language, with the desktop host scripted.
class ShotGame {
  public:
    ShotGame(const fs::path& resources, const std::string& language, const fs::path& out)
        : language_(language), out_(out) {
        if (!resources.empty()) platform::Resources::SetRoot(resources);
        GameHarness::SaveReturningPlayer({0, 1, 2}, "2500000");
        game_ = std::make_unique<GameHarness>(GameHarness::Options{true, true});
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
        Send("UIMainLanguageSetting");
        game_->Frames(10);
    }
    ~ShotGame() {
        game_.reset();
        platform::NativeHost::Install(nullptr);
    }
    bool ok() const { return ok_; }
    GameHarness& game() { return *game_; }
    platform::DesktopHost& host() { return *host_; }
    UIMainFactory* screen() { return Panel<UIMainFactory>("UIMainFactory"); }

    static void Send(const char* event) {
        CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent(event, nullptr);
    }
    void Video(bool ready) {
        host_->SetVideoReady(ready);
        game_->Frames(40);  // the slowest poll (the level-up panel's, once a second) has seen it
    }
    // The video asked for is watched to its end.
    void Watch() {
        if (host_->videoPlaying()) host_->FinishVideo(true);
        game_->Frames(2);
    }
    void OpenTab(UIMainFactory::Tab tab, const char* refresh) {
        if (UIMainFactory* s = screen()) s->MovingRectCheck(tab);
        Send(refresh);
        game_->Frames(30);
    }
    void CloseTab(UIMainFactory::Tab tab) {
        if (UIMainFactory* s = screen()) s->RectPlayReverse(tab);
        game_->Frames(30);
    }
    void ScrollTab(UIMainFactory::Tab tab, float normalized) {
        UIMainFactory* s = screen();
        auto* list = s ? s->tabLists[tab] : nullptr;
        if (auto* scroll = list ? list->GetComponent<platform::ScrollRect>() : nullptr)
            scroll->set_verticalNormalizedPosition(normalized);
        game_->Frames(20);
    }

    bool Shot(const std::string& what) {
        const fs::path png = out_ / (what + "-" + language_ + ".png");
        auto* render = game_->render();
        render->Render();
        bool ok = render->SaveScreenshot(png);
        fs::path dump = png;
        dump.replace_extension(".json");
        ok = WriteUiDump(dump) && ok;
        if (!ok) std::fprintf(stderr, "could not write %s\n", png.string().c_str());
        return ok;
    }

  private:
    std::string language_;
    fs::path out_;
    std::unique_ptr<GameHarness> game_;
    std::shared_ptr<platform::DesktopHost> host_;
    bool ok_ = false;
};

int ShotsOf(ShotGame& g) {
    int failures = 0;
    auto shot = [&](const std::string& what) { failures += g.Shot(what) ? 0 : 1; };
    GameController* gc = GameController::_instance;
    MapRoot* map = MapRoot::_instance;

    // The lists.
    g.Video(true);
    g.OpenTab(UIMainFactory::Boost, "UpdataBootScrollItem");
    shot("boost-offered");
    g.Video(false);
    shot("boost-loading");
    GameDataUtils::FastCashCD = 3601;
    map->LoopFastCashCD();
    map->AddDefineBuff("CashX2");
    GameDataUtils::set_currentDiamond(460);
    ShotGame::Send("UpGentext");
    g.Video(true);
    shot("boost-counting");
    g.ScrollTab(UIMainFactory::Boost, 0.45f);
    shot("boost-income");
    g.ScrollTab(UIMainFactory::Boost, 0);
    shot("boost-multipliers");
    g.CloseTab(UIMainFactory::Boost);
    g.OpenTab(UIMainFactory::Shop, "ShopCustonScrollCtrl");
    shot("shop-offered");
    g.Video(false);
    shot("shop-loading");
    g.CloseTab(UIMainFactory::Shop);

    // The dashboard, from no boost to its top step.
    GameDataUtils::_AllBuffsList[2] = BaseBuff{};
    gc->OpenUIDashboard();
    g.game().Frames(40);
    shot("dashboard-loading");
    g.Video(true);
    shot("dashboard-offered");
    auto* dash = Panel<UIDashboard>("UIDashboard");
    for (int video = 1; dash && video <= 4; ++video) {
        dash->OnAdsButton();
        g.game().Frames(2);
        g.Watch();
        if (video == 1) {
            g.game().Frames(12);  // the needle on its way
            shot("dashboard-turning");
        }
        g.Video(true);
    }
    shot("dashboard-top");
    if (dash) dash->OnCloseButton();
    g.game().Frames(10);

    // The level-up panel for the third kind.
    auto diamonds = [](float n) {
        GameDataUtils::set_currentDiamond(n);
        ShotGame::Send("UpGentext");
    };
    const auto& car = GameDataUtils::_currentBallDatas[2];
    const BigInteger now = car.WorthBase, after = now * BigInteger(12), price = car.CostBase;
    diamonds(25);
    gc->OpenUILevelUpgrade(2, now, after, price * BigInteger(40));
    g.game().Frames(40);
    shot("levelup-offered");
    if (auto* up = Panel<UILevelUpgrade>("UILevelUpgrade")) up->OnCloseButton();
    g.game().Frames(10);
    g.Video(false);
    diamonds(5);
    gc->OpenUILevelUpgrade(2, now, after, price * BigInteger(40));
    g.game().Frames(40);
    shot("levelup-short");
    if (auto* up = Panel<UILevelUpgrade>("UILevelUpgrade")) up->OnCloseButton();
    g.game().Frames(10);
    diamonds(25);
    gc->OpenUILevelUpgrade(2, now, after, price * BigInteger(40));
    g.game().Frames(40);
    if (auto* up = Panel<UILevelUpgrade>("UILevelUpgrade")) up->OnDiamondButton();
    g.game().Frames(20);
    shot("levelup-result");
    return failures;
}

int Shots(const fs::path& out, const fs::path& resources, const std::vector<std::string>& langs) {
    fs::create_directories(out);
    int failures = 0;
    for (const std::string& lang : langs) {
        ShotGame game(resources, lang, out);
        if (!game.ok()) {
            std::fprintf(stderr, "the game did not boot for %s\n", lang.c_str());
            return 1;
        }
        failures += ShotsOf(game);
        std::printf("%s done\n", lang.c_str());
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Pictures of the boost and shop lists and the dashboard and level-up panels"};
    fs::path out, resources;
    std::string languages = "EN,CN,AR";
    app.add_option("--out", out, "folder for the pictures")->required();
    app.add_option("--resources", resources, "the resource folder (default: the source tree's)");
    app.add_option("--languages", languages, "comma-separated language codes");
    CLI11_PARSE(app, argc, argv);
    return Shots(out, resources, SplitList(languages));
}
