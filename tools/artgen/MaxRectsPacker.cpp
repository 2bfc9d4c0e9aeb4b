/*
 * Keeps a list of free rectangles, at first the whole bin, and puts each block in the low-x, low-y
 * corner of the one whose tighter leftover is smallest. Insert picks the spot, Split cuts the
 * block out of the free rectangles it overlaps, and Prune drops those lying inside another. Free
 * rectangles may overlap, so one placement can cut several, and both steps must run before the
 * next Insert.
 */
#include "MaxRectsPacker.h"

#include <algorithm>
#include <climits>

namespace artgen {

MaxRectsPacker::MaxRectsPacker(int width, int height) : free_{{0, 0, width, height}} {}

std::optional<Rect> MaxRectsPacker::Insert(int w, int h) {
    if (w <= 0 || h <= 0) return std::nullopt;
    std::optional<Rect> best;
    int bestShort = INT_MAX, bestLong = INT_MAX;
    for (const Rect& f : free_) {
        if (f.w < w || f.h < h) continue;
        const int leftX = f.w - w, leftY = f.h - h;
        // A 30 x 20 block in a 50 x 25 space leaves 20 and 5, so it scores 5 first, then 20.
        const int shortSide = std::min(leftX, leftY), longSide = std::max(leftX, leftY);
        // Ties go to the free rectangle met first, which keeps the result deterministic.
        if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
            best = Rect{f.x, f.y, w, h};
            bestShort = shortSide;
            bestLong = longSide;
        }
    }
    if (best) {
        Split(*best);
        Prune();
    }
    return best;
}

void MaxRectsPacker::Split(const Rect& used) {
    std::vector<Rect> next;
    next.reserve(free_.size() + 4);
    for (const Rect& f : free_) {
        if (!f.Overlaps(used)) {
            next.push_back(f);
            continue;
        }
        // Up to four maximal pieces of the free rectangle around the used one.
        if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
        // In an empty 100 x 100 bin, a 30 x 20 block leaves {30, 0, 70, 100} and {0, 20, 100, 80},
        // which overlap.
        if (used.Right() < f.Right())
            next.push_back({used.Right(), f.y, f.Right() - used.Right(), f.h});
        if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
        if (used.Bottom() < f.Bottom())
            next.push_back({f.x, used.Bottom(), f.w, f.Bottom() - used.Bottom()});
    }
    free_ = std::move(next);
}

void MaxRectsPacker::Prune() {
    std::vector<Rect> kept;
    for (std::size_t i = 0; i < free_.size(); ++i) {
        bool contained = false;
        for (std::size_t j = 0; j < free_.size() && !contained; ++j) {
            if (i == j || !free_[j].Contains(free_[i])) continue;
            // Of two equal rectangles keep the first one.
            contained = free_[i] != free_[j] || j < i;
        }
        if (!contained) kept.push_back(free_[i]);
    }
    free_ = std::move(kept);
}

}  // namespace artgen
