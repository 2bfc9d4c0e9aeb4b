// What to draw: a text and how to lay it out. Every field takes part in the render cache's key.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

enum class TextAlign { Left, Center, Right };

struct TextRequest {
    std::string text;    // UTF-8; "\n" starts a new line
    int pixelSize = 16;  // em size in pixels
    bool bold = false;
    int maxWidth = 0;  // wrap lines to this many pixels; 0 keeps each line whole
    // Lines are placed in a box as wide as the widest line; callers place that box in their
    // rectangle with the same alignment. The alignment is literal: Left is left, also for
    // right-to-left text.
    TextAlign align = TextAlign::Left;
    float lineSpacing = 1.0f;  // factor on the natural distance between baselines
    // A fontconfig language tag ("ja", "zh-cn", "ko", ...) deciding which regional forms draw
    // Chinese characters. Empty: guessed from the text (kana means Japanese, Hangul Korean,
    // otherwise simplified Chinese).
    std::string language;

    bool operator==(const TextRequest&) const = default;
};

struct TextRequestHash {
    std::size_t operator()(const TextRequest& request) const;
};

// The request with out-of-range fields made usable (a non-positive or huge size clamped, a
// negative wrap width and a non-finite spacing reset), so that equal-looking requests share
// one cache entry and bad values from data files cannot break the layout.
TextRequest Sanitized(TextRequest request);
// Whether Sanitized would leave the request as it is.
bool IsSanitized(const TextRequest& request);

}  // namespace platform
