/*
 * Takes the program from start to exit code. Boot sets up the log, store, host, renderer and
 * engine systems and opens the first scene; Loop runs frames until a limit, a quit request or a
 * signal; Finish saves, writes the requested output files and takes everything down. Finish also
 * follows a Boot that stopped halfway, so it has to cope with members that were never created. The
 * engine gets raw pointers to systems that GameApp owns, so they must outlive its use of them.
 * Failures of the final outputs or of the script gather in failed_, which becomes the exit code.
 */
#include "app/GameApp.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "Platform.h"
#include "anim/Tween.h"
#include "app/Autoplay.h"
#include "app/RunHooks.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Scene.h"
#include "core/SceneManager.h"
#include "core/Time.h"
#include "core/World.h"
#include "data/Languages.h"
#include "factory/GameTypes.h"
#include "factory/PlayerPrompts.h"
#include "framework/WebRequestMonitor.h"
#include "host/Analytics.h"
#include "host/DesktopHost.h"
#include "host/HostSettings.h"
#include "host/JsonLinesAnalyticsSink.h"
#include "host/NativeHost.h"
#include "host/OpenUrl.h"
#include "physics/MousePicker.h"
#include "physics/PhysicsWorld.h"
#include "render/RenderSystem.h"
#include "render/Texture.h"
#include "render/Window.h"
#include "resources/Resources.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"
#include "ui/EventSystem.h"
#include "ui/InputScript.h"

using namespace platform;

namespace {
// The handler only sets this flag. ShouldStop polls it between frames, so an interrupted run still
// goes through Finish and its save.
std::atomic<bool> g_signalled{false};
void OnSignal(int) {
    g_signalled = true;
}
// Headless runs step by this amount whatever the real clock says: 600 frames hand the engine 600 /
// 60 = 10 seconds.
constexpr float kFrame = 1.0f / 60.0f;
// How long a paused run sleeps at most before it looks at the quit flag again.
constexpr int kPausedWaitMs = 50;
}  // namespace

GameApp::GameApp(AppOptions options, const char* argv0)
    : options_(std::move(options)), argv0_(argv0) {}

GameApp::~GameApp() = default;

int GameApp::Run() {
    if (!Boot()) {
        Finish();
        return 1;
    }
    Loop();
    Finish();
    return failed_ ? 1 : 0;
}

// Returns false only where the run cannot go on: resources, headless renderer, script or first
// scene. Trouble with the saved game or the host settings is logged and the run continues.
bool GameApp::Boot() {
    Log::Init(options_.dataDir / "scrapline.log");
    Log::Tell("Scrapline: saves and log in " + options_.dataDir.string());
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // A given seed makes the random sequence repeatable; otherwise the clock's tick count makes it
    // differ from run to run.
    Random::InitState(options_.seed
                          ? *options_.seed
                          : static_cast<std::uint64_t>(
                                std::chrono::steady_clock::now().time_since_epoch().count()));
    if (!Resources::Init(argv0_, options_.resources)) return false;
    RegisterPlatformTypes();
    RegisterGameTypes();

    // The main screen's save notice tells the player the same; the log keeps the details.
    const StoreHealth health = Prefs::Open(options_.dataDir / "scrapline.db").Health();
    if (health.readOnly)
        Log::TellError(
            "the saved game can be read but not saved; playing on from it, saving is "
            "tried again while playing: " +
            health.problem);
    else if (!health.saving)
        Log::TellError("the saved game cannot be opened; playing on without saving for now: " +
                       health.problem);
    for (const SetAsideRecord& record : health.setAside)
        Log::TellError("the saved game was damaged; " + record.from + " was kept as " +
                       record.keptAs);

    // The language chosen on the command line is the stored one, as if picked in the game.
    if (!options_.language.empty()) StoreLanguage(options_.language);

    // Settings come in layers: the file first, then each command-line option replaces just its own
    // field. All of this has to be done before the host is built from the result.
    HostSettings hostSettings;
    std::string hostError;
    if (!LoadHostSettings(options_.dataDir / "host.json", hostSettings, hostError))
        Log::TellError(hostError);
    if (options_.hostParams) {
        // The command line wins over the file, even when what it gives cannot be used.
        std::string problem = HostParamsTextProblem(*options_.hostParams);
        if (problem.empty()) {
            hostSettings.params = *options_.hostParams;
        } else {
            Log::TellError("--host-params " + problem +
                           "; the game starts without remote parameters");
            hostSettings.params.reset();
        }
    }
    // Text that does not parse gives an empty optional, and the earlier setting stays.
    if (auto video = ParseVideoAvailability(options_.hostVideo)) hostSettings.video = *video;
    if (options_.hostVideoDelay) hostSettings.videoReadyDelay = *options_.hostVideoDelay;
    if (options_.hostVideoLength) hostSettings.videoLength = *options_.hostVideoLength;
    if (options_.networkTimeUrl) hostSettings.networkTimeUrl = *options_.networkTimeUrl;
    host_ = std::make_shared<DesktopHost>(hostSettings);
    NativeHost::Install(host_);
    Analytics::SetSink(
        std::make_shared<JsonLinesAnalyticsSink>(options_.dataDir / "analytics.jsonl"));
    CommonWorkFlow::WebRequestMonitor::SetNetworkTimeAddress(hostSettings.networkTimeUrl);

    render_ = std::make_unique<RenderSystem>();
    if (!options_.headless) {
        window_ = std::make_unique<Window>();
        // A first window on a large screen grows to a comfortable size, keeping 9:16.
        if (window_->Open("Scrapline", options_.width, options_.height, *render_,
                          !options_.sizeGiven)) {
            if (auto icon = Resources::Resolve("Textures/Icon/scrapline", {".png"}))
                window_->SetIcon(*icon);
        } else {
            Log::Tell("No display available: running headless instead.");
            window_.reset();
            options_.headless = true;
        }
    }
    // Also reached when the window failed to open, since that branch switches headless on. With a
    // window this Init is skipped, as Open was already given the renderer.
    if (options_.headless && !render_->Init(options_.width, options_.height)) return false;
    // Only a person at a window gets a browser; runs that play by themselves never start one.
    Browser::Allow(window_ && options_.script.empty() && !options_.autoplay);
    // A script plays past the agreement unless it is there to look at it.
    PlayerPrompts::WaiveAgreementForThisRun(!options_.script.empty() && !options_.askAgreement);
    // A window draws every picture it loads, soon: they are decoded on other threads at once.
    // A headless run decodes a picture only if it ever draws it (a screenshot).
    Texture2D::DecodeAhead(!options_.headless);

    RunHooks::OpenAudio(!options_.headless);

    events_ = std::make_unique<EventSystem>();
    physics_ = std::make_unique<PhysicsWorld>();
    picker_ = std::make_unique<MousePicker>();
    Engine& engine = Engine::Get();
    // Registration runs from input (window, script, autoplay) through events, host, picking,
    // physics and tweens to the renderer. Keep a new system in its fitting place.
    if (window_) engine.AddSystem(window_.get());
    if (!options_.script.empty()) {
        if (!LoadScript()) return false;
        engine.AddSystem(script_.get());
    }
    if (options_.autoplay) {
        autoplay_ = std::make_unique<Autoplay>();
        // This end time is what WindingDown counts back from: with 120 seconds, autoplay starts
        // putting things away at 100, unless the tutorial is still on. Without it there is no
        // wind-down.
        if (options_.seconds) autoplay_->FinishBy(*options_.seconds);
        if (!options_.autoplayTakesOffers) autoplay_->TakeNoOffers();
        engine.AddSystem(autoplay_.get());
    }
    engine.AddSystem(events_.get());
    engine.AddSystem(host_.get());
    engine.AddSystem(picker_.get());
    engine.AddSystem(physics_.get());
    engine.AddSystem(&TweenSystem::Get());
    RunHooks::AddSystems();
    engine.AddSystem(render_.get());
    // Headless frames are not drawn, which is why each screenshot calls Render itself first.
    engine.set_renderThisFrame(!options_.headless);

    SceneManager::SetBuildScenes(GameScenes());
    if (!SceneManager::LoadScene(0)) {
        Log::TellError("the loading scene cannot be opened");
        return false;
    }
    return true;
}

// Each command answers with an empty string on success, otherwise with the reason it failed. The
// handlers capture this, so script_ must not outlive the GameApp.
bool GameApp::LoadScript() {
    script_ = std::make_unique<InputScript>();
    // Reads args[0] unchecked, so use it only for commands registered with an argument.
    auto toFile = [](const std::vector<std::string>& args, auto write) -> std::string {
        return write(std::filesystem::path(args[0])) ? "" : "could not write " + args[0];
    };
    script_->AddCommand("screenshot", 1, [this, toFile](const auto& args) {
        return toFile(args, [this](const std::filesystem::path& f) {
            render_->Render();
            return render_->SaveScreenshot(f);
        });
    });
    script_->AddCommand("dumpui", 1, [toFile](const auto& args) {
        return toFile(args, [](const std::filesystem::path& f) { return RunHooks::DumpUi(f); });
    });
    script_->AddCommand("dumpstate", 1, [toFile](const auto& args) {
        return toFile(args, [](const std::filesystem::path& f) { return RunHooks::DumpState(f); });
    });
    script_->AddCommand("dumpworld", 1, [toFile](const auto& args) {
        return toFile(args, [](const std::filesystem::path& f) { return RunHooks::DumpWorld(f); });
    });
    // The window hidden as minimising hides it: the run pauses until it is shown again (the
    // script itself waits with it).
    script_->AddCommand("hidewindow", 0, [this](const auto&) -> std::string {
        if (!window_ || !window_->sdl()) return "there is no window to hide (a headless run)";
        SDL_HideWindow(window_->sdl());
        return "";
    });
    // Only asks for the quit; Loop notices at its next ShouldStop check.
    script_->AddCommand("quit", 0, [](const auto&) {
        Engine::Get().Quit();
        return std::string();
    });
    std::string error;
    if (script_->Load(options_.script, &error)) return true;
    Log::TellError(error);
    return false;
}

// Whichever limit is reached first ends the run. The small tolerance is for rounding: sixtieths
// added up may land just under 10 seconds, and an exact comparison would then play one frame more.
bool GameApp::ShouldStop() const {
    if (g_signalled || Engine::Get().quitRequested()) return true;
    if (options_.frames && Time::frameCount() >= *options_.frames) return true;
    if (options_.seconds && Time::time() >= *options_.seconds - 1e-6) return true;
    return false;
}

void GameApp::PrintProgress(bool force) {
    if (!options_.progress) return;
    if (!force && Time::time() < nextProgressAt_) return;
    // Skips marks already passed, so a long step prints one line: with the mark at 10 and the time
    // at 34.2 it moves to 40.
    while (nextProgressAt_ <= Time::time())
        nextProgressAt_ += 10;
    std::printf("game time %6.1f s, frame %lld, %s\n", Time::time(),
                static_cast<long long>(Time::frameCount()), RunHooks::ProgressLine().c_str());
    // Flushed so that the line appears at once even when the output goes to a pipe or file.
    std::fflush(stdout);
}

void GameApp::Loop() {
    Engine& engine = Engine::Get();
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    auto sceneIndex = [] {
        Scene* scene = SceneManager::GetActiveScene();
        return scene ? scene->buildIndex() : -1;
    };
    // Read once before the loop, so a later change of the target rate does not alter the pacing
    // here.
    const auto framePeriod = std::chrono::duration<double>(1.0 / engine.targetFrameRate());
    auto nextFrame = last + framePeriod;
    while (!ShouldStop()) {
        if (window_ && window_->paused()) {
            // Minimised or hidden: no frames, only the window's events (and a look at the
            // signals and the quit flag every so often, so a quit still saves at once).
            window_->WaitWhilePaused(kPausedWaitMs);
            // Both clocks restart after a pause; otherwise the hidden time would reach the game as
            // one huge step.
            last = clock::now();
            nextFrame = last + framePeriod;
            continue;
        }
        float dt = kFrame;
        if (!options_.headless) {
            auto now = clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        const auto frameStart = clock::now();
        engine.Frame(dt);
        if (options_.reportStart && !start_.reported()) {
            start_.FrameDone(std::chrono::duration<double>(clock::now() - frameStart).count(),
                             sceneIndex());
            start_.Report(sceneIndex());
        }
        PrintProgress(false);
        if (!options_.fast) {
            // Paced to the target frame rate, never by vertical sync.
            const auto before = clock::now();
            std::this_thread::sleep_until(nextFrame);
            auto now = clock::now();
            if (options_.reportStart)
                start_.Paced(std::chrono::duration<double>(now - before).count());
            // Counted from the previous deadline rather than from now, so small oversleeps do not
            // add up.
            nextFrame += framePeriod;
            // A late run drops the missed frames instead of rushing through them: at 60 frames a
            // second, a deadline of 100 ms met at 150 moves to 116.7, which is past, so the next
            // becomes 166.7.
            if (nextFrame < now) nextFrame = now + framePeriod;
        }
    }
}

void GameApp::Finish() {
    Engine& engine = Engine::Get();
    // Quit as the player would: the quit notification, then what it wrote is saved.
    engine.Quit();
    // Without a store, as when Boot failed before opening it, there was nothing to save and no
    // error is logged.
    if (!Prefs::Save() && Prefs::store())
        Log::TellError("the game could not be saved: " + Prefs::store()->LastError());
    PrintProgress(true);
    // The picture and dumps need the live world, so they come before World::Reset.
    if (!options_.screenshot.empty() && render_) {
        render_->Render();
        if (!render_->SaveScreenshot(options_.screenshot)) failed_ = true;
    }
    if (!options_.dumpUi.empty() && !RunHooks::DumpUi(options_.dumpUi)) failed_ = true;
    if (!options_.dumpState.empty() && !RunHooks::DumpState(options_.dumpState)) failed_ = true;
    if (!options_.dumpWorld.empty() && !RunHooks::DumpWorld(options_.dumpWorld)) failed_ = true;
    if (script_ && script_->failed()) failed_ = true;
    // The world goes first, while the systems its objects may use still exist. The engine is reset
    // before the systems it points to are freed, and the store closes last.
    World::Reset();
    TweenSystem::Get().KillAll();
    engine.Reset();
    // The host is shared, so both the installed reference and host_ have to be let go.
    NativeHost::Install(nullptr);
    host_.reset();
    Analytics::SetSink(nullptr);
    RunHooks::CloseAudio();
    window_.reset();
    script_.reset();
    autoplay_.reset();
    picker_.reset();
    physics_.reset();
    events_.reset();
    render_.reset();
    Prefs::Close();
}
