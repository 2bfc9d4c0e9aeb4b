/*
 * Measures how tall a face's letters stand, from the glyph metrics of an open font, and turns two
 * such heights into a size factor. Heights are in pixels, so both fonts must be open at the same
 * size for their ratio to mean anything. A height of 0 stands for "unknown" and ends as a factor
 * of 1.
 */
#include "ui/text/FontScale.h"

#include <algorithm>

namespace platform::text {

namespace {

constexpr float kSmallest = 0.8f;
constexpr float kLargest = 1.5f;

// The top of a glyph above the baseline, or a negative value when the face lacks it.
int GlyphTop(TTF_Font* font, char32_t cp) {
    if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) == 0) return -1;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) !=
        0)
        return -1;
    return maxy;
}

float ArabicBodyHeight(TTF_Font* font) {
    std::vector<int> tops;
    for (char32_t cp : {U'\u0628', U'\u0633', U'\u0635', U'\u0645'}) {
        const int top = GlyphTop(font, cp);
        if (top > 0) tops.push_back(top);
    }
    // Letters the face lacks are left out. Tops of 80, 90, 92 and 100 give a median of 91.
    if (tops.empty()) return 0;
    std::sort(tops.begin(), tops.end());
    const std::size_t mid = tops.size() / 2;
    const float median =
        tops.size() % 2 == 1 ? static_cast<float>(tops[mid]) : (tops[mid - 1] + tops[mid]) / 2.0f;
    return median;
}

}  // namespace

float XHeight(TTF_Font* font) {
    if (font == nullptr) return 0;
    const int top = GlyphTop(font, U'x');
    return top > 0 ? static_cast<float>(top) : 0;
}

float ReadingHeight(TTF_Font* font, const std::vector<std::string>& languages) {
    if (font == nullptr) return 0;
    if (std::find(languages.begin(), languages.end(), "ar") != languages.end()) {
        if (const float body = ArabicBodyHeight(font); body > 0) return body;
    }
    return XHeight(font);
}

float SizeScale(float primaryXHeight, float faceReadingHeight) {
    if (primaryXHeight <= 0 || faceReadingHeight <= 0) return 1;
    // Heights of 110 and 88 give 1.25; 110 and 55 would give 2 and are held to 1.5.
    return std::clamp(primaryXHeight / faceReadingHeight, kSmallest, kLargest);
}

}  // namespace platform::text
