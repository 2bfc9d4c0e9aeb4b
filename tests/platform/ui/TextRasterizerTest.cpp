/*
 * Lays out and draws text with the installed fonts, then compares the layout's numbers with the
 * pixels of the surface. Small helpers read alpha, count inked pixels and put the runs of a line
 * back into reading order, because runs are stored in the order they are placed from left to
 * right. The tests go from single words in nine languages through direction, wrapping, alignment
 * and baselines to malformed input. A second fixture at the end feeds odd and random strings
 * through one common consistency check.
 */
#include "ui/text/TextRasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TextTestFonts.h"
#include "ui/text/CharacterProperties.h"
#include "ui/text/Utf8.h"

namespace platform {
namespace {

using testing_support::InstalledFontsTest;

// Pixels with any coverage inside a rectangle of the surface.
int AlphaAt(const SDL_Surface& s, int x, int y) {
    // The pitch counts bytes, so the row is found on a byte pointer before the cast to 32-bit
    // pixels. In ARGB8888 the alpha is the top byte, hence the shift by 24. Coordinates are not
    // checked here: callers must keep x and y inside the surface.
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch);
    return static_cast<int>(row[x] >> 24);
}

// The rectangle excludes x1 and y1 and is clipped to the surface, so callers may pass edges that
// lie outside it. A rectangle that is empty or inverted after clipping, such as one from x 0 to
// -2, gives 0.
int InkedPixels(const SDL_Surface& s, int x0, int y0, int x1, int y1) {
    int inked = 0;
    for (int y = std::max(0, y0); y < std::min(s.h, y1); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch);
        for (int x = std::max(0, x0); x < std::min(s.w, x1); ++x) {
            if ((row[x] >> 24) != 0) ++inked;
        }
    }
    return inked;
}

int InkedPixels(const SDL_Surface& s) {
    return InkedPixels(s, 0, 0, s.w, s.h);
}

// The line's text in reading order, whatever order its runs are placed in.
std::u32string LogicalText(const TextLine& line) {
    std::vector<const TextRun*> runs;
    for (const TextRun& run : line.runs)
        runs.push_back(&run);
    // Runs placed as [C, 1, 2, A] in a right-to-left line, with 1 and 2 left-to-right, become [A,
    // 2, 1, C] here; the loop below then swaps the middle pair back to give A, 1, 2, C. The
    // characters within a run are already in reading order and are left alone.
    if (line.rtl) std::reverse(runs.begin(), runs.end());
    std::u32string out;
    // Inside a right-to-left paragraph, consecutive left-to-right runs keep their own order.
    for (std::size_t i = 0; i < runs.size();) {
        // Starting at i + 1 means each pass consumes at least one run, so the loop ends even when
        // no group forms.
        std::size_t j = i + 1;
        if (line.rtl && !runs[i]->rtl) {
            while (j < runs.size() && !runs[j]->rtl)
                ++j;
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                         runs.begin() + static_cast<std::ptrdiff_t>(j));
        }
        for (std::size_t k = i; k < j; ++k)
            out += runs[k]->text;
        i = j;
    }
    return out;
}

class TextRasterizerTest : public InstalledFontsTest {
  protected:
    // The base class is constructed first, so fonts() is usable here. The member shares its name
    // with the namespace text, but a name before :: is looked up only among namespaces, types and
    // templates, so text::DecodeUtf8 still works inside the tests.
    TextRasterizer text{fonts()};
};

struct Sample {
    // Also becomes the suffix of the generated test's name, so it must be unique and made of
    // letters, digits or underscores.
    const char* language;
    const char* text;
    const char* faceLanguage;  // the face its letters must come from; nullptr: the primary face
    bool rtl;
};

const Sample kSamples[] = {
    {"English", "Collect", nullptr, false}, {"Chinese", "收集", "zh-cn", false},
    {"Japanese", "集める", "ja", false},    {"Korean", "수집", "ko", false},
    {"Russian", "Собрать", nullptr, false}, {"Arabic", "جمع المال", "ar", true},
    {"German", "Sammeln", nullptr, false},  {"French", "Récolter", nullptr, false},
    {"Spanish", "Recoger", nullptr, false},
};

// Adds only the parameter interface, because the fixture already brings in testing::Test and
// TestWithParam would bring it in a second time.
class SampleTextTest : public TextRasterizerTest, public testing::WithParamInterface<Sample> {};

TEST_P(SampleTextTest, RendersEveryGlyphFromAFaceThatHasIt) {
    const Sample& sample = GetParam();
    for (bool bold : {true, false}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        const RenderedText r = text.Render({.text = sample.text, .pixelSize = 40, .bold = bold});
        ASSERT_NE(r.surface, nullptr);
        EXPECT_EQ(r.surface->format->format, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_EQ(r.surface->w, r.width());
        EXPECT_EQ(r.surface->h, r.height());
        // At least some real ink is required: a 200 by 50 drawing needs more than 500 pixels with
        // coverage, which a blank surface or a few stray dots would not reach.
        EXPECT_GT(InkedPixels(*r.surface), r.width() * r.height() / 20);
        EXPECT_EQ(r.layout.missingGlyphs, 0);
        ASSERT_EQ(r.layout.LineCount(), 1);

        const TextLine& line = r.layout.lines[0];
        EXPECT_EQ(line.rtl, sample.rtl);
        // Equality with the decoded input shows that no character was lost, doubled or moved when
        // the line was split into runs.
        EXPECT_EQ(LogicalText(line), text::DecodeUtf8(sample.text));
        for (const TextRun& run : line.runs) {
            EXPECT_EQ(run.rtl, sample.rtl);
            for (char32_t cp : run.text) {
                EXPECT_TRUE(fonts().Provides(run.face, cp))
                    << fonts().Face(run.face).family << " lacks U+" << std::hex
                    << static_cast<unsigned>(cp);
                // Characters without a script tag may come from whichever face has them, so only
                // the letters are held to the expected face.
                if (text::ScriptTagOf(cp) == nullptr) continue;
                if (sample.faceLanguage == nullptr) {
                    EXPECT_EQ(run.face, fonts().Primary(bold));
                } else {
                    EXPECT_TRUE(ChosenFor(run.face, sample.faceLanguage))
                        << fonts().Face(run.face).family;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(NineLanguages, SampleTextTest, testing::ValuesIn(kSamples),
                         [](const testing::TestParamInfo<Sample>& info) {
                             return info.param.language;
                         });

TEST_F(TextRasterizerTest, ShapesArabicIntoJoinedForms) {
    // Zero-width non-joiners between the letters force isolated forms; they take no room, so
    // only a shaper that joins the plain word makes the two differ.
    for (const char* word : {"\u0645\u0645\u0645", "\u062C\u0645\u0639"}) {
        // The indexes below need three code points, so a word added to this list must have exactly
        // three letters.
        const std::u32string letters = text::DecodeUtf8(word);
        const std::u32string apart = {letters[0], U'\u200C', letters[1], U'\u200C', letters[2]};
        const RenderedText joined = text.Render({.text = word, .pixelSize = 48});
        const RenderedText isolated =
            text.Render({.text = text::EncodeUtf8(apart), .pixelSize = 48});
        ASSERT_NE(joined.surface, nullptr);
        ASSERT_NE(isolated.surface, nullptr);
        EXPECT_EQ(joined.layout.missingGlyphs + isolated.layout.missingGlyphs, 0);
        // Compare the two drawings pixel by pixel over their common area, right-aligned as
        // Arabic reads.
        const SDL_Surface& a = *joined.surface;
        const SDL_Surface& b = *isolated.surface;
        int differing = 0;
        for (int y = 0; y < std::min(a.h, b.h); ++y) {
            // x counts columns from the right edge, 1 being the last one. Stopping at the smaller
            // width keeps both a.w - x and b.w - x from going below zero.
            for (int x = 1; x <= std::min(a.w, b.w); ++x) {
                // A gap of more than half the alpha range is needed to count, which leaves out
                // small differences in edge smoothing.
                if (std::abs(AlphaAt(a, a.w - x, y) - AlphaAt(b, b.w - x, y)) > 128) ++differing;
            }
        }
        // If the joined word has 1000 inked pixels, more than 200 positions must differ clearly.
        EXPECT_GT(differing, InkedPixels(a) / 5) << word;
    }
}

TEST_F(TextRasterizerTest, ArabicReadsFromTheRight) {
    // The first word of "جمع المال" is drawn at the right end, exactly as it looks alone.
    const RenderedText phrase = text.Render({.text = "جمع المال", .pixelSize = 40});
    const RenderedText first = text.Render({.text = "جمع", .pixelSize = 40});
    ASSERT_NE(phrase.surface, nullptr);
    ASSERT_NE(first.surface, nullptr);
    // The loop below uses one y for both surfaces, which is only meaningful when they are equally
    // tall.
    ASSERT_EQ(phrase.height(), first.height());
    // Glyph positions round differently inside a longer run: allow a pixel or two of shift.
    int differing = std::numeric_limits<int>::max();
    for (int shift = -2; shift <= 2; ++shift) {
        int count = 0;
        for (int y = 0; y < first.height(); ++y) {
            // Leaving out the outer columns keeps the shifted index in range: with x 3 and shift 2
            // it is phrase.width() - 1, the last column.
            for (int x = 3; x <= first.width() - 3; ++x) {
                const int a = AlphaAt(*phrase.surface, phrase.width() - x + shift, y);
                const int b = AlphaAt(*first.surface, first.width() - x, y);
                if (std::abs(a - b) > 128) ++count;
            }
        }
        // Only the best of the five shifts counts, so a rounding offset is not mistaken for a
        // different drawing.
        differing = std::min(differing, count);
    }
    EXPECT_LT(differing, InkedPixels(*first.surface) / 5);
}

TEST_F(TextRasterizerTest, RightToLeftParagraphPlacesTheNumberLeftOfTheWordBeforeIt) {
    const TextLayout layout = text.Measure({.text = "لديك 1,250 نقطة", .pixelSize = 32});
    ASSERT_EQ(layout.LineCount(), 1);
    const TextLine& line = layout.lines[0];
    EXPECT_TRUE(line.rtl);
    const TextRun* before = nullptr;  // "لديك", first in reading order
    const TextRun* number = nullptr;
    const TextRun* after = nullptr;  // "نقطة"
    // The runs are searched by content because the words may carry a neighbouring space in their
    // run.
    for (const TextRun& run : line.runs) {
        if (run.text.find(U"1,250") != std::u32string::npos) number = &run;
        if (run.text.find(U"لديك") != std::u32string::npos) before = &run;
        if (run.text.find(U"نقطة") != std::u32string::npos) after = &run;
    }
    // Stops the test before a pointer that was never set is dereferenced.
    ASSERT_TRUE(before && number && after);
    EXPECT_EQ(number->text, U"1,250");  // one left-to-right run, digits in order
    EXPECT_FALSE(number->rtl);
    EXPECT_TRUE(before->rtl);
    // Positions grow to the right, so reading from the right means the first word has the largest
    // x, the number ends where that word starts or earlier, and the last word lies furthest left.
    EXPECT_LE(number->x + number->width, before->x);
    EXPECT_LE(after->x + after->width, number->x);
}

TEST_F(TextRasterizerTest, LatinWordInsideArabicKeepsItsOrderBetweenTheArabicWords) {
    const TextLayout layout = text.Measure({.text = "اضغط OK للمتابعة", .pixelSize = 32});
    ASSERT_EQ(layout.LineCount(), 1);
    const auto& runs = layout.lines[0].runs;
    // Runs are stored from left to right: index 0 is the last Arabic word, 1 the Latin word and 2
    // the first Arabic word. The exact match with OK also requires both spaces to belong to the
    // Arabic runs.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(text::EncodeUtf8(runs[1].text), "OK");
    EXPECT_NE(runs[2].text.find(U"اضغط"), std::u32string::npos);  // first word at the right
}

TEST_F(TextRasterizerTest, WrapsAtSpacesWithinTheWidthAndKeepsEveryWord) {
    const std::string sentence = "Upgrade the press to earn more cash per vehicle";
    for (int width : {120, 200, 320}) {
        const TextLayout layout =
            text.Measure({.text = sentence, .pixelSize = 24, .maxWidth = width});
        SCOPED_TRACE(width);
        EXPECT_GT(layout.LineCount(), 1);
        EXPECT_LE(layout.width, width);
        std::u32string joined;
        for (const TextLine& line : layout.lines) {
            EXPECT_LE(line.width, width);
            const std::u32string t = LogicalText(line);
            ASSERT_FALSE(t.empty());
            EXPECT_NE(t.front(), U' ');
            EXPECT_NE(t.back(), U' ');
            // One space is put back for each line break, so the comparison with the sentence holds
            // only if a break swallows just the space it falls on.
            joined += (joined.empty() ? U"" : U" ") + t;
        }
        EXPECT_EQ(joined, text::DecodeUtf8(sentence));
    }
}

TEST_F(TextRasterizerTest, WrapsCjkBetweenCharactersButNotBeforeClosingPunctuation) {
    const std::u32string sentence = U"升级压机，每辆车赚取更多现金。";
    // The limit is built from a measured character so that it follows the font; the 2 extra pixels
    // leave room for rounding.
    const int charWidth = text.Measure({.text = "升", .pixelSize = 24}).width;
    // Room for 14 of the 15 characters: a plain break would put the final "。" alone on the
    // next line.
    const TextLayout layout = text.Measure(
        {.text = text::EncodeUtf8(sentence), .pixelSize = 24, .maxWidth = charWidth * 14 + 2});
    ASSERT_EQ(layout.LineCount(), 2);
    std::u32string joined;
    for (const TextLine& line : layout.lines) {
        EXPECT_LE(line.width, charWidth * 14 + 2);
        joined += LogicalText(line);
    }
    EXPECT_EQ(joined, sentence);
    // The break moves back by one character, leaving 13 on the first line and two on the second.
    EXPECT_EQ(LogicalText(layout.lines[1]).size(), 2u) << "the full stop stays with 金";
}

TEST_F(TextRasterizerTest, BreaksAWordWiderThanTheLineBetweenCharacters) {
    const TextLayout layout =
        text.Measure({.text = "Supercalifragilistic ok", .pixelSize = 24, .maxWidth = 60});
    ASSERT_GT(layout.LineCount(), 3);
    std::u32string joined;
    for (const TextLine& line : layout.lines) {
        EXPECT_LE(line.width, 60);
        EXPECT_FALSE(line.runs.empty());
        joined += LogicalText(line);
    }
    // The lines are joined with nothing between them, so the missing space means that the last
    // break fell exactly on it. Another text, size or width could leave "ok" behind the tail of
    // the long word, and the space would then remain.
    EXPECT_EQ(joined, U"Supercalifragilisticok");
}

TEST_F(TextRasterizerTest, EvenANarrowerWidthThanOneCharacterMakesProgress) {
    // No character fits into one pixel, so each line must take one anyway; otherwise wrapping
    // would never get past the first W.
    const TextLayout layout = text.Measure({.text = "WWW", .pixelSize = 24, .maxWidth = 1});
    EXPECT_EQ(layout.LineCount(), 3);
}

TEST_F(TextRasterizerTest, AlignsEachLineInsideTheBoxOfTheWidestLine) {
    const char* lines = "A much longer first line\nshort";
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        const RenderedText r = text.Render({.text = lines, .pixelSize = 24, .align = align});
        ASSERT_EQ(r.layout.LineCount(), 2);
        const TextLine& wide = r.layout.lines[0];
        const TextLine& narrow = r.layout.lines[1];
        EXPECT_EQ(wide.x, 0);
        EXPECT_EQ(wide.width, r.width());
        // Centring uses integer division: a box of 201 and a line of 60 give (201 - 60) / 2 = 70,
        // with the odd pixel left on the right.
        const int expectedX = align == TextAlign::Left     ? 0
                              : align == TextAlign::Center ? (r.width() - narrow.width) / 2
                                                           : r.width() - narrow.width;
        EXPECT_EQ(narrow.x, expectedX);
        // The short line's ink lies where its layout says, not at the left edge.
        const int top = narrow.baseline - narrow.ascent;
        const int bottom = narrow.baseline + narrow.descent;
        // Two pixels of margin allow for ink that spills slightly past the measured width. With
        // left alignment this rectangle ends at -2 and counts nothing, as does the one on the
        // right side with right alignment.
        EXPECT_EQ(InkedPixels(*r.surface, 0, top, narrow.x - 2, bottom), 0);
        EXPECT_EQ(InkedPixels(*r.surface, narrow.x + narrow.width + 2, top, r.width(), bottom), 0);
        EXPECT_GT(InkedPixels(*r.surface, narrow.x, top, narrow.x + narrow.width, bottom), 0);
    }
}

TEST_F(TextRasterizerTest, NewlinesStartLinesAndSpacingScalesTheDistanceBetweenThem) {
    const TextLayout single = text.Measure({.text = "Sell\n\nBuy", .pixelSize = 20});
    ASSERT_EQ(single.LineCount(), 3);
    // An empty line has no width but still takes a full line's distance, as the equal pitch below
    // requires.
    EXPECT_EQ(single.lines[1].width, 0);
    const int pitch = single.lines[1].baseline - single.lines[0].baseline;
    EXPECT_GT(pitch, 0);
    EXPECT_EQ(single.lines[2].baseline - single.lines[1].baseline, pitch);

    const TextLayout doubled =
        text.Measure({.text = "Sell\r\n\rBuy", .pixelSize = 20, .lineSpacing = 2.0f});
    ASSERT_EQ(doubled.LineCount(), 3);
    EXPECT_EQ(doubled.lines[1].baseline - doubled.lines[0].baseline, 2 * pitch);
    // Only the two gaps between lines grow. With a pitch of 24 they go from 48 to 96, so the
    // height rises by 48, twice the pitch.
    EXPECT_EQ(doubled.height - single.height, 2 * pitch);
}

TEST_F(TextRasterizerTest, MixedFontsOnALineShareOneBaseline) {
    // Latin x and Arabic alef both sit on the baseline; the Arabic font is much taller, so a run
    // placed by its top instead of its baseline would sit visibly higher or lower.
    const RenderedText r = text.Render({.text = "x \u0627", .pixelSize = 48});
    ASSERT_EQ(r.layout.LineCount(), 1);
    const TextLine& line = r.layout.lines[0];
    ASSERT_EQ(line.runs.size(), 2u);
    EXPECT_NE(line.runs[0].face, line.runs[1].face);
    for (const TextRun& run : line.runs) {
        // Scans the rows one at a time over this run's columns and keeps the last one with ink. A
        // run's x is relative to its line, hence the sum with line.x.
        int lowest = -1;
        for (int y = 0; y < r.height(); ++y) {
            if (InkedPixels(*r.surface, line.x + run.x, y, line.x + run.x + run.width, y + 1) > 0) {
                lowest = y;
            }
        }
        // The baseline is the boundary below the letters, so the lowest inked row is the one just
        // above it; one row either way is left for edge smoothing.
        EXPECT_NEAR(lowest, line.baseline - 1, 1) << fonts().Face(run.face).family;
    }
}

TEST_F(TextRasterizerTest, TallerFacesFitBoxesAsLatinDoesThoughTheirLinesStandTaller) {
    // Three lines are tried as well as one, so that extra height added for each further line would
    // show up in the box height too.
    for (int lines : {1, 3}) {
        std::string latin = "Collect", arabic = "اجمع", chinese = "收集";
        for (int i = 1; i < lines; ++i) {
            latin += "\nCollect";
            arabic += "\nاجمع";
            chinese += "\n收集";
        }
        const TextLayout l = text.Measure({.text = latin, .pixelSize = 40});
        const TextLayout a = text.Measure({.text = arabic, .pixelSize = 40});
        const TextLayout c = text.Measure({.text = chinese, .pixelSize = 40});
        EXPECT_EQ(l.boxHeight, l.height) << lines;
        EXPECT_EQ(a.boxHeight, l.boxHeight) << lines;
        EXPECT_EQ(c.boxHeight, l.boxHeight) << lines;
        // The Arabic face's room for marks above and below still makes its lines taller, so
        // nothing drawn is cut.
        EXPECT_GT(a.height, a.boxHeight) << lines;
    }
}

TEST_F(TextRasterizerTest, MeasureAgreesWithRender) {
    // Combines several scripts, both directions, a forced break, wrapping and centring, so that a
    // step done in only one of Measure and Render would show as a difference.
    const TextRequest request{.text = "Collect 收集 لديك 1,250\nRécolter",
                              .pixelSize = 28,
                              .bold = true,
                              .maxWidth = 180,
                              .align = TextAlign::Center};
    const TextLayout measured = text.Measure(request);
    const RenderedText rendered = text.Render(request);
    EXPECT_EQ(measured.width, rendered.width());
    EXPECT_EQ(measured.height, rendered.height());
    ASSERT_EQ(measured.LineCount(), rendered.layout.LineCount());
    for (int i = 0; i < measured.LineCount(); ++i) {
        EXPECT_EQ(measured.lines[i].width, rendered.layout.lines[i].width);
        EXPECT_EQ(measured.lines[i].x, rendered.layout.lines[i].x);
        EXPECT_EQ(measured.lines[i].baseline, rendered.layout.lines[i].baseline);
    }
}

TEST_F(TextRasterizerTest, GlyphsAreWhiteWithCoverageInAlpha) {
    const RenderedText r = text.Render({.text = "Cash", .pixelSize = 30});
    ASSERT_NE(r.surface, nullptr);
    const auto* px = static_cast<const std::uint32_t*>(r.surface->pixels);
    bool opaque = false;
    // Height times pitch over four covers whole rows in memory, including any padding past the
    // width, so the padding must be white as well.
    for (int i = 0; i < r.surface->h * r.surface->pitch / 4; ++i) {
        // Fully transparent pixels must be white too: a filter that mixes neighbouring pixels
        // would otherwise draw a darker colour into the edges of the letters.
        EXPECT_EQ(px[i] & 0x00FFFFFFu, 0x00FFFFFFu);
        opaque = opaque || (px[i] >> 24) == 255;
    }
    EXPECT_TRUE(opaque);
    // Starts from a value other than the expected one, so a call that writes nothing cannot pass.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(r.surface.get(), &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
}

TEST_F(TextRasterizerTest, EmptyTextGivesAnEmptyResult) {
    // The second string is not empty but holds only control characters, which must leave nothing
    // to draw.
    for (const char* empty : {"", "\x01\x02"}) {
        const RenderedText r = text.Render({.text = empty, .pixelSize = 24});
        EXPECT_EQ(r.width(), 0);
        EXPECT_EQ(r.surface, nullptr);
        EXPECT_EQ(r.PixelBytes(), 0u);
    }
    // Empty text has no lines at all, unlike the blank line between two newlines, which counts as
    // one.
    EXPECT_EQ(text.Measure({.text = "", .pixelSize = 24}).LineCount(), 0);
}

TEST_F(TextRasterizerTest, InvalidUtf8ShowsReplacementCharactersAndTheRestOfTheText) {
    // FF can never occur in UTF-8, and C3 needs a continuation byte but is followed by s, so each
    // gives one replacement character. E6 94 is the start of a three-byte sequence cut short, and
    // the two bytes together give just one.
    const RenderedText r = text.Render({.text = "Ca\xFF\xC3sh\xE6\x94", .pixelSize = 24});
    ASSERT_EQ(r.layout.LineCount(), 1);
    EXPECT_EQ(LogicalText(r.layout.lines[0]), U"Ca\uFFFD\uFFFDsh\uFFFD");
    EXPECT_EQ(r.layout.missingGlyphs, 0);  // the replacement character has a glyph
    ASSERT_NE(r.surface, nullptr);
}

TEST_F(TextRasterizerTest, OutOfRangeRequestValuesAreClampedNotFatal) {
    const RenderedText r = text.Render(
        {.text = "Collect", .pixelSize = -5, .maxWidth = -10, .lineSpacing = std::nanf("")});
    EXPECT_GT(r.width(), 0);
    // A single line shows that the negative width means no wrapping; clamped to one pixel instead,
    // the word would fall into seven lines.
    EXPECT_EQ(r.layout.LineCount(), 1);
}

TEST_F(TextRasterizerTest, ALanguageHintPicksTheRegionalFormsOfChineseCharacters) {
    auto faceOf = [&](const char* language) {
        // This character has a single code point for Chinese, Japanese and Korean, so only the
        // language hint can tell the faces apart. Without a hint, the simplified Chinese face is
        // expected.
        const TextLayout l = text.Measure({.text = "集", .pixelSize = 24, .language = language});
        // at() throws when there is no line or run, which fails the test instead of reading past
        // the end.
        return l.lines.at(0).runs.at(0).face;
    };
    EXPECT_TRUE(ChosenFor(faceOf("zh-cn"), "zh-cn"));
    EXPECT_TRUE(ChosenFor(faceOf("ja"), "ja"));
    EXPECT_TRUE(ChosenFor(faceOf("ko"), "ko"));
    EXPECT_TRUE(ChosenFor(faceOf(""), "zh-cn"));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Characters on the line, not counting the marks that sit on them.
std::size_t Clusters(const TextLine& line) {
    std::size_t count = 0;
    for (const TextRun& run : line.runs) {
        for (char32_t cp : run.text)
            count += text::IsMarkOrJoiner(cp) ? 0 : 1;
    }
    return count;
}

class HostileTextTest : public InstalledFontsTest {
  protected:
    TextRasterizer text{fonts()};

    // Whatever the text, the drawing matches the layout and wrapped lines stay in the width
    // unless one character alone is wider.
    void ExpectConsistent(const std::string& utf8, int maxWidth) {
        SCOPED_TRACE(testing::Message() << "width " << maxWidth);
        const RenderedText r = text.Render({.text = utf8, .pixelSize = 20, .maxWidth = maxWidth});
        if (r.surface) {
            EXPECT_EQ(r.surface->w, r.width());
            EXPECT_EQ(r.surface->h, r.height());
        } else {
            // Having no surface is accepted only when there is no area to draw, as with a text
            // made of newlines, which may have height but no width.
            EXPECT_TRUE(r.width() == 0 || r.height() == 0);
        }
        for (const TextLine& line : r.layout.lines) {
            EXPECT_GE(line.x, 0);
            EXPECT_LE(line.x + line.width, r.width());
            // A width of 0 sets no limit. A line holding a single character with its marks cannot
            // be broken further, so it alone may exceed the limit.
            if (maxWidth > 0 && Clusters(line) > 1) {
                EXPECT_LE(line.width, maxWidth);
            }
        }
    }
};

TEST_F(HostileTextTest, OddTextsLayOutWithoutCrashing) {
    const char* texts[] = {
        "\u0301abc",                 // a combining mark with nothing before it
        "\u200D\u200C\u200F\u200E",  // nothing but invisible controls
        "   indented words here",    // leading spaces
        "trailing spaces     ",
        "     ",
        "\n\n\n",
        "جمع\u064E\u064E\u064E المال 12.5% (OK)",
        "a\u05D0\u0661b\u200F1,2,3\u202E x",  // Latin, Hebrew, Arabic digits, overrides
        "「收集」、集める！수집…Собрать",
        "\xF0\x9F\x98\x80 \xEF\xBF\xBF \xF4\x8F\xBF\xBF",  // emoji and noncharacters
        "supercalifragilisticexpialidocious",
    };
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        // Goes from no limit through widths narrower than a typical letter, which force breaks
        // almost everywhere, to widths where several words can share a line.
        for (int width : {0, 1, 7, 40, 120})
            ExpectConsistent(t, width);
    }
}

TEST_F(HostileTextTest, RandomBytesLayOutWithoutCrashing) {
    // A fixed seed gives the same bytes on every run, so a failing round can be repeated.
    std::uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat quickly: the
        // lowest one merely alternates between 0 and 1.
        return seed >> 24;
    };
    for (int round = 0; round < 20; ++round) {
        // Lengths run from 40 to 173 bytes. Zero bytes may occur among them, and std::string
        // carries them along with its length.
        std::string bytes(40 + round * 7, '\0');
        for (char& b : bytes)
            b = static_cast<char>(next());
        // Even rounds are laid out without wrapping; odd ones wrap at widths from 35 to 125.
        ExpectConsistent(bytes, round % 2 == 0 ? 0 : 30 + round * 5);
    }
}

}  // namespace
}  // namespace platform
