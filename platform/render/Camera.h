// An orthographic camera: it shows 2 × orthographicSize world units of height around its
// position; the width follows the screen's aspect. Screen points are pixels from the
// bottom-left corner.
#pragma once

#include "core/Component.h"
#include "core/Math.h"

namespace platform {

class Camera : public Component {
  public:
    float orthographicSize() const { return orthographicSize_; }
    void set_orthographicSize(float s) { orthographicSize_ = s > 0.01f ? s : 0.01f; }
    Color backgroundColor = Color(0.1f, 0.1f, 0.12f, 1);
    float depth = 0;

    // The enabled camera tagged "MainCamera" (or the first enabled camera).
    static Camera* main();

    float pixelsPerUnit() const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    // World units to screen pixels (y up).
    Affine2D WorldToPixels() const;

    void Deserialize(FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    float orthographicSize_ = 5;
};

}  // namespace platform
