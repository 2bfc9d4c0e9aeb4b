// Something an interface canvas draws: an image or a text. Graphics are drawn in hierarchy
// order (later siblings on top) and, when they are raycast targets, catch the pointer.
#pragma once

#include <memory>

#include "core/Component.h"
#include "core/Math.h"

namespace platform {

class Canvas;
class Material;
class RectTransform;
class RenderContext;

class Graphic : public Component {
  public:
    Color color = Color::White();
    // Nothing means the default look; a grey material greys the graphic out.
    std::shared_ptr<Material> material;
    bool raycastTarget = true;
    // A control's state look (pressed, disabled), multiplied with the colour when drawn, so
    // that the colour itself stays the game's.
    Color stateTint = Color::White();
    Color DrawColor(float alpha) const {
        Color c = color * stateTint;
        c.a *= alpha;
        return c;
    }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    bool IsGrey() const;

    // Draws with `toPixels` mapping the graphic's local units to screen pixels (y up) and
    // `alpha` the product of the enclosing canvas groups' alphas.
    virtual void DrawGraphic(RenderContext& ctx, const Affine2D& toPixels, float alpha) = 0;
    // Whether a point in the graphic's local units hits it.
    virtual bool HitLocal(Vec2 local) const;

    void Deserialize(FieldReader& fields) override;
};

}  // namespace platform
