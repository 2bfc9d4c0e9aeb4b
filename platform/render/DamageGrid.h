// Which parts of the frame changed, in tiles of 16 x 16 pixels, turned into a few boxes to
// redraw: the runs of changed tiles in each row of tiles, with runs of the same span in
// neighbouring rows joined.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/PixelBox.h"

namespace platform {

class DamageGrid {
  public:
    static constexpr int kTile = 16;

    void Reset(int width, int height);
    void Mark(const PixelBox& box);
    void MarkAll();
    bool any() const { return any_; }
    // The changed pixels as boxes within the frame, and how many pixels they hold.
    void Boxes(std::vector<PixelBox>& out) const;
    // The most boxes Boxes can give at this size: every other tile of every row changed.
    std::size_t mostBoxes() const {
        return static_cast<std::size_t>(rows_) * static_cast<std::size_t>((cols_ + 1) / 2);
    }
    long long changedPixels() const;

  private:
    int width_ = 0, height_ = 0, cols_ = 0, rows_ = 0;
    std::vector<std::uint8_t> tiles_;
    bool any_ = false;
    mutable std::vector<std::size_t> open_, next_;
};

}  // namespace platform
