// Places rectangles into one fixed-size bin with the MaxRects algorithm (best short side
// fit, no rotation): it keeps every maximal free rectangle, so it packs tightly.
#pragma once

#include <optional>
#include <vector>

#include "AtlasIndex.h"

namespace artgen {

class MaxRectsPacker {
  public:
    MaxRectsPacker(int width, int height);

    // Where a w x h block goes, or nothing when it no longer fits. Deterministic.
    std::optional<Rect> Insert(int w, int h);

  private:
    void Split(const Rect& used);
    void Prune();

    std::vector<Rect> free_;
};

}  // namespace artgen
