// The automatic player's last seconds: no new list, video or offer; whatever is open is put
// away as a player would, with Escape (each panel settles itself, the gather panel pays), so
// that a demo's last picture is the factory at work.
#include "app/Autoplay.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "framework/WindowSwitch.h"
#include "line/DropCameraScroll.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "ui/Image.h"

namespace {

// Longer than a stand-in video lasts, so one started just before has ended by then.
constexpr double kWindDownSeconds = 20;

bool AnyTabOpen() {
    for (const char* tab : {"Settings", "Shop", "Boost", "Upgrades", "Vehicle"}) {
        auto* mask = platform::GameObject::FindInScenes(
            std::string("UI_Canvas/UI/UIMainFactory/UIRL/CommodityPanelGroup/") + tab + "/Mask");
        auto* img = mask ? mask->GetComponent<platform::Image>() : nullptr;
        if (img && !img->raycastTarget) return true;
    }
    return false;
}

}  // namespace

bool Autoplay::WindingDown() const {
    // The tutorial is played to its end: its mask only goes by its own step.
    return finishBy_ && !GameDataUtils::IsinGuidance &&
           platform::Time::time() >= *finishBy_ - kWindDownSeconds;
}

bool Autoplay::WindDown() {
    WindowSwitch* windows = WindowSwitch::instance;
    const bool panelOnTop =
        windows && windows->curPanel && windows->curPanel->name != "UIMainFactory";
    if (panelOnTop || AnyTabOpen()) {
        platform::Input::KeyDown(platform::KeyCode::Escape);
        platform::Log::Info("autoplay: puts away what is open before the run ends");
        return true;
    }
    // The view back down to the machines, dragged as a finger would, from an empty middle.
    const platform::Camera* camera = platform::Camera::main();
    const DropCameraScroll* scroll = MapRoot::_instance ? MapRoot::_instance->DropCtrl() : nullptr;
    if (!camera || !scroll || camera->transform()->position().y <= scroll->NormalTop + 0.25f)
        return false;
    const float w = static_cast<float>(platform::Screen::width());
    const float h = static_cast<float>(platform::Screen::height());
    pointer_.Drag({w * 0.5f, h * 0.35f}, {0, h * 0.5f}, 0.25f);
    platform::Log::Info("autoplay: scrolls back down to the machines before the run ends");
    return true;
}
