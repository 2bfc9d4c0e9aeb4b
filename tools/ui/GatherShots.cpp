// Pictures of the gather panel for looking at its layout, and data folders that make the game
// itself open it.
//
//   gather_shots shots --out DIR [--resources DIR] [--languages EN,CN,AR]
//       boots the whole game headless for each language and writes, per mode (collect,
//       offline, fast cash), the panel while the video loads and once it is offered, plus a
//       moment of the coin flight: DIR/gather-<mode>-<state>-<lang>.png and a UI dump beside
//       each picture.
//   gather_shots save --data-dir DIR [--language EN] [--away SECONDS] [--kinds N]
//       writes DIR/scrapline.db with a player past the tutorial who owns the first N vehicle
//       kinds (3) and left SECONDS ago, so that `scrapline --data-dir DIR` opens the offline
//       panel.
//
// The tool opens the panel through the game controller's openers, as the main screen's collect
// button and the boost list's fast-cash offer do.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ShotTools.h"
#include "core/BigInteger.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "framework/CEventMonitor.h"
#include "framework/PanelManager.h"
#include "harness/GameHarness.h"
#include "host/DesktopHost.h"
#include "host/NativeHost.h"
#include "line/GatherAnimationController.h"
#include "render/RenderSystem.h"
#include "resources/Prefab.h"
#include "resources/Resources.h"
#include "screens/UIGather.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"

namespace fs = std::filesystem;
using platform::BigInteger;

namespace {

// One booted game with the desktop host and the main screen's coin flight stood in for.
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
        StandInForTheMainScreen();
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

  private:
    // The main screen nests the coin flight and plays it when the panel asks; where it does
    // not yet, its part is played by hand.
    void StandInForTheMainScreen() {
        PanelManager* pm = PanelManager::instance();
        if (!pm) return;
        if (auto* nested =
                platform::GameObject::FindInScenes("UI_Canvas/UI/UIMainFactory/CoinAnimation"))
            if (nested->GetComponent<GatherAnimationController>()) return;
        auto* go = platform::Instantiate("Prefabs/UI/UIMainFactorySon/CoinAnimation",
                                         pm->UITransform()->gameObject());
        auto* coins = go ? go->GetComponent<GatherAnimationController>() : nullptr;
        if (!coins) return;
        platform::Ref<GatherAnimationController> ref(coins);
        CommonWorkFlow::CommonFlowEventMonitor::AddEventListener(
            "ShowCoinAnimation",
            CommonWorkFlow::ListenerDel<CommonWorkFlow::CEventObj>(
                [ref](const std::string&, CommonWorkFlow::CEventObj* e) {
                    if (auto* c = ref.get())
                        c->PlayCoinAnimation({-1.13f, 4.9f}, {}, e ? e->GatherTypeAnim : 0);
                }));
    }

    std::unique_ptr<GameHarness> game_;
    std::shared_ptr<platform::DesktopHost> host_;
    bool ok_ = false;
};

UIGather* OpenPanel() {
    PanelManager* pm = PanelManager::mInstance;
    platform::Transform* t = pm ? pm->UITransform()->Find("UIGather") : nullptr;
    return t ? t->gameObject()->GetComponent<UIGather>() : nullptr;
}

int Shots(const fs::path& out, const fs::path& resources, const std::vector<std::string>& langs) {
    fs::create_directories(out);
    const BigInteger amount = *BigInteger::Parse("86412345");  // 86.4K cash
    const char* modes[] = {"collect", "offline", "fastcash"};
    int failures = 0;
    for (const std::string& lang : langs) {
        for (int mode = 0; mode < 3; ++mode) {
            ShotGame shot(resources, lang);
            if (!shot.ok()) {
                std::fprintf(stderr, "the game did not boot for %s\n", lang.c_str());
                return 1;
            }
            GameController* gc = GameController::_instance;
            if (mode == 2)
                gc->OpenUIGather(amount);
            else
                gc->OpenUIGather(amount, mode == 0);
            auto name = [&](const char* state) {
                return out /
                       ("gather-" + std::string(modes[mode]) + "-" + state + "-" + lang + ".png");
            };
            shot.game().Frames(70);  // the opening and the count are over
            if (!shot.Shot(name(mode == 2 ? "shown" : "loading"))) ++failures;
            if (mode != 2) {
                shot.host().SetVideoReady(true);
                shot.game().Frames(10);
                if (!shot.Shot(name("offered"))) ++failures;
            }
            // The coins on their way, once, after a gather in collect mode.
            if (mode == 0) {
                if (UIGather* panel = OpenPanel()) panel->OnGather();
                shot.game().Frames(48);
                if (!shot.Shot(name("flight"))) ++failures;
            }
            std::printf("%s %s\n", lang.c_str(), modes[mode]);
        }
    }
    return failures == 0 ? 0 : 1;
}

// Copies the store in memory to the database file of `dir`.
bool WriteStore(const fs::path& dir) {
    std::vector<std::pair<std::string, std::string>> strings;
    std::vector<std::pair<std::string, float>> floats;
    for (const std::string& k : platform::Prefs::Keys()) {
        std::string s = platform::Prefs::GetString(k);
        if (!s.empty())
            strings.emplace_back(k, s);
        else
            floats.emplace_back(k, platform::Prefs::GetFloat(k));
    }
    fs::create_directories(dir);
    platform::SettingsStore& store = platform::Prefs::Open(dir / "scrapline.db");
    for (auto& [k, v] : strings)
        store.SetString(k, v);
    for (auto& [k, v] : floats)
        store.SetFloat(k, v);
    bool ok = store.Save();
    if (!ok) std::fprintf(stderr, "%s\n", store.LastError().c_str());
    platform::Prefs::Close();
    return ok;
}

int Save(const fs::path& dir, const std::string& language, long long away, int kinds) {
    std::vector<int> owned;
    for (int k = 0; k < kinds; ++k)
        owned.push_back(k);
    GameHarness::SaveReturningPlayer(owned, "2500000");
    platform::Prefs::SetString("mLanguage", language);
    platform::Prefs::SetString("GatherImdex",
                               std::to_string(platform::Clock::UnixSeconds() - away));
    if (!WriteStore(dir)) return 1;
    std::printf("wrote %s\n", (dir / "scrapline.db").string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Pictures of the gather panel, and data folders that open it"};
    app.require_subcommand(1);
    fs::path out, resources, dataDir;
    std::string languages = "EN,CN,AR", language = "EN";
    long long away = 3600;
    auto* shots = app.add_subcommand("shots", "screenshots of every mode");
    shots->add_option("--out", out, "folder for the pictures")->required();
    shots->add_option("--resources", resources, "the resource folder (default: the source tree's)");
    shots->add_option("--languages", languages, "comma-separated language codes");
    auto* save = app.add_subcommand("save", "a data folder whose player comes back");
    save->add_option("--data-dir", dataDir, "the data folder")->required();
    save->add_option("--language", language, "the language code stored");
    save->add_option("--away", away, "seconds since the player left");
    int kinds = 3;
    save->add_option("--kinds", kinds, "how many vehicle kinds the player owns")
        ->check(CLI::Range(1, 15));
    CLI11_PARSE(app, argc, argv);
    if (*shots) return Shots(out, resources, SplitList(languages));
    return Save(dataDir, language, away, kinds);
}
