/*
 * Ties template names to C++ component classes and gives the scenes their positions.
 * RegisterGameTypes sets the sorting layers, registers a long list of components itself and leaves
 * further groups to helper functions from the screens headers. The names have to be in place
 * before a scene that uses them is loaded. GameScenes supplies the order behind the scene numbers
 * that LoadingScene and GameRestart pass to the scene manager.
 */
#include "factory/GameTypes.h"

#include "data/DBManager.h"
#include "factory/CircleGuidanceController.h"
#include "factory/GameController.h"
#include "factory/LoadingScene.h"
#include "factory/MapRoot.h"
#include "framework/AndroidSDKMsgHandler.h"
#include "framework/AtlasTextureManage.h"
#include "framework/MSoundManager.h"
#include "framework/PanelManager.h"
#include "framework/PoolManager.h"
#include "framework/WebRequestMonitor.h"
#include "line/DPlateing.h"
#include "line/DivisionEffect.h"
#include "line/DropCameraScroll.h"
#include "line/LineMarkers.h"
#include "line/MotionClip.h"
#include "line/PressFunnelRattle.h"
#include "line/ProductsBall.h"
#include "line/SawPlate.h"
#include "line/TrianglesObj.h"
#include "presentation/ImageGrey.h"
#include "presentation/LumTweener.h"
#include "presentation/ScreenAdaptation.h"
#include "presentation/ShakeCamera.h"
#include "render/SortingLayers.h"
#include "resources/ComponentRegistry.h"
#include "screens/GatherTypes.h"
#include "screens/IdleComfortTypes.h"
#include "screens/RewardPanelTypes.h"
#include "screens/SaveToolPanelTypes.h"
#include "screens/ScreenTypes.h"
#include "screens/SlowTrackTypes.h"
#include "services/SDKSupervisorDemo.h"

using platform::ComponentRegistry;

// In each entry the template argument picks the class and the string picks the name. The compiler
// checks only the first, so a misspelled string still builds. GameRestart unloads the scenes and
// loads scene 0 without calling this itself, so the entries have to outlast the scenes.
void RegisterGameTypes() {
    // The layers go in as one ordered list; a name inserted in the middle shifts the position of
    // those after it.
    platform::SortingLayers::Set(
        {"Default", "Background", "Machine", "Vehicle", "Effect", "UIObj", "Top"});
    ComponentRegistry::Register<GameController>("GameController");
    // LoadingScene::Deserialize reads its members by name too, such as "sdk" and "progressBar", so
    // the data depends on those strings as well as on this one.
    ComponentRegistry::Register<LoadingScene>("LoadingScene");
    ComponentRegistry::Register<MapRoot>("MapRoot");
    ComponentRegistry::Register<AtlasTextureManage>("AtlasTextureManage");
    ComponentRegistry::Register<DBManager>("DBManager");
    // The namespace is not part of the registered name: CommonWorkFlow::WebRequestMonitor is plain
    // "WebRequestMonitor".
    ComponentRegistry::Register<CommonWorkFlow::WebRequestMonitor>("WebRequestMonitor");
    ComponentRegistry::Register<CommonWorkFlow::AndroidSDKMsgHandler>("AndroidSDKMsgHandler");
    ComponentRegistry::Register<MSoundManager>("MSoundManager");
    ComponentRegistry::Register<PanelManager>("PanelManager");
    ComponentRegistry::Register<WindowSwitch>("WindowSwitch");
    ComponentRegistry::Register<UIHelp>("UIHelp");
    // The loading climb calls InitPool on PoolManager::_ins at 40 and logs an error when there is
    // no instance.
    ComponentRegistry::Register<PoolManager>("PoolManager");
    ComponentRegistry::Register<ProductsBall>("ProductsBall");
    ComponentRegistry::Register<NorProductsBall>("NorProductsBall");
    ComponentRegistry::Register<DivisionEffect>("DivisionEffect");
    ComponentRegistry::Register<BallsCollector>("BallsCollector");
    ComponentRegistry::Register<MotionClip>("MotionClip");
    // The string follows the class name letter for letter, unusual spelling included; changing one
    // without the other breaks that match.
    ComponentRegistry::Register<DPlateing>("DPlateing");
    ComponentRegistry::Register<PressFunnelRattle>("PressFunnelRattle");
    ComponentRegistry::Register<SawPlate>("SawPlate");
    ComponentRegistry::Register<TrianglesObj>("TrianglesObj");
    ComponentRegistry::Register<WarningLines>("WarningLines");
    ComponentRegistry::Register<ProjectSpecific>("ProjectSpecific");
    ComponentRegistry::Register<ProjectOutPosList>("ProjectOutPosList");
    ComponentRegistry::Register<TrackController>("TrackController");
    ComponentRegistry::Register<DropCameraScroll>("DropCameraScroll");
    ComponentRegistry::Register<ShakeCamera>("ShakeCamera");
    ComponentRegistry::Register<AnimatorHelper>("AnimatorHelper");
    ComponentRegistry::Register<Animator_Effect_hide>("Animator_Effect_hide");
    ComponentRegistry::Register<AutoHide>("AutoHide");
    ComponentRegistry::Register<BezierBase>("BezierBase");
    // LoadingScene holds a reference to this type and calls init at 1 and LoadingDBData at 60.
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
    ComponentRegistry::Register<CircleGuidanceController>("CircleGuidanceController");
    ComponentRegistry::Register<GuidanceEventPenetrate>("GuidanceEventPenetrate");
    // These functions come from the screens headers included above; a component registered there
    // needs no line here.
    RegisterScreenTypes();
    RegisterGatherTypes();
    RegisterRewardPanelTypes();
    RegisterSaveToolPanelTypes();
    RegisterSlowTrackTypes();
    RegisterIdleComfortTypes();
}

// Positions count from 0 and are used as plain numbers elsewhere: GameRestart loads 0, the loading
// scene, and kGameSceneIndex in LoadingScene.cpp is 1, the game scene. Reordering the list means
// changing both.
std::vector<std::string> GameScenes() {
    return {"Scenes/Loading", "Scenes/Game"};
}
