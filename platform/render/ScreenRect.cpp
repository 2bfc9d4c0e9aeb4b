/*
 * Finds the pixel box of an object's sprite by mapping two opposite corners of its world bounds
 * through the main camera.
 */
#include "render/ScreenRect.h"

#include <algorithm>

#include "core/GameObject.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"

namespace platform {

std::optional<Rect> SpriteScreenRect(GameObject* go) {
    if (!go || !go->activeInHierarchy()) return std::nullopt;
    auto* sprite = go->GetComponent<SpriteRenderer>();
    const Camera* camera = Camera::main();
    if (!sprite || !sprite->enabled() || !sprite->sprite || !camera) return std::nullopt;
    const Rect b = sprite->bounds();
    const Affine2D toPixels = camera->WorldToPixels();
    const Vec2 a = toPixels.Apply({b.xMin(), b.yMin()}), c = toPixels.Apply({b.xMax(), b.yMax()});
    // Mapping may swap the corners: x values 300 and 100 give a left edge of 100 and a width of
    // 200.
    return Rect(std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y));
}

}  // namespace platform
