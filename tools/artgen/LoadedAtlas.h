// A written atlas read back from its folder (atlas.json and the sheets), for look-check
// pictures: single sprites can be cut out, or drawn anywhere, nine-sliced as the interface
// would draw them.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AtlasIndex.h"
#include "Surface.h"

namespace artgen {

class LoadedAtlas {
  public:
    // Throws std::runtime_error naming the file when the index or a sheet cannot be read.
    explicit LoadedAtlas(const std::filesystem::path& folder);

    const AtlasIndex& Index() const { return index_; }

    // Throws std::out_of_range naming the sprite when the atlas has none of that name.
    const AtlasSprite& Find(const std::string& name) const;

    // A copy of the sprite's pixels.
    Surface Cut(const std::string& name) const;

    // Draws the sprite into (x, y, w, h). A sprite with a nine-slice border keeps its
    // borders at `borderScale` times their pixel size and stretches the rest.
    void Draw(cairo_t* cr, const std::string& name, double x, double y, double w, double h,
              double borderScale = 1.0, double alpha = 1.0) const;

    // Draws the sprite at `scale` times its size, centred on (cx, cy).
    void DrawCentred(cairo_t* cr, const std::string& name, double cx, double cy, double scale = 1.0,
                     double alpha = 1.0) const;

  private:
    std::filesystem::path folder_;
    AtlasIndex index_;
    std::vector<Surface> sheets_;
};

}  // namespace artgen
