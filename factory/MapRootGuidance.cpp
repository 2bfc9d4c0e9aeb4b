// The factory's part of the tutorial: the line stands still until the first vehicle kind is
// bought, one wave drops, the finger shows the vehicle to tap, and after the first gather the
// line starts for good.
#include "anim/Animation.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "framework/CEventMonitor.h"
#include "line/DropCameraScroll.h"
#include "line/MotionClip.h"
#include "line/ProductsBall.h"

namespace {
constexpr platform::Vec3 kFingerAway{-20, -20, -20};
}

void MapRoot::CheckGuidanceOpen() {
    if (!GameDataUtils::IsinGuidance) return;
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("GuidanceOpenVehicle", nullptr);
    if (_motionClip) tempSpeed = _motionClip->Speed;
    Schedule(
        [](MapRoot& me) {
            if (me._motionClip) me._motionClip->Speed = 0;
        },
        3.0f, "");
}

void MapRoot::UIMainGuidanceEnd() {
    platform::Ref<ProductsBall> tutorialVehicle(CreateBallOnce());
    guidanceBallClick = false;
    Schedule(
        [tutorialVehicle](MapRoot& me) {
            if (platform::Animation* finger = me.guidanceFigerAnim.get()) {
                finger->gameObject()->SetActive(true);
                finger->Play();
            }
            if (DropCameraScroll* drop = me._DropCtrl.get()) drop->LerpPos(13665);
            me.guidanceBallClick = true;
            me.FingerFollows(tutorialVehicle);
        },
        6.0f, "");
}

void MapRoot::FingerFollows(platform::Ref<ProductsBall> vehicle) {
    // The vehicle may still be rolling; the finger keeps pointing at it until it is tapped.
    platform::Animation* finger = guidanceFigerAnim.get();
    ProductsBall* b = vehicle.get();
    if (!finger || !b || guidancethreePoint || !GameDataUtils::IsinGuidance) return;
    finger->transform()->set_position(b->transform()->position());
    Schedule([vehicle](MapRoot& me) { me.FingerFollows(vehicle); }, 0.02f, "GuidanceFinger");
}

void MapRoot::OnClickProBallInGuidance() {
    guidancethreePoint = true;
    if (_motionClip) _motionClip->Speed = tempSpeed;
    if (platform::Animation* finger = guidanceFigerAnim.get())
        finger->transform()->set_position(kFingerAway);
}

void MapRoot::EndOftheGuidance() {
    GameDataUtils::IsinGuidance = false;
    LocalLoopCreateBall();
    LoopRandomEventSPApper();
}
