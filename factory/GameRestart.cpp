#include "factory/GameRestart.h"

#include "anim/Tween.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/SceneManager.h"
#include "core/World.h"
#include "data/GameDataUtils.h"
#include "framework/CEventMonitor.h"
#include "services/SDKSupervisorDemo.h"

namespace GameRestart {

namespace {
bool pending = false;

void Run() {
    if (!pending) return;
    pending = false;
    // Every scene unloaded, the one kept across scene changes too; the world itself stays, as
    // the frame that runs this is walking it.
    platform::World& world = platform::World::Get();
    for (platform::Scene* scene : world.loadedScenes())
        world.UnloadScene(scene);
    platform::TweenSystem::Get().KillAll();
    GameDataUtils::ResetToInitialValues();
    CommonWorkFlow::CommonFlowEventMonitor::Clear();
    SDKSupervisorDemo::isInitSDK = false;
    if (!platform::SceneManager::LoadScene(0))
        platform::Log::TellError("the game could not start again after the save was replaced");
}
}  // namespace

void Request() {
    if (pending) return;
    pending = true;
    platform::Engine::Get().Post(Run);
}

bool Pending() {
    return pending;
}

void Cancel() {
    pending = false;
}

}  // namespace GameRestart
