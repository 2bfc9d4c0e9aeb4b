/*
 * Converts between world units, screen pixels and viewport shares, and finds the main camera.
 * World and screen points both go through the one transform of WorldToPixels, backwards by its
 * inverse. Cameras enter a shared list when enabled and leave it when disabled, and main()
 * searches that list.
 */
#include "render/Camera.h"

#include <algorithm>
#include <vector>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "render/Screen.h"
#include "resources/FieldReader.h"

namespace platform {

namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> c;
    return c;
}
}  // namespace

void Camera::OnEnable() {
    Cameras().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Cameras(), this);
}

// Searches in the order of enabling, so the earliest tagged camera wins, even over untagged ones
// before it. Null when no camera is enabled.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Cameras()) {
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

float Camera::pixelsPerUnit() const {
    // A screen 1080 pixels high with size 5 gives 1080 / 10 = 108. The setter's lower limit of
    // 0.01 keeps the divisor above 0.
    return static_cast<float>(Screen::height()) / (2.0f * orthographicSize_);
}

Affine2D Camera::WorldToPixels() const {
    float k = pixelsPerUnit();
    Vec3 p = transform()->position();
    Affine2D m;
    m.a = k;
    m.d = k;
    // Puts the camera's position mid-screen: with width 1920, x 2 and k 108 the shift is 960 - 216
    // = 744, and 2 * 108 + 744 is 960 again.
    m.tx = static_cast<float>(Screen::width()) / 2 - p.x * k;
    m.ty = static_cast<float>(Screen::height()) / 2 - p.y * k;
    return m;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 s = WorldToPixels().Apply({world.x, world.y});
    return {s.x, s.y, world.z - transform()->position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 w = WorldToPixels().Inverse().Apply({screen.x, screen.y});
    return {w.x, w.y, transform()->position().z + screen.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return {screen.x / static_cast<float>(Screen::width()),
            screen.y / static_cast<float>(Screen::height()), screen.z};
}

void Camera::Deserialize(FieldReader& f) {
    float size = orthographicSize_;
    if (f.Read("orthographicSize", size)) set_orthographicSize(size);
    f.Read("backgroundColor", backgroundColor);
    f.Read("depth", depth);
}

}  // namespace platform
