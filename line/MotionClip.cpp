/*
 * Drives two plates apart and together, mirrored about x 0. LoopMotionClip makes one small step
 * and books its own next run, so the single call in Start sets the plates going. indexFrame swings
 * between about 0 and 1, and the curve turns it into a distance between the two width limits.
 * SetingMotionClip works out those limits and the plate height from Size, and the loop uses them
 * from its next run on.
 */
#include "line/MotionClip.h"

#include <string>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/LogicScheduler.h"
#include "framework/MSoundManager.h"
#include "line/FactoryFlowState.h"
#include "presentation/HexColor.h"
#include "render/SpriteRenderer.h"
#include "resources/FieldReader.h"

using platform::Color;
using platform::Transform;
using platform::Vec3;

void MotionClip::Deserialize(platform::FieldReader& f) {
    f.Read("curves", _curves);
    f.Read("Size", Size);
    f.Read("Speed", Speed);
}

void MotionClip::Awake() {
    ClipPlaneTran = transform()->Find("ClipPlane");
    ClipPlaneTran1 = transform()->Find("ClipPlane (1)");
    ClipPoint = transform()->Find("ClipPlane/ClipPoint");
    auto glow = [](Transform* plate) -> platform::SpriteRenderer* {
        Transform* g = plate ? plate->Find("Sprite/GlowSprite") : nullptr;
        return g ? g->gameObject()->GetComponent<platform::SpriteRenderer>() : nullptr;
    };
    GlowSprite0 = glow(ClipPlaneTran);
    GlowSprite1 = glow(ClipPlaneTran1);
    if (ClipPlaneTran) {
        Vec3 p = ClipPlaneTran->position();
        tempVec = {0, p.y, p.z};
    }
    // An opening that eases in and out when the scene gives none.
    if (_curves.empty()) _curves = platform::AnimationCurve::Smooth({{0, 0}, {0.5f, 0.5f}, {1, 1}});
}

void MotionClip::Start() {
    LoopMotionClip();
}

int MotionClip::SoundBand(float speed) {
    if (speed < 1.2f) return 0;
    if (speed < 2.25f) return 1;
    if (speed < 5.4f) return 2;
    return 3;
}

void MotionClip::LoopMotionClip() {
    MapRoot* map = MapRoot::_instance;
    // Nothing is booked on this path, so this chain of runs ends here and the plates move again
    // when LoopMotionClip is next called.
    if (map && map->MfactoryFlowState() == FactoryFlowState::CrushBlock) {
        map->ReStartGameLoop();
        return;
    }
    float step;
    if (!isClose) {
        // The turn is tested before the step, so indexFrame can pass either end by up to one step.
        // At Speed 2 a step is 0.02, about 50 runs one way, and closing plays MotionPush1.
        if (indexFrame >= 1) {
            isClose = true;
            MSoundManager::PlaySound("MotionPush" + std::to_string(SoundBand(Speed)), 1);
        }
        step = 0.01f;
    } else {
        if (indexFrame <= 0) {
            isClose = false;
            MSoundManager::PlaySound("MotionBack" + std::to_string(SoundBand(Speed)), 1);
        }
        step = -0.01f;
    }
    indexFrame += step * Speed;
    float d =
        _curves.Evaluate(indexFrame) * (mMaxWidthClipSize - mMinWidthClipSize) + mMinWidthClipSize;
    if (ClipPlaneTran1) ClipPlaneTran1->set_position({d, tempVec.y, tempVec.z});
    if (ClipPlaneTran) ClipPlaneTran->set_position({-d, tempVec.y, tempVec.z});
    if (GameController* gc = GameController::_instance)
        gc->mLogicScheduler().Schedule(this, &MotionClip::LoopMotionClip, 0.01f, "LoopMotionClip");
}

void MotionClip::SetingMotionClip() {
    SetTranObj(ClipPlaneTran, false);
    SetTranObj(ClipPlaneTran1, true);
}

void MotionClip::SetTranObj(Transform* tran, bool isRight) {
    if (!tran) return;
    float x = Size * 4.6f;
    tran->set_localPosition({isRight ? -x : x, 0, 0});
    float s = isRight ? -Size : Size;
    tran->set_localScale({s, s, s});
    // The stroke is 2 whatever the Size: Size 1 gives limits of 4.6 and 2.6, Size 2 gives 6.93 and
    // 4.93.
    mMaxWidthClipSize = (Size - 1) * Kvalue + 4.6f;
    mMinWidthClipSize = mMaxWidthClipSize - 2;
    // SetingMotionClip handles this plate first and sets its local y to 0, so the raise starts
    // from the same height each time and does not add up over repeated calls.
    if (ClipPlaneTran) tempVec.y = ClipPlaneTran->position().y + (Size - 1) * 0.5f;
}

void MotionClip::SetGlow(const Color& c) {
    if (GlowSprite0) GlowSprite0->color = c;
    if (GlowSprite1) GlowSprite1->color = c;
}

void MotionClip::SetColorYellow() {
    SetGlow(HexColor::HexToColor("FFDD00FF"));
}
void MotionClip::SetColorNormal() {
    SetGlow(Color::White());
}
void MotionClip::SetColorAlpha(float a) {
    SetGlow(Color(1, 1, 1, a));
}
