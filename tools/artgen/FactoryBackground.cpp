/*
 * Cuts one tall factory picture into tiles and offers them as a list of images. Each entry's
 * callback holds its tile number and calls the tile drawing, which maps that slice of the picture
 * onto the surface and paints the scene in a fixed order, so later layers lie over earlier ones.
 */
#include "FactoryBackground.h"

#include <stdexcept>
#include <string>

#include "FactoryScene.h"

namespace artgen {

void DrawFactoryTile(cairo_t* cr, double w, double h, int tile) {
    if (tile < 0 || tile >= kFactoryTiles)
        throw std::invalid_argument("factory tile " + std::to_string(tile) + " does not exist");
    using namespace factory;
    // The tile is a window onto the whole picture; every piece draws in picture
    // coordinates, so neighbouring tiles continue each other exactly.
    const double top = kHeight - (tile + 1) * static_cast<double>(kFactoryTileHeight);
    const Band band{top, top + kFactoryTileHeight};
    cairo_save(cr);
    cairo_scale(cr, w / kFactoryTileWidth, h / kFactoryTileHeight);
    // Set after the scale, so the shift counts in picture units: the slice's first row lands on
    // the surface's top edge at whatever size is drawn.
    cairo_translate(cr, 0, -top);
    cairo_rectangle(cr, 0, band.top, kWidth, kFactoryTileHeight);
    cairo_clip(cr);
    BackWall(cr, band);
    Bricks(cr, band);
    WindowFrames(cr, band);
    MachineBay(cr, band);
    Pillars(cr, band);
    Pipes(cr, band);
    Catwalks(cr, band);
    LampFittings(cr, band);
    Dusk(cr, band);
    WindowSky(cr, band);
    Sunbeams(cr, band);
    Roof(cr, band);
    LampGlow(cr, band);
    cairo_restore(cr);
}

const std::vector<SingleImage>& FactoryImages() {
    static const std::vector<SingleImage> kImages = [] {
        std::vector<SingleImage> images;
        for (int k = 0; k < kFactoryTiles; ++k)
            images.push_back(
                {"FactoryBack" + std::to_string(k), kFactoryTileWidth, kFactoryTileHeight,
                 [k](cairo_t* cr, double w, double h) { DrawFactoryTile(cr, w, h, k); }});
        return images;
    }();
    return kImages;
}

}  // namespace artgen
