/*
 * Darkens the screen around one control and lets presses through only there. InitTargetSize
 * measures the target, centres the hole on it and starts the shrink; Update then follows the
 * target, eases the radius and acts on the press. The raycast filter and Update share
 * _isOutOfTargetImage: the filter writes it for the pointer's position, and Update reads it to
 * decide whether a press counts. World positions are turned into the mask image's local units
 * before they reach the material or the caption.
 */
#include "factory/CircleGuidanceController.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "framework/PanelManager.h"
#include "render/Material.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using platform::Vec2;
using platform::Vec3;

namespace {

// Where the finger is put after the press; it is moved out of the way, not deactivated, and the
// next MoveFinger brings it back.
constexpr Vec3 kFingerAway{-40, -40, -40};

// Whether the screen point lies on the image's rectangle.
bool Over(const platform::Image* image, const platform::Canvas* canvas, Vec2 screenPoint) {
    // A missing image or canvas counts as not over it, so the filters below then block the
    // pointer.
    auto* rt = image ? dynamic_cast<const platform::RectTransform*>(image->transform()) : nullptr;
    if (!rt || !canvas) return false;
    return rt->ContainsWorldPoint(canvas->ScreenToWorld(screenPoint));
}

// The search starts at t itself, so a canvas on the same object wins over one further up.
platform::Canvas* CanvasAbove(platform::Transform* t) {
    for (platform::Transform* up = t; up; up = up->parent())
        if (auto* c = up->gameObject()->GetComponent<platform::Canvas>()) return c;
    return nullptr;
}

}  // namespace

void CircleGuidanceController::Awake() {
    _maskImage = gameObject()->GetComponent<platform::Image>();
    // Each mask makes its own material, so the centre and radius set on it do not reach another
    // image using the same shader.
    _material = std::make_shared<platform::Material>(platform::Shader::Find("UI/CircleHole"));
    if (_maskImage) _maskImage->material = _material;
    if (platform::Transform* f = transform()->Find("Finger"))
        _finger = dynamic_cast<platform::RectTransform*>(f);
    if (platform::Transform* c = transform()->Find("Caption"))
        _caption = c->gameObject()->GetComponent<platform::Text>();
}

void CircleGuidanceController::SetCaption(const std::string& text, bool belowTheFinger) {
    if (!_caption) return;
    _caption->set_text(text);
    _captionBelow = belowTheFinger;
    PlaceCaption();
}

void CircleGuidanceController::PlaceCaption() {
    // The caption is placed in the mask's local units, so this needs _center and _radius to be set
    // already.
    auto* box = _caption ? dynamic_cast<platform::RectTransform*>(_caption->transform()) : nullptr;
    auto* own =
        _maskImage ? dynamic_cast<platform::RectTransform*>(_maskImage->transform()) : nullptr;
    if (!box || !own) return;
    // The finger hangs below its target; a target low on the screen gets its sentence above
    // the hole, one high up gets it below the finger.
    constexpr float kGap = 40, kFingerHang = 240;
    const float half = box->rect().height * 0.5f, screenHalf = own->rect().height * 0.5f;
    // With a half height of 30 and a radius of 100, a centre at y -300 puts the caption at -300 +
    // 100 + 40 + 30 = -130, above the hole; a centre at 200 puts it at 200 - 100 - 240 - 30 =
    // -170.
    float y = _center.y < 0 && !_captionBelow ? _center.y + _radius + kGap + half
                                              : _center.y - _radius - kFingerHang - half;
    // Keeps the whole caption on the screen with a gap to spare: a screen half height of 960 and a
    // caption half height of 30 limit y to between -890 and 890.
    y = std::clamp(y, -screenHalf + half + kGap, screenHalf - half - kGap);
    box->set_anchoredPosition({0, y});
}

void CircleGuidanceController::FindCanvas() {
    // A canvas once found is kept; while there is none, each call searches again.
    if (canvas) return;
    // The panel sits under the interface root, under the canvas.
    platform::Transform* up = transform()->parent() ? transform()->parent()->parent() : nullptr;
    canvas = up ? up->gameObject()->GetComponent<platform::Canvas>() : nullptr;
    if (!canvas) canvas = CanvasAbove(transform());
    _camera = canvas ? canvas->worldCamera : nullptr;
}

Vec2 CircleGuidanceController::WorldToCanvasPos(platform::Canvas* c, Vec3 world) const {
    // The hole is drawn by this panel's own image, which covers the canvas; its local units are
    // the canvas's.
    platform::Transform* space =
        _maskImage ? _maskImage->transform() : (c ? c->transform() : nullptr);
    // Without a mask image or canvas there is no space to convert into, so the world x and y are
    // passed on unchanged.
    if (!space) return {world.x, world.y};
    Vec3 local = space->InverseTransformPoint(world);
    return {local.x, local.y};
}

void CircleGuidanceController::InitTargetSize(platform::Image* image) {
    isTouch = false;
    FindCanvas();
    OpenAnimation = true;
    _targetImage = image;
    auto* rt = image ? dynamic_cast<platform::RectTransform*>(image->transform()) : nullptr;
    if (!rt) return;
    _corners = rt->GetWorldCorners();
    Vec2 bl = WorldToCanvasPos(canvas, _corners[0]);
    Vec2 tr = WorldToCanvasPos(canvas, _corners[2]);
    // Half the diagonal, so the circle reaches the target's corners: a 300 by 400 control gives
    // 500 / 2 = 250.
    _radius = std::hypot(tr.x - bl.x, tr.y - bl.y) * 0.5f;
    Vec3 mid{(_corners[0].x + _corners[3].x) * 0.5f, (_corners[0].y + _corners[1].y) * 0.5f, 0};
    Vec2 centre = WorldToCanvasPos(canvas, mid);
    _center = {centre.x, centre.y, 0, 0};
    if (_material) _material->SetVector("_Center", _center);
    // The hole starts as large as the screen and shrinks onto the target.
    if (auto* own = _maskImage ? dynamic_cast<platform::RectTransform*>(_maskImage->transform())
                               : nullptr) {
        // The farthest mask corner sets the starting radius: on a 1080 by 1920 mask with the
        // target in the middle that is about 1101. The max also keeps a larger radius left from
        // before.
        for (const Vec3& corner : own->GetWorldCorners()) {
            Vec2 p = WorldToCanvasPos(canvas, corner);
            _currentRadius = std::max(_currentRadius, std::hypot(p.x - centre.x, p.y - centre.y));
        }
    }
    if (_material) _material->SetFloat("_Slider", _currentRadius);
    if (_finger) MoveFinger(mid);
    // Comes after the centre and radius are set, because placing the caption reads both. A
    // caller's own caption must therefore be set after this method returns.
    SetCaption("");
}

void CircleGuidanceController::UpdateNewPlayerState() {
    OpenAnimation = true;
}

void CircleGuidanceController::MoveFinger(Vec3 world) {
    if (!_finger) return;
    Vec3 p = _finger->position();
    _finger->set_position({world.x, world.y, p.z});
}

// True makes the mask take the pointer, false lets it fall through to the control beneath. The
// answer is also kept for Update.
bool CircleGuidanceController::IsRaycastLocationValid(Vec2 screenPoint, const platform::Camera*) {
    if (!_targetImage) return true;
    FindCanvas();
    _isOutOfTargetImage = !Over(_targetImage, canvas, screenPoint);
    return _isOutOfTargetImage;
}

void CircleGuidanceController::Update() {
    // isTouch lets one press count per InitTargetSize. The out-of-target flag starts as true, so a
    // press before the first raycast is ignored.
    if (!isTouch && platform::Input::GetMouseButtonDown(0) && _targetImage &&
        !_isOutOfTargetImage) {
        isTouch = true;
        if (_finger) _finger->set_position(kFingerAway);
        if (hasClick) {
            // The callback may open the next step, which resets hasClick; calling a copy keeps the
            // running one alive.
            auto click = hasClick;
            click();
        } else if (PanelManager* pm = PanelManager::instance()) {
            pm->CloseCurrentPanel();
        }
    }
    if (!isTouch && _targetImage) {
        // A target that is still moving (a panel popping in) keeps the hole and the finger on
        // it.
        _corners =
            dynamic_cast<platform::RectTransform*>(_targetImage->transform())->GetWorldCorners();
        Vec3 mid{(_corners[0].x + _corners[3].x) * 0.5f, (_corners[0].y + _corners[1].y) * 0.5f, 0};
        Vec2 centre = WorldToCanvasPos(canvas, mid);
        Vec2 bl = WorldToCanvasPos(canvas, _corners[0]), tr = WorldToCanvasPos(canvas, _corners[2]);
        _radius = std::hypot(tr.x - bl.x, tr.y - bl.y) * 0.5f;
        if (centre.x != _center.x || centre.y != _center.y) {
            _center = {centre.x, centre.y, 0, 0};
            if (_material) _material->SetVector("_Center", _center);
            PlaceCaption();
        }
        // While the shrink runs, the block below owns the slider; afterwards the hole follows the
        // target's size directly.
        if (!OpenAnimation && _material) _material->SetFloat("_Slider", _radius);
        MoveFinger(mid);
    }
    if (OpenAnimation) {
        // _shrinkVelocity carries the easing from frame to frame, and unscaled time keeps the
        // shrink going when game time is slowed or stopped.
        float next = platform::Mathf::SmoothDamp(_currentRadius, _radius, _shrinkVelocity,
                                                 _shrinkTime, platform::Time::unscaledDeltaTime());
        if (next != _currentRadius && _material) _material->SetFloat("_Slider", next);
        // The easing only creeps towards its goal, so the last hundredth is snapped and the
        // animation ends.
        if (std::fabs(next - _radius) < 0.01f) {
            next = _radius;
            if (_material) _material->SetFloat("_Slider", next);
            OpenAnimation = false;
        }
        _currentRadius = next;
    }
}

bool GuidanceEventPenetrate::IsRaycastLocationValid(Vec2 screenPoint, const platform::Camera*) {
    // Keeps no state, unlike the mask's filter: the canvas is looked up on each call, and without
    // a target the pointer is blocked everywhere.
    if (!_targetImage) return true;
    return !Over(_targetImage, CanvasAbove(transform()), screenPoint);
}
