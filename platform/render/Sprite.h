// A picture: a rectangle of a texture, with a pivot, a size in world units (pixels per unit)
// and an optional nine-slice border for stretchable interface art.
//
// Resource paths: "Textures/Loading/loading_bg" is a PNG as one sprite (pivot in the middle,
// 100 pixels per unit); "TexturesOnLoad/UITextureGroups:btn_green" is one sprite of an atlas.
// An atlas is a folder holding sheet PNGs and an atlas.json index:
//   {"sheets": ["sheet0.png"], "sprites": [{"name": "btn_green", "sheet": 0,
//     "rect": [x, y, w, h], "pivot": [0.5, 0.5], "pixelsPerUnit": 100,
//     "border": [left, bottom, right, top]}]}
// with rect in pixels from the sheet's top-left corner and the pivot from the sprite's
// bottom-left corner.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"
#include "render/Texture.h"
#include "resources/Asset.h"

namespace platform {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

class Sprite : public Asset {
  public:
    Sprite(std::shared_ptr<Texture2D> texture, Rect pixelRect, Vec2 pivot, float pixelsPerUnit,
           SpriteBorder border = {});
    static std::shared_ptr<Sprite> WholeTexture(std::shared_ptr<Texture2D> texture,
                                                float pixelsPerUnit = 100);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // Pixel rectangle in the texture, from its top-left corner.
    const Rect& rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return ppu_; }
    const SpriteBorder& border() const { return border_; }
    // Size in world units.
    Vec2 size() const { return {rect_.width / ppu_, rect_.height / ppu_}; }

    static void RegisterLoaders();

  private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vec2 pivot_;
    float ppu_;
    SpriteBorder border_;
};

// Loads an atlas folder: its sheets (as Texture2D assets) followed by all its sprites.
std::vector<std::shared_ptr<Asset>> LoadAtlasFolder(const std::string& resourcePath, bool& ok);

}  // namespace platform
