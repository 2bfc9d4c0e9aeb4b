/*
 * Draws a sprite through the main camera and works out its world bounds. Draw and bounds both
 * start from LocalRect, which puts the pivot at the object's origin, and then apply the object's
 * transform; Draw adds mirroring, the camera and the material's colour. The sorting getters feed
 * the frame's sort.
 */
#include "render/SpriteRenderer.h"

#include <algorithm>

#include "core/Transform.h"
#include "render/Camera.h"
#include "render/Material.h"
#include "render/RenderContext.h"
#include "render/SortingLayers.h"
#include "render/Sprite.h"
#include "resources/FieldReader.h"

namespace platform {

// The index is looked up once and kept, so the layer list must be set before names are assigned.
// The lookup also has to come before the move, which gives the string away.
void SpriteRenderer::set_sortingLayerName(std::string name) {
    sortingLayerIndex_ = SortingLayers::IndexOf(name);
    sortingLayerName_ = std::move(name);
}

float SpriteRenderer::sortingDepth() const {
    return transform()->position().z;
}

namespace {
// A size counts only when both parts are positive. Size 2 by 4 with pivot (0.5, 0) gives a
// rectangle starting at (-1, 0).
Rect LocalRect(const Sprite& s, Vec2 size) {
    Vec2 sz = (size.x > 0 && size.y > 0) ? size : s.size();
    Vec2 p = s.pivot();
    return Rect(-p.x * sz.x, -p.y * sz.y, sz.x, sz.y);
}
}  // namespace

Rect SpriteRenderer::bounds() const {
    if (!sprite) return {};
    Rect local = LocalRect(*sprite, drawSize);
    const Affine2D& m = transform()->localToWorldMatrix();
    // All four corners are needed because a rotation can make each of them an extreme: a unit
    // square turned by 45 degrees spans about 1.41.
    Vec2 c[4] = {m.Apply({local.xMin(), local.yMin()}), m.Apply({local.xMax(), local.yMin()}),
                 m.Apply({local.xMax(), local.yMax()}), m.Apply({local.xMin(), local.yMax()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void SpriteRenderer::Draw(RenderContext& ctx, const Camera* camera) {
    if (!sprite || !camera || color.a <= 0) return;
    Affine2D m = camera->WorldToPixels() * transform()->localToWorldMatrix();
    if (flipX || flipY) {
        // Multiplied on the right, so mirroring happens first, in local units about the pivot: x =
        // 1 goes to -1 before the object is placed.
        Affine2D f;
        f.a = flipX ? -1.f : 1.f;
        f.d = flipY ? -1.f : 1.f;
        m = m * f;
    }
    Rect local = LocalRect(*sprite, drawSize);
    bool grey = material && material->IsGrey();
    Color c = material ? color * material->color : color;
    if (drawSize.x > 0 && sprite->border().any())
        ctx.DrawSpriteSliced(*sprite, m, local, c, grey, 1.0f / sprite->pixelsPerUnit());
    else
        ctx.DrawSpriteQuad(*sprite, m, local, Rect(0, 0, 1, 1), c, grey);
}

void SpriteRenderer::Deserialize(FieldReader& f) {
    f.ReadAsset("sprite", sprite);
    f.Read("color", color);
    f.Read("flipX", flipX);
    f.Read("flipY", flipY);
    f.Read("size", drawSize);
    std::string layer;
    if (f.Read("sortingLayer", layer)) {
        // An unknown layer is reported but still assigned, and then sorts as index 0.
        if (!SortingLayers::Exists(layer))
            f.Error("sortingLayer", "names an unknown layer " + layer);
        set_sortingLayerName(layer);
    }
    f.Read("sortingOrder", sortingOrder_);
    f.ReadAsset("material", material);
}

}  // namespace platform
