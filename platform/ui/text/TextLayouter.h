// Turns a request into a layout: splits the text into paragraphs at newlines, picks a font for
// every code point, resolves direction, wraps lines to the width and places runs and lines.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "ui/text/FontLibrary.h"
#include "ui/text/TextLayout.h"
#include "ui/text/TextRequest.h"

namespace platform::text {

// What the layout keeps of the text: newlines ("\r\n", "\r", U+2028, U+2029) split paragraphs,
// a tab becomes a space, other control characters are dropped, and ill-formed UTF-8 shows as
// U+FFFD.
std::vector<std::u32string> SplitParagraphs(std::string_view utf8);

// The language whose forms of Chinese characters suit the text: the request's, else "ja" when
// it has kana, "ko" when it has Hangul, else none (the chain's default, simplified Chinese).
std::string LanguageFor(const TextRequest& request, const std::vector<std::u32string>& paragraphs);

class TextLayouter {
  public:
    explicit TextLayouter(FontLibrary& fonts) : fonts_(fonts) {}

    // `request` must be Sanitized.
    TextLayout Layout(const TextRequest& request);

  private:
    struct Paragraph {
        std::u32string text;
        std::vector<std::uint8_t> levels;
        std::vector<FaceId> faces;
        bool rtl = false;
    };
    struct Range {
        std::size_t begin;
        std::size_t end;
    };

    std::vector<FaceId> AssignFaces(const Paragraph& p, bool bold, const std::string& language,
                                    int& missing);
    std::vector<TextRun> LogicalRuns(const Paragraph& p, Range range) const;
    int MeasureRange(const Paragraph& p, Range range, const TextRequest& request);
    std::vector<Range> BreakLines(const Paragraph& p, const TextRequest& request);
    std::size_t FitByCharacters(const Paragraph& p, Range range, const TextRequest& request);
    TextLine BuildLine(const Paragraph& p, Range range, const TextRequest& request);
    void PlaceLines(TextLayout& layout, const TextRequest& request);

    FontLibrary& fonts_;
    std::unordered_set<char32_t> reportedMissing_;
};

}  // namespace platform::text
