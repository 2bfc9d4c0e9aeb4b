#include "presentation/ScreenAdaptation.h"

#include "core/GameObject.h"
#include "physics/Collider2D.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

float UICanvasAdptiveCom::CameraSizeFor(int w, int h) {
    struct Entry {
        int w, h;
        float size;
    };
    static const Entry table[] = {
        {720, 1344, 6},     {720, 1384, 6},     {720, 1396, 6},     {720, 1520, 6.3f},
        {1080, 2160, 6},    {1080, 2248, 6.3f}, {1080, 2316, 6.3f}, {1080, 2280, 6},
        {1125, 2436, 6.3f}, {1440, 2560, 5.2f}, {1440, 2880, 6},
    };
    for (const Entry& e : table)
        if (e.w == w && e.h == h) return e.size;
    return 0;
}

void UICanvasAdptiveCom::Awake() {
    scaler = GetComponent<platform::CanvasScaler>();
    mainCamera = platform::Camera::main();
}

void UICanvasAdptiveCom::Start() {
    ResetScaler();
}

void UICanvasAdptiveCom::ResetScaler() {
    float size = CameraSizeFor(platform::Screen::width(), platform::Screen::height());
    if (size > 0) SetCamera(size);
}

void UICanvasAdptiveCom::SetCamera(float value) {
    if (!mainCamera) mainCamera = platform::Camera::main();
    if (mainCamera) mainCamera->set_orthographicSize(value);
}

void SelfAdaption::Start() {
    if (!_TagetRect) _TagetRect = dynamic_cast<platform::RectTransform*>(transform());
    if (!_BoxCollider) _BoxCollider = GetComponent<platform::BoxCollider2D>();
    if (!_TagetRect || !_BoxCollider) return;
    platform::Rect r = _TagetRect->rect();
    _BoxCollider->set_size({r.width, r.height});
}

void TKitBaseSprite::Awake() {
    if (auto* img = GetComponent<platform::Image>()) color = img->color;
}

void TkitTextMesh::Awake() {
    if (auto* t = GetComponent<platform::Text>()) color = t->color;
}
