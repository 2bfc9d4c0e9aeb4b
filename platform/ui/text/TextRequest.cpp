/*
 * Supplies what a cache keyed by requests needs: Sanitized moves out-of-range fields to usable
 * values, IsSanitized tests for the same ranges, and the hash folds the seven fields into one
 * number. A changed range has to be changed in both Sanitized and IsSanitized, or the two
 * disagree.
 */
#include "ui/text/TextRequest.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

namespace platform {

namespace {

constexpr int kMaxPixelSize = 1024;
constexpr float kMaxLineSpacing = 10.0f;

void Mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace

std::size_t TextRequestHash::operator()(const TextRequest& r) const {
    std::size_t seed = std::hash<std::string>{}(r.text);
    Mix(seed, static_cast<std::size_t>(r.pixelSize));
    Mix(seed, static_cast<std::size_t>(r.bold));
    Mix(seed, static_cast<std::size_t>(r.maxWidth));
    Mix(seed, static_cast<std::size_t>(r.align));
    // Hashes the bit pattern, in which -0 and +0 differ although they compare equal, so equal
    // requests are sure of equal hashes only once Sanitized has run.
    Mix(seed, std::bit_cast<std::uint32_t>(r.lineSpacing));
    Mix(seed, std::hash<std::string>{}(r.language));
    return seed;
}

TextRequest Sanitized(TextRequest r) {
    r.pixelSize = std::clamp(r.pixelSize, 1, kMaxPixelSize);
    r.maxWidth = std::max(r.maxWidth, 0);
    // Has to precede the clamp, which would let NaN through. Infinity becomes 1 here too, not the
    // limit of 10.
    if (!std::isfinite(r.lineSpacing)) r.lineSpacing = 1.0f;
    r.lineSpacing = std::clamp(r.lineSpacing, 0.0f, kMaxLineSpacing);
    if (r.lineSpacing == 0.0f) r.lineSpacing = 0.0f;  // folds -0 into +0 for the cache key
    if (r.align != TextAlign::Left && r.align != TextAlign::Center && r.align != TextAlign::Right) {
        r.align = TextAlign::Left;
    }
    return r;
}

bool IsSanitized(const TextRequest& r) {
    return r.pixelSize >= 1 && r.pixelSize <= kMaxPixelSize && r.maxWidth >= 0 &&
           std::isfinite(r.lineSpacing) && r.lineSpacing >= 0.0f &&
           r.lineSpacing <= kMaxLineSpacing && !std::signbit(r.lineSpacing) &&
           (r.align == TextAlign::Left || r.align == TextAlign::Center ||
            r.align == TextAlign::Right);
}

}  // namespace platform
