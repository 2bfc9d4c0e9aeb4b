/*
 * Fills the engine's registries in one call: factories and loaders for resource types first, then
 * component classes by name. Nothing is returned, so a caller learns of no failure here. Content
 * that names one of these components or loads one of these assets depends on this having run.
 */
#include "Platform.h"

#include "anim/Animation.h"
#include "anim/AnimationClip.h"
#include "audio/AudioClip.h"
#include "physics/PhysicsRegistration.h"
#include "render/Camera.h"
#include "render/Material.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "render/SpriteRenderer.h"
#include "resources/ComponentRegistry.h"
#include "resources/Prefab.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/EventTrigger.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace platform {

void RegisterPlatformTypes() {
    RectTransform::InstallFactory();
    InstallResourceSceneLoading();
    Sprite::RegisterLoaders();
    Material::RegisterLoader();

    // The quoted string is the key that data uses, independent of the C++ class name; changing it
    // breaks the templates that use it.
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<EventTrigger>("EventTrigger");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<InputField>("InputField");
    RegisterPhysicsTypes();
    AudioClip::RegisterLoader();
    // Animation and Animator load their clips through this loader while they are deserialized, so
    // it must be in place before such a component is read.
    AnimationClip::RegisterLoader();
    ComponentRegistry::Register<Animation>("Animation");
    ComponentRegistry::Register<Animator>("Animator");
}

}  // namespace platform
