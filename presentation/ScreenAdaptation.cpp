/*
 * Sizes the orthographic camera to the screen, gives a box collider the size of its interface
 * rectangle, and copies a graphic's colour into a field on Awake. The camera path remembers the
 * scene's own size before changing it, then picks a size from a table of exact resolutions or from
 * the aspect ratio. It runs again when the screen's width or height differs from the last one
 * fitted. Each fit starts from the remembered size, so repeated resizes do not build on one
 * another.
 */
#include "presentation/ScreenAdaptation.h"

#include <algorithm>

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
    // Only an exact match of both numbers counts, so 1344 by 720 is not found although 720 by 1344
    // is.
    static const Entry table[] = {
        {720, 1344, 6},     {720, 1384, 6},     {720, 1396, 6},     {720, 1520, 6.3f},
        {1080, 2160, 6},    {1080, 2248, 6.3f}, {1080, 2316, 6.3f}, {1080, 2280, 6},
        {1125, 2436, 6.3f}, {1440, 2560, 5.2f}, {1440, 2880, 6},
    };
    for (const Entry& e : table)
        if (e.w == w && e.h == h) return e.size;
    return 0;
}

float UICanvasAdptiveCom::FittedCameraSize(int w, int h, float sceneSize) {
    if (float listed = CameraSizeFor(w, h); listed > 0) return listed;
    static const int unchanged[][2] = {{720, 1280}, {750, 1366}, {1080, 1920}};
    for (const auto& s : unchanged)
        if (s[0] == w && s[1] == h) return sceneSize;
    // Keeps the divisions below away from a zero width or height.
    if (w <= 0 || h <= 0) return sceneSize;
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    // The width shown grows with size times aspect. With a scene size of 5, 1080 by 2400 has
    // aspect 0.45 and gives 5 * 0.5625 / 0.45 = 6.25, while a window wider than 9:16 stays at 5.
    return std::max(sceneSize, sceneSize * (9.0f / 16.0f) / aspect);
}

void UICanvasAdptiveCom::Awake() {
    scaler = GetComponent<platform::CanvasScaler>();
    mainCamera = platform::Camera::main();
    if (mainCamera) sceneSize_ = mainCamera->orthographicSize();
}

void UICanvasAdptiveCom::Update() {
    if (platform::Screen::width() != fittedWidth_ || platform::Screen::height() != fittedHeight_)
        ResetScaler();
}

void UICanvasAdptiveCom::Start() {
    ResetScaler();
}

void UICanvasAdptiveCom::ResetScaler() {
    fittedWidth_ = platform::Screen::width();
    fittedHeight_ = platform::Screen::height();
    if (!mainCamera) mainCamera = platform::Camera::main();
    // Catches a camera that was not there in Awake. The size has to be read before SetCamera
    // overwrites it.
    if (mainCamera && sceneSize_ <= 0) sceneSize_ = mainCamera->orthographicSize();
    if (sceneSize_ > 0) SetCamera(FittedCameraSize(fittedWidth_, fittedHeight_, sceneSize_));
}

void UICanvasAdptiveCom::SetCamera(float value) {
    if (!mainCamera) mainCamera = platform::Camera::main();
    if (mainCamera) mainCamera->set_orthographicSize(value);
}

void SelfAdaption::Start() {
    // References that are already set are kept. The size is copied once, so later changes of the
    // rectangle do not reach the collider.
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
