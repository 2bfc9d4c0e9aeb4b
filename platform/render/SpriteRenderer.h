// Draws a sprite at its object's placement, tinted, optionally mirrored, in a sorting layer.
#pragma once

#include <memory>
#include <string>

#include "core/Component.h"
#include "core/Math.h"
#include "render/Renderable.h"

namespace platform {

class Sprite;
class Material;

class SpriteRenderer : public Component, public Renderable {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    // Drawn over this size (world units) instead of the sprite's own, nine-sliced when the
    // sprite has a border. Zero means the sprite's size.
    Vec2 drawSize;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void set_sortingLayerName(std::string name);
    int sortingOrder() const override { return sortingOrder_; }
    void set_sortingOrder(int order) { sortingOrder_ = order; }

    // Nothing means the default look; a grey material draws the sprite in grey.
    std::shared_ptr<Material> material;

    // World-space bounds of what is drawn.
    Rect bounds() const;

    int sortingLayerIndex() const override { return sortingLayerIndex_; }
    float sortingDepth() const override;
    void Draw(RenderContext& ctx, const Camera* camera) override;

    void Deserialize(FieldReader& fields) override;
    void OnEnable() override { Register(this); }
    void OnDisable() override { Unregister(this); }
    void OnDestroy() override { Unregister(this); }

  private:
    std::string sortingLayerName_ = "Default";
    int sortingLayerIndex_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace platform
