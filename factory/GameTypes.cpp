#include "factory/GameTypes.h"

#include "factory/GameController.h"
#include "factory/LoadingScene.h"
#include "factory/MapRoot.h"
#include "framework/AtlasTextureManage.h"
#include "framework/MSoundManager.h"
#include "framework/PanelManager.h"
#include "presentation/ImageGrey.h"
#include "presentation/LumTweener.h"
#include "presentation/ScreenAdaptation.h"
#include "render/SortingLayers.h"
#include "resources/ComponentRegistry.h"
#include "services/SDKSupervisorDemo.h"

using platform::ComponentRegistry;

void RegisterGameTypes() {
    platform::SortingLayers::Set(
        {"Default", "Background", "Machine", "Vehicle", "Effect", "UIObj", "Top"});
    ComponentRegistry::Register<GameController>("GameController");
    ComponentRegistry::Register<LoadingScene>("LoadingScene");
    ComponentRegistry::Register<MapRoot>("MapRoot");
    ComponentRegistry::Register<AtlasTextureManage>("AtlasTextureManage");
    ComponentRegistry::Register<MSoundManager>("MSoundManager");
    ComponentRegistry::Register<PanelManager>("PanelManager");
    ComponentRegistry::Register<WindowSwitch>("WindowSwitch");
    ComponentRegistry::Register<UIHelp>("UIHelp");
    ComponentRegistry::Register<SDKSupervisorDemo>("SDKSupervisorDemo");
    ComponentRegistry::Register<testGrey>("testGrey");
    ComponentRegistry::Register<UICanvasAdptiveCom>("UICanvasAdptiveCom");
    ComponentRegistry::Register<SelfAdaption>("SelfAdaption");
    ComponentRegistry::Register<TKitBaseSprite>("TKitBaseSprite");
    ComponentRegistry::Register<TkitTextMesh>("TkitTextMesh");
    ComponentRegistry::Register<LumTweenAlpha>("LumTweenAlpha");
    ComponentRegistry::Register<LumTweenSpriteAlpha>("LumTweenSpriteAlpha");
    ComponentRegistry::Register<LumTweenSpriteColor>("LumTweenSpriteColor");
    ComponentRegistry::Register<LumTweenTextAlpha>("LumTweenTextAlpha");
    ComponentRegistry::Register<LumTweenLocalPosition>("LumTweenLocalPosition");
    ComponentRegistry::Register<LumTweenPosition>("LumTweenPosition");
    ComponentRegistry::Register<LumTweenRectTranPosition>("LumTweenRectTranPosition");
    ComponentRegistry::Register<LumTweenLocalRotation>("LumTweenLocalRotation");
    ComponentRegistry::Register<LumTweenScale>("LumTweenScale");
}

std::vector<std::string> GameScenes() {
    return {"Scenes/Loading", "Scenes/Game"};
}
