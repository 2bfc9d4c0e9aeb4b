/*
 * Runs the whole game inside a test process by assembling the engine's systems by hand and
 * advancing fixed frames of 1/60 s. Construction clears the static state, registers the component
 * types, adds the systems and names the build scenes; destruction empties the world before the
 * systems go. Tests boot it, wait for a condition, press and release by object path and read the
 * game's own singletons. Since nearly everything touched is static, two harnesses must not be
 * alive at once.
 */
#include "harness/GameHarness.h"

#include "Platform.h"
#include "anim/Tween.h"
#include "audio/AudioSystem.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/Input.h"
#include "core/Random.h"
#include "core/SceneManager.h"
#include "core/Time.h"
#include "core/World.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/GameRestart.h"
#include "factory/GameTypes.h"
#include "factory/LoadingScene.h"
#include "factory/MapRoot.h"
#include "factory/PlayerPrompts.h"
#include "framework/CEventMonitor.h"
#include "framework/MSoundManager.h"
#include "physics/MousePicker.h"
#include "physics/Physics2D.h"
#include "physics/PhysicsWorld.h"
#include "render/RenderSystem.h"
#include "resources/Resources.h"
#include "services/SDKSupervisorDemo.h"
#include "store/Prefs.h"
#include "ui/EventSystem.h"
#include "ui/InputScript.h"
#include "ui/LayoutDirection.h"

using namespace platform;

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) : options_(options) {
    ResetGlobals();
    // With keepPrefs the store stays as it is, which is how a save from SaveReturningPlayer
    // reaches the next harness.
    if (!options_.keepPrefs) Prefs::UseMemory();
    Resources::SetRoot(SCRAPLINE_SOURCE_RESOURCES);
    RegisterPlatformTypes();
    RegisterGameTypes();
    audio_ = std::make_unique<AudioSystem>();
    audio_->Open(false);
    events_ = std::make_unique<EventSystem>();
    physics_ = std::make_unique<PhysicsWorld>();
    picker_ = std::make_unique<MousePicker>();
    render_ = std::make_unique<RenderSystem>();
    render_->Init(options_.width, options_.height);
    // The engine gets raw pointers and the harness keeps ownership, except for the tween system,
    // which is a singleton. Rendering is added last.
    Engine::Get().AddSystem(events_.get());
    Engine::Get().AddSystem(picker_.get());
    Engine::Get().AddSystem(physics_.get());
    Engine::Get().AddSystem(&TweenSystem::Get());
    Engine::Get().AddSystem(render_.get());
    Engine::Get().set_renderThisFrame(options_.render);
    SceneManager::SetBuildScenes(GameScenes());
}

GameHarness::~GameHarness() {
    // Objects are destroyed while the systems they use still exist, and the engine drops its
    // pointers before their owners are freed.
    World::Reset();
    Engine::Get().Reset();
    picker_.reset();
    physics_.reset();
    events_.reset();
    render_.reset();
    audio_.reset();
    ResetGlobals();
}

void GameHarness::ResetGlobals() {
    World::Reset();
    // An Arabic test leaves the next one reading left to right.
    LayoutDirection::SetRightToLeft(false);
    Engine::Get().Reset();
    TweenSystem::Get().KillAll();
    SceneManager::Reset();
    Time::Reset();
    Input::Reset();
    Clock::Unpin();
    Random::Reset();
    // The game sets its own layer matrix; a test after it starts from the engine's.
    Physics2D::ResetSettings();
    GameDataUtils::ResetToInitialValues();
    GameRestart::Cancel();
    CommonWorkFlow::CommonFlowEventMonitor::Clear();
    MSoundManager::soundDemoAudioDatas().clear();
    // This flag and the callback below are statics that outlive the world, so each has to be put
    // back by hand.
    SDKSupervisorDemo::isInitSDK = false;
    LoadingScene::onPercentage = nullptr;
    // The game plays past the agreement; a test that looks at it asks for it again.
    PlayerPrompts::WaiveAgreementForThisRun(true);
}

void GameHarness::Boot() {
    SceneManager::LoadScene(0);
}

bool GameHarness::BootToFactory() {
    Boot();
    // Both singletons must exist; 400 frames are about 6.7 seconds of game time.
    return RunUntil([] { return MapRoot::_instance != nullptr && GameController::_instance; }, 400);
}

void GameHarness::SaveReturningPlayer(const std::vector<int>& kinds, const std::string& cash) {
    GameHarness game;
    // A failed boot returns without a save and without an error, so the caller notices only at the
    // next boot.
    if (!game.BootToFactory()) return;
    GameDataUtils::IsinGuidance = false;
    // A one with sixty zeros pays for the purchases; the cash asked for replaces it afterwards,
    // just before saving.
    GameDataUtils::_currentMoney = *BigInteger::Parse("1" + std::string(60, '0'));
    // A kind listed twice is passed twice.
    for (int kind : kinds)
        MapRoot::_instance->BuyOrUpgrateItemBall(kind, false);
    // Text that is no number gives zero cash.
    GameDataUtils::_currentMoney = BigInteger::Parse(cash).value_or(BigInteger(0));
    SDKSupervisorDemo::_ins->SaveProgress();
}

void GameHarness::Frames(int n) {
    for (int i = 0; i < n; ++i)
        Engine::Get().Frame(1.0f / 60.0f);
}

bool GameHarness::Press(const std::string& path) {
    return PressAt(InputScript::ScreenPointOf(path));
}

bool GameHarness::PressAt(std::optional<platform::Vec2> at) {
    if (!at) return false;
    // Remembered so that Release lifts the pointer where it went down.
    pointer_ = *at;
    Input::PointerMove(*at);
    Input::PointerDown(*at);
    // The systems need a frame to see the press before a release can follow.
    Frames(1);
    return true;
}

void GameHarness::Release() {
    Input::PointerUp(pointer_);
    Frames(1);
}

bool GameHarness::Click(const std::string& path) {
    if (!Press(path)) return false;
    Release();
    return true;
}

bool GameHarness::Click(platform::GameObject* object) {
    // The null check comes first, so no screen point is asked for a missing object.
    if (!object || !PressAt(InputScript::ScreenPointOf(object))) return false;
    Release();
    return true;
}

bool GameHarness::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Tested before each frame, so a condition that already holds costs none, and once more
        // after the last frame.
        if (done()) return true;
        Frames(1);
    }
    return done();
}

void GameHarness::Pause(bool paused) {
    Engine::Get().NotifyPause(paused);
}
void GameHarness::Focus(bool focused) {
    Engine::Get().NotifyFocus(focused);
}
void GameHarness::Quit() {
    Engine::Get().Quit();
}
