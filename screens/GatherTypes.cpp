/*
 * Ties the gather panel's component classes to the names that templates use for them. It has to
 * run before such a template is built, and the strings must match the templates' spelling.
 */
#include "screens/GatherTypes.h"

#include "line/AnimationManager.h"
#include "line/GatherAnimationController.h"
#include "line/SingleParticleSysCtrl.h"
#include "resources/ComponentRegistry.h"
#include "screens/UIGather.h"

void RegisterGatherTypes() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<UIGather>("UIGather");
    ComponentRegistry::Register<GatherAnimationController>("GatherAnimationController");
    ComponentRegistry::Register<AnimationManager>("AnimationManager");
    ComponentRegistry::Register<SingleParticleSysCtrl>("SingleParticleSysCtrl");
}
