// Something the renderer draws in sorted order: sprites, particle systems, canvases drawn
// through the camera. Each registers itself while it is active and enabled.
#pragma once

#include <vector>

namespace platform {

class RenderContext;
class Camera;

class Renderable {
  public:
    virtual ~Renderable() = default;
    // Sorting: layer position, order within the layer, then farther (larger z) first.
    virtual int sortingLayerIndex() const = 0;
    virtual int sortingOrder() const = 0;
    virtual float sortingDepth() const = 0;
    // Screen-overlay canvases are drawn after the world, whatever their layer.
    virtual bool drawnOverWorld() const { return false; }
    // `camera` is the main camera, or nothing when the scene has none.
    virtual void Draw(RenderContext& ctx, const Camera* camera) = 0;

    static void Register(Renderable* r);
    static void Unregister(Renderable* r);
    static const std::vector<Renderable*>& all();
};

}  // namespace platform
