/*
 * Ties the height of the main camera to the position of a scroll area's content. Awake subscribes
 * OnScrollChanged, which passes the content's y through CameraHeightFor, and LerpPos tweens the
 * content rather than the camera.
 */
#include "line/DropCameraScroll.h"

#include "anim/Tween.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "factory/MapRoot.h"
#include "render/Camera.h"
#include "resources/FieldReader.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

void DropCameraScroll::Deserialize(platform::FieldReader& f) {
    f.Read("D_value", D_value);
    f.Read("MaxTop", MaxTop);
    f.Read("NormalTop", NormalTop);
    f.Read("cameraPosition", _caneraVec);
}

void DropCameraScroll::Awake() {
    scrollRect = GetComponent<platform::ScrollRect>();
    if (scrollRect && scrollRect->content) {
        Content = scrollRect->content.get();
        scrollRect->onValueChanged.AddListener([this](platform::Vec2) { OnScrollChanged(); });
    }
    // Needs the final MaxTop and NormalTop, so any later change to them must recompute this.
    D_value_top = MaxTop - NormalTop;
}

float DropCameraScroll::CameraHeightFor(float contentY) const {
    // With the default fields, 0 gives 64.5, 6938 gives 1.75 + 62.75 * 0.75 = 48.8125, and 13876
    // gives 1.75. D_value must not be zero.
    float a = contentY / D_value;
    return NormalTop + D_value_top * (1 - a * a);
}

void DropCameraScroll::OnScrollChanged() {
    auto* rt = dynamic_cast<platform::RectTransform*>(Content);
    if (!rt) return;
    platform::Camera* cam = platform::Camera::main();
    if (!cam) return;
    _caneraVec.y = CameraHeightFor(rt->anchoredPosition().y);
    cam->transform()->set_position(_caneraVec);
}

void DropCameraScroll::LerpPos(int posY) {
    _endPos = posY;
    openLerpPos = true;
    auto* rt = dynamic_cast<platform::RectTransform*>(Content);
    if (!rt) return;
    EndVec = {rt->anchoredPosition().x, static_cast<float>(posY)};
    platform::Tweening::AnchorPos(rt, EndVec, 0.5f);
}
