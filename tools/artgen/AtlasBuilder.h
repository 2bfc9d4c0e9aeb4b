// Builds one sprite atlas: named sprites, each drawn by its own function into its own
// surface, packed into as few sheets as possible and written as sheetN.png plus atlas.json.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AtlasIndex.h"

namespace artgen {

// Draws a sprite into a transparent w x h surface, in pixel coordinates from the top-left.
using DrawFunction = std::function<void(cairo_t* cr, double w, double h)>;

struct SpriteSource {
    std::string name;
    int width = 0;
    int height = 0;
    DrawFunction draw;
    Pivot pivot{};
    double pixelsPerUnit = 100.0;
    Border border{};
};

struct AtlasOptions {
    int maxSheetSize = 2048;  // sheets are powers of two up to this on each side
    int padding = 2;          // pixels between sprites and around the sheet's edge
    int extrude = 1;          // edge pixels repeated into the padding, at most padding / 2
};

class AtlasBuilder {
  public:
    explicit AtlasBuilder(AtlasOptions options = {});

    // Throws std::invalid_argument naming the sprite when the name is empty or taken, the
    // size is not positive, the nine-slice border does not fit or there is no drawing.
    void Add(SpriteSource sprite);

    // Adds a w x h sprite with a centred pivot, 100 pixels per unit and the given border.
    void Add(std::string name, int width, int height, DrawFunction draw, Border border = {});

    // Where every sprite goes; sprites listed in the order they were added. Throws
    // std::invalid_argument naming a sprite too big for a sheet.
    AtlasIndex Layout() const;

    // Draws and packs every sprite and writes sheetN.png and atlas.json into `folder`
    // (created if missing; sheet files left over from a larger earlier atlas are removed).
    // Same sprites, same bytes.
    AtlasIndex Write(const std::filesystem::path& folder) const;

    const std::vector<SpriteSource>& Sprites() const { return sprites_; }
    const AtlasOptions& Options() const { return options_; }

  private:
    AtlasOptions options_;
    std::vector<SpriteSource> sprites_;
};

}  // namespace artgen
