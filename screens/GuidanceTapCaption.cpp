#include "screens/GuidanceTapCaption.h"

#include "anim/Animation.h"
#include "core/GameObject.h"
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "framework/WindowSwitch.h"
#include "ui/Text.h"

void GuidanceTapCaption::Awake() {
    text_ = GetComponent<platform::Text>();
    if (text_) text_->set_text("");
}

void GuidanceTapCaption::Update() {
    if (!text_) return;
    const MapRoot* map = MapRoot::_instance;
    const platform::Animation* finger = map ? map->guidanceFigerAnim.get() : nullptr;
    // The finger is on the vehicle from the end of the wait until the tap; a panel opened over
    // the screen meanwhile (a video, say) hides the line with the screen.
    const bool show = GameDataUtils::IsinGuidance && map && map->guidanceBallClick &&
                      !map->guidancethreePoint && finger &&
                      finger->gameObject()->activeInHierarchy();
    if (show == shown_) return;
    shown_ = show;
    text_->set_text(show ? GameDataUtils::GetUnitLanguageStr("Guide_TapVehicle") : "");
}
