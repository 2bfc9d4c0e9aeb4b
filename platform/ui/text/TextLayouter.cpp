/*
 * Turns a text request into placed lines. The text is split into paragraphs; each gets its bidi
 * levels, then a face per character, and is then broken into ranges that BuildLine turns into runs
 * in visual order. PlaceLines comes last, because alignment needs the widest line and baselines
 * need the metrics of neighbouring lines. A paragraph's text, levels and faces are parallel arrays
 * indexed by code point, and a range is a half-open pair of indices into them.
 */
#include "ui/text/TextLayouter.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "ui/text/Bidi.h"
#include "ui/text/CharacterProperties.h"
#include "ui/text/RunShaper.h"
#include "ui/text/Utf8.h"

namespace platform::text {

namespace {

// The line separator U+2028 starts a new paragraph like the others, so direction is resolved
// afresh after it.
bool IsNewline(char32_t cp) {
    return cp == U'\n' || cp == U'\r' || cp == 0x2028 || cp == 0x2029;
}

// Newlines and tabs fall in this range too, so SplitParagraphs has to test for them first.
bool IsDroppedControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

// The first character with a script of its own decides for the whole run; a run of digits or
// spaces alone goes by its direction.
const char* ScriptOfRun(std::u32string_view text, bool rtl) {
    for (char32_t cp : text) {
        if (const char* tag = ScriptTagOf(cp)) return tag;
    }
    return rtl ? "Arab" : "Latn";
}

struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int lineSkip = 0;
};

FontMetrics MetricsOf(TTF_Font* font) {
    if (font == nullptr) return {};
    const int ascent = TTF_FontAscent(font);
    // Height minus ascent gives the descent as a positive number: a height of 27 and an ascent of
    // 21 leave 6.
    return {ascent, TTF_FontHeight(font) - ascent, TTF_FontLineSkip(font)};
}

}  // namespace

std::vector<std::u32string> SplitParagraphs(std::string_view utf8) {
    const std::u32string all = DecodeUtf8(utf8);
    // Starting with one paragraph means the result is never empty; a text ending in a newline gets
    // a blank last paragraph.
    std::vector<std::u32string> paragraphs(1);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const char32_t cp = all[i];
        if (IsNewline(cp)) {
            // CR LF is one break, so "a\r\nb" gives two paragraphs and not three.
            if (cp == U'\r' && i + 1 < all.size() && all[i + 1] == U'\n') ++i;
            paragraphs.emplace_back();
        } else if (cp == U'\t') {
            paragraphs.back().push_back(U' ');
        } else if (!IsDroppedControl(cp)) {
            paragraphs.back().push_back(cp);
        }
    }
    return paragraphs;
}

// Kana anywhere settles on Japanese at once, even after Hangul; Korean is the answer only when the
// whole text has no kana. Ideographs alone give no hint, and the result is then empty.
std::string LanguageFor(const TextRequest& request, const std::vector<std::u32string>& paragraphs) {
    if (!request.language.empty()) return request.language;
    bool hangul = false;
    for (const auto& p : paragraphs) {
        for (char32_t cp : p) {
            if (IsKana(cp)) return "ja";
            hangul = hangul || IsHangul(cp);
        }
    }
    return hangul ? "ko" : "";
}

TextLayout TextLayouter::Layout(const TextRequest& request) {
    TextLayout layout;
    if (!fonts_.HasFonts() || request.text.empty()) return layout;

    const std::vector<std::u32string> texts = SplitParagraphs(request.text);
    // Guessed over the whole text, so a paragraph of ideographs alone still benefits from kana in
    // another paragraph.
    const std::string language = LanguageFor(request, texts);
    for (const std::u32string& text : texts) {
        Paragraph p;
        p.text = text;
        BidiParagraph bidi = ResolveBidiLevels(text);
        p.levels = std::move(bidi.levels);
        p.rtl = bidi.rtl;
        // Needs the levels set above, and adds to missingGlyphs across all paragraphs.
        p.faces = AssignFaces(p, request.bold, language, layout.missingGlyphs);
        for (Range range : BreakLines(p, request)) {
            layout.lines.push_back(BuildLine(p, range, request));
        }
    }
    PlaceLines(layout, request);
    if (!layout.lines.empty()) {
        const FontMetrics primary =
            MetricsOf(fonts_.Font(fonts_.Primary(request.bold), request.pixelSize, request.bold));
        const auto gaps = static_cast<long>(layout.lines.size() - 1);
        // With ascent 21, descent 6, line skip 27 and spacing 1.2, three lines give 27 + 2 * 32 =
        // 91.
        layout.boxHeight =
            primary.ascent + primary.descent +
            static_cast<int>(
                gaps * std::lround(primary.lineSkip * static_cast<double>(request.lineSpacing)));
    }
    return layout;
}

std::vector<FaceId> TextLayouter::AssignFaces(const Paragraph& p, bool bold,
                                              const std::string& language, int& missing) {
    const std::u32string& text = p.text;
    const std::size_t n = text.size();
    const FaceId primary = fonts_.Primary(bold);
    std::vector<FaceId> faces(n, kNoFace);
    auto isOwnScript = [&](std::size_t i) {
        return ScriptTagOf(text[i]) != nullptr && !IsMarkOrJoiner(text[i]);
    };
    // Letters first: each from the first face in the chain that has it.
    for (std::size_t i = 0; i < n; ++i) {
        if (isOwnScript(i)) faces[i] = fonts_.Resolve(text[i], bold, language);
    }
    // Then what belongs to no script (digits, spaces, punctuation) and marks: they stay in the
    // font of their neighbours, preferring the side that reads in the same direction, so that a
    // run is not split for a space.
    for (std::size_t i = 0; i < n; ++i) {
        // This pass runs left to right, so faces[i - 1] is already settled here, and a chain of
        // spaces and punctuation can carry a face along.
        if (isOwnScript(i)) continue;
        const char32_t cp = text[i];
        const FaceId previous = i > 0 ? faces[i - 1] : kNoFace;
        if (IsDefaultIgnorable(cp) || IsMarkOrJoiner(cp)) {
            // An ignorable character stays with the previous face even without a glyph there; a
            // mark stays only if that face has it.
            faces[i] =
                previous != kNoFace && (IsDefaultIgnorable(cp) || fonts_.Provides(previous, cp))
                    ? previous
                    : fonts_.Resolve(cp, bold, language);
            // Ignorable characters draw nothing of their own, so they must not be counted as
            // missing below.
            if (faces[i] == kNoFace && IsDefaultIgnorable(cp)) faces[i] = primary;
            continue;
        }
        std::size_t next = i + 1;
        while (next < n && !isOwnScript(next))
            ++next;
        const FaceId following = next < n ? faces[next] : kNoFace;
        auto fits = [&](FaceId face, bool sameLevel) {
            return face != kNoFace && sameLevel && fonts_.Provides(face, cp);
        };
        // In a left-to-right paragraph, the space between a Hebrew word and a Latin one has the
        // Latin word's level, so it takes the Latin face although Hebrew comes before it.
        if (fits(previous, i > 0 && p.levels[i - 1] == p.levels[i])) {
            faces[i] = previous;
        } else if (fits(following, next < n && p.levels[next] == p.levels[i])) {
            faces[i] = following;
        } else if (fits(previous, true)) {
            faces[i] = previous;
        } else {
            faces[i] = fonts_.Resolve(cp, bold, language);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (faces[i] != kNoFace) continue;
        ++missing;
        // The count takes in each occurrence, while the warning appears once per code point for
        // this layouter.
        if (reportedMissing_.insert(text[i]).second) {
            spdlog::warn("Text: no installed font has a glyph for U+{:04X}",
                         static_cast<std::uint32_t>(text[i]));
        }
        faces[i] = primary;  // shows the primary face's missing-glyph box
    }
    return faces;
}

std::vector<TextRun> TextLayouter::LogicalRuns(const Paragraph& p, Range range) const {
    std::vector<TextRun> runs;
    std::vector<std::uint8_t> levels;
    for (std::size_t i = range.begin; i < range.end; ++i) {
        const bool rtl = p.levels[i] % 2 == 1;
        // Levels are compared and not just directions: levels 0 and 2 both read left to right but
        // are reordered separately.
        if (runs.empty() || p.faces[i] != runs.back().face || p.levels[i] != levels.back()) {
            runs.push_back(TextRun{{}, p.faces[i], rtl});
            levels.push_back(p.levels[i]);
        }
        runs.back().text.push_back(p.text[i]);
    }
    for (TextRun& run : runs)
        run.script = ScriptOfRun(run.text, run.rtl);
    return runs;
}

// A sum does not depend on order, so the runs can be measured in reading order.
int TextLayouter::MeasureRange(const Paragraph& p, Range range, const TextRequest& request) {
    int width = 0;
    for (const TextRun& run : LogicalRuns(p, range)) {
        width += MeasureRun(fonts_, run, request.pixelSize, request.bold);
    }
    return width;
}

std::vector<TextLayouter::Range> TextLayouter::BreakLines(const Paragraph& p,
                                                          const TextRequest& request) {
    const std::u32string& t = p.text;
    const std::size_t n = t.size();
    // A blank paragraph yields one empty range, which keeps its line in the layout.
    if (request.maxWidth <= 0 || n == 0) return {Range{0, n}};

    // Where a new line may begin: after a run of spaces, or between CJK characters.
    std::vector<std::size_t> breaks;
    for (std::size_t i = 1; i < n; ++i) {
        const bool spaceBefore = IsBreakingSpace(t[i - 1]);
        const bool spaceHere = IsBreakingSpace(t[i]);
        // A break falls after the last space of a group: in "ab  cd" it is index 4, so the spaces
        // stay with the line before.
        if ((spaceBefore && !spaceHere) ||
            (!spaceBefore && !spaceHere && CanBreakBetween(t[i - 1], t[i]))) {
            breaks.push_back(i);
        }
    }
    breaks.push_back(n);

    // Spaces at the end of a line neither count against the width nor become part of the line.
    auto visibleEnd = [&](std::size_t start, std::size_t end) {
        while (end > start && IsBreakingSpace(t[end - 1]))
            --end;
        return end;
    };

    std::vector<Range> lines;
    std::size_t start = 0;
    auto next = breaks.begin();
    while (start < n) {
        if (visibleEnd(start, n) == start) {
            // Nothing but spaces left: a blank paragraph still takes one line.
            if (lines.empty()) lines.push_back({start, start});
            break;
        }
        while (next != breaks.end() && *next <= start)
            ++next;
        // Measured whole each time, so kerning and shaping across words count exactly.
        bool fitted = false;
        std::size_t fitEnd = start;
        std::size_t fitNext = start;
        std::size_t firstWordEnd = n;
        for (auto it = next; it != breaks.end(); ++it) {
            const std::size_t end = visibleEnd(start, *it);
            if (end == start) continue;  // only leading spaces so far
            if (MeasureRange(p, {start, end}, request) > request.maxWidth) {
                // The loop always reaches a visible end, so when nothing fitted this has replaced
                // the initial n.
                if (!fitted) firstWordEnd = end;
                break;
            }
            fitted = true;
            fitEnd = end;
            fitNext = *it;
        }
        if (fitted) {
            lines.push_back({start, fitEnd});
            // For "aa bb cc" with room for "aa bb", the line is {0, 5} and the next starts at 6,
            // past the space.
            start = fitNext;
            continue;
        }
        // The first word alone is too wide: break it between characters.
        const std::size_t cut = FitByCharacters(p, {start, firstWordEnd}, request);
        lines.push_back({start, cut});
        start = cut;
        // Spaces right after the cut are skipped, as at an ordinary break, so the next line does
        // not begin with them.
        while (start < n && IsBreakingSpace(t[start]))
            ++start;
    }
    return lines;
}

// Binary search for the longest prefix that fits, taking it that a longer prefix is not narrower.
// With ten plain characters of which four fit, it tries 6, 3, 4 and 5 and returns 4. The range
// must not be empty.
std::size_t TextLayouter::FitByCharacters(const Paragraph& p, Range range,
                                          const TextRequest& request) {
    // Moves a cut past marks and joiners, so a letter is never parted from them.
    auto clusterEnd = [&](std::size_t i) {
        while (i < range.end && IsMarkOrJoiner(p.text[i]))
            ++i;
        return i;
    };
    // Always at least one character (with its marks), so that every line makes progress.
    std::size_t best = clusterEnd(range.begin + 1);
    std::size_t lo = best + 1;
    std::size_t hi = range.end;
    while (lo <= hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        const std::size_t end = clusterEnd(mid);
        if (MeasureRange(p, {range.begin, end}, request) <= request.maxWidth) {
            best = std::max(best, end);
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

TextLine TextLayouter::BuildLine(const Paragraph& p, Range range, const TextRequest& request) {
    TextLine line;
    line.rtl = p.rtl;
    const FontMetrics primary =
        MetricsOf(fonts_.Font(fonts_.Primary(request.bold), request.pixelSize, request.bold));
    // Starting from the primary's metrics gives a line without runs its height and keeps a shallow
    // fallback face from making a line lower.
    line.ascent = primary.ascent;
    line.descent = primary.descent;
    line.lineSkip = primary.lineSkip;

    std::vector<TextRun> logical = LogicalRuns(p, range);
    // A run's level is that of its characters, all alike.
    std::vector<std::uint8_t> levels;
    // The runs cover the range without gaps, so adding up their lengths lands on the first
    // character of each.
    std::size_t at = range.begin;
    for (const TextRun& run : logical) {
        levels.push_back(p.levels[at]);
        at += run.text.size();
    }

    for (std::size_t index : VisualOrder(levels)) {
        // Moving the run out relies on the visual order naming each index once.
        TextRun run = std::move(logical[index]);
        run.width = MeasureRun(fonts_, run, request.pixelSize, request.bold);
        // Asked for after measuring and not kept, because the next call that opens a font may
        // close this one.
        const FontMetrics m = MetricsOf(fonts_.Font(run.face, request.pixelSize, request.bold));
        line.ascent = std::max(line.ascent, m.ascent);
        line.descent = std::max(line.descent, m.descent);
        line.lineSkip = std::max(line.lineSkip, m.lineSkip);
        run.x = line.width;
        line.width += run.width;
        line.runs.push_back(std::move(run));
    }
    return line;
}

void TextLayouter::PlaceLines(TextLayout& layout, const TextRequest& request) {
    if (layout.lines.empty()) return;
    int baseline = 0;
    int top = 0;
    int bottom = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        if (i == 0) {
            baseline = line.ascent;
        } else {
            // A taller line (Arabic, CJK) pushes its neighbours apart on both sides.
            const int skip = std::max(layout.lines[i - 1].lineSkip, line.lineSkip);
            baseline +=
                static_cast<int>(std::lround(skip * static_cast<double>(request.lineSpacing)));
        }
        line.baseline = baseline;
        // top falls below 0 only when a line rises above the first: with a first ascent of 20 and
        // a line of ascent 40 set 15 lower, the baseline is 35 and top is -5, so each baseline
        // moves down by 5.
        top = std::min(top, baseline - line.ascent);
        bottom = std::max(bottom, baseline + line.descent);
        layout.width = std::max(layout.width, line.width);
    }
    // Tight spacing can lift a tall line above the first one; the box starts at the highest.
    for (TextLine& line : layout.lines) {
        line.baseline -= top;
        switch (request.align) {
            case TextAlign::Left:
                line.x = 0;
                break;
            case TextAlign::Center:
                // Alignment is against the widest line, not maxWidth, so the offset cannot be
                // negative; this is why widths are gathered in the loop before.
                line.x = (layout.width - line.width) / 2;
                break;
            case TextAlign::Right:
                line.x = layout.width - line.width;
                break;
        }
    }
    layout.height = bottom - top;
}

}  // namespace platform::text
