// Pictures of the truck, achievements, settings, rating and agreement panels, and of the main
// screen in each of the nine languages, for looking at their layout.
//
//   slow_track_shots --out DIR [--resources DIR] [--languages EN,CN,AR] [--only NAME]
//       boots the whole game headless for each language and writes DIR/<panel>-<state>-<lang>
//       .png with a UI dump beside each picture:
//         truck-empty, truck-loading, truck-full, truck-arrived
//         achievements (one row collectable, one not, one at MAX)
//         settings, settings-language
//         rating, rating-five, rating-three, rating-suggest
//         agreement, agreement-decline
//         web-address (an address no browser could open)
//       and, once, main-<code>.png for each of the nine languages chosen on the settings
//       panel's language page by the pointer.
//
// The panels are opened through the game controller's openers, as the main screen's buttons
// do; states are set in the store as a player's play would leave them.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ShotTools.h"
#include "SlowTrackScenes.h"
#include "core/BigInteger.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "harness/GameHarness.h"
#include "host/DesktopHost.h"
#include "host/NativeHost.h"
#include "render/RenderSystem.h"
#include "resources/Resources.h"
#include "ui/InputScript.h"

namespace fs = std::filesystem;

namespace {

class ShotGame : public slow_track_shots::Stage {
  public:
    ShotGame(const fs::path& resources, const std::string& language) {
        // A player past the tutorial with three kinds and some cash.
        GameHarness::SaveReturningPlayer({0, 1, 2}, "2500000000");
        game_ = std::make_unique<GameHarness>(GameHarness::Options{true, true});
        if (!resources.empty()) platform::Resources::SetRoot(resources);
        platform::HostSettings settings;
        settings.video = platform::VideoAvailability::Never;
        host_ = std::make_shared<platform::DesktopHost>(settings);
        host_->ScriptVideos(platform::ScriptedVideo::Rewarded);
        platform::NativeHost::Install(host_);
        platform::Engine::Get().AddSystem(host_.get());
        ok_ = game_->BootToFactory();
        if (!ok_) return;
        game_->Frames(30);
        GameDataUtils::IsinGuidance = false;
        GameDataUtils::CurrentLanguage = language;
        if (auto* sdk = platform::GameObject::FindInScenes("SDK"))
            if (auto* db = sdk->GetComponent<DBManager>()) db->LoadlanguageInfor();
        slow_track_shots::SendLanguageChanged();
    }
    ~ShotGame() override {
        game_.reset();
        platform::NativeHost::Install(nullptr);
    }
    bool ok() const { return ok_; }

    void Frames(int n) override { game_->Frames(n); }
    void VideoReady(bool ready) override { host_->SetVideoReady(ready); }
    bool Click(const std::string& path) override {
        auto at = platform::InputScript::ScreenPointOf(path);
        if (!at) {
            std::fprintf(stderr, "nothing to click at %s\n", path.c_str());
            return false;
        }
        platform::Input::PointerMove(*at);
        platform::Input::PointerDown(*at);
        Frames(1);
        platform::Input::PointerUp(*at);
        Frames(2);
        return true;
    }
    bool Shot(const fs::path& png) override {
        auto* render = game_->render();
        render->Render();
        bool ok = render->SaveScreenshot(png);
        fs::path dump = png;
        dump.replace_extension(".json");
        return WriteUiDump(dump) && ok;
    }

  private:
    std::unique_ptr<GameHarness> game_;
    std::shared_ptr<platform::DesktopHost> host_;
    bool ok_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Pictures of the truck, achievements, settings, rating and agreement panels"};
    fs::path out, resources;
    std::string languages = "EN,CN,AR", only;
    app.add_option("--out", out, "folder for the pictures")->required();
    app.add_option("--resources", resources, "the resource folder (default: the source tree's)");
    app.add_option("--languages", languages, "comma-separated language codes");
    app.add_option("--only", only, "one scene by name (truck, achievements, settings, ...)");
    CLI11_PARSE(app, argc, argv);
    fs::create_directories(out);
    int failures = 0;
    for (const slow_track_shots::Scene& scene : slow_track_shots::Scenes()) {
        if (!only.empty() && scene.name != only) continue;
        const std::vector<std::string> langs =
            scene.onceOnly ? std::vector<std::string>{"EN"} : SplitList(languages);
        for (const std::string& lang : langs) {
            ShotGame game(resources, lang);
            if (!game.ok()) {
                std::fprintf(stderr, "the game did not boot for %s\n", lang.c_str());
                return 1;
            }
            const int failed = scene.play(game, out, lang);
            failures += failed;
            std::printf("%s %s%s\n", scene.name.c_str(), lang.c_str(), failed ? " FAILED" : "");
        }
    }
    return failures == 0 ? 0 : 1;
}
