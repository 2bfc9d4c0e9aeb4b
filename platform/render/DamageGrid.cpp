/*
 * Gathers the changed areas of a frame as flags on a grid of tiles and turns them into boxes to
 * redraw. Reset must come first, as it sizes the grid and clears the flags; marking then sets
 * them, and Boxes and changedPixels read them without clearing.
 */
#include "render/DamageGrid.h"

#include <algorithm>

namespace platform {

void DamageGrid::Reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Rounds up so that a partial tile at the edge counts: a width of 100 gives 115 / 16 = 7
    // columns, the last one 4 pixels wide.
    cols_ = (width_ + kTile - 1) / kTile;
    rows_ = (height_ + kTile - 1) / kTile;
    tiles_.assign(static_cast<std::size_t>(cols_) * rows_, 0);
    // A row holds at most every other tile's run.
    open_.reserve(static_cast<std::size_t>((cols_ + 1) / 2));
    next_.reserve(static_cast<std::size_t>((cols_ + 1) / 2));
    any_ = false;
}

void DamageGrid::Mark(const PixelBox& box) {
    const PixelBox b = box.Intersect({0, 0, width_, height_});
    if (b.empty()) return;
    // The box's far edges are exclusive, hence the - 1: x from 10 to 32 marks columns 0 and 1, not
    // 2.
    const int c0 = b.x0 / kTile, c1 = (b.x1 - 1) / kTile;
    const int r0 = b.y0 / kTile, r1 = (b.y1 - 1) / kTile;
    for (int r = r0; r <= r1; ++r)
        std::fill(tiles_.begin() + r * cols_ + c0, tiles_.begin() + r * cols_ + c1 + 1, 1);
    any_ = true;
}

void DamageGrid::MarkAll() {
    std::fill(tiles_.begin(), tiles_.end(), 1);
    any_ = !tiles_.empty();
}

void DamageGrid::Boxes(std::vector<PixelBox>& out) const {
    out.clear();
    if (!any_) return;
    // The boxes that reach down to the row of tiles above, which a run of the same span joins.
    open_.clear();
    for (int r = 0; r < rows_; ++r) {
        next_.clear();
        const std::uint8_t* row = tiles_.data() + static_cast<std::size_t>(r) * cols_;
        const int y0 = r * kTile, y1 = std::min(height_, (r + 1) * kTile);
        for (int c = 0; c < cols_;) {
            if (!row[c]) {
                ++c;
                continue;
            }
            int e = c;
            while (e < cols_ && row[e])
                ++e;
            const int x0 = c * kTile, x1 = std::min(width_, e * kTile);
            // Both edges must match exactly; a wider or narrower run starts a new box. The open
            // boxes are held as indices because out may reallocate as it grows.
            auto same = std::find_if(open_.begin(), open_.end(), [&](std::size_t i) {
                return out[i].x0 == x0 && out[i].x1 == x1;
            });
            if (same != open_.end()) {
                out[*same].y1 = y1;
                next_.push_back(*same);
            } else {
                next_.push_back(out.size());
                out.push_back({x0, y0, x1, y1});
            }
            c = e;
        }
        // A box that no run continued in this row is not in next_, so it is closed here and a
        // later run of the same span starts afresh.
        open_.swap(next_);
    }
}

// Counts whole tiles cut to the frame, not the marked pixels: one marked pixel inside a full tile
// counts as 256.
long long DamageGrid::changedPixels() const {
    long long n = 0;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c)
            if (tiles_[static_cast<std::size_t>(r) * cols_ + c])
                n += PixelBox{c * kTile, r * kTile, std::min(width_, (c + 1) * kTile),
                              std::min(height_, (r + 1) * kTile)}
                         .area();
    return n;
}

}  // namespace platform
