/*
 * Checks how a character is matched to a font face by weight and language, how faces are scaled to
 * look equally large, and how opened fonts are cached. Resolve picks a face, Font opens it at a
 * size, and GlyphTop measures what comes out. The tests on the fixture depend on the installed
 * Noto fonts, while the last three build their own FontLibrary, two of them from hand-made chains
 * that hold no usable font.
 */
#include "ui/text/FontLibrary.h"

#include <gtest/gtest.h>

#include "TextTestFonts.h"
#include "ui/text/TextRasterizer.h"

namespace platform {
namespace {

using testing_support::InstalledFontsTest;

class FontLibraryTest : public InstalledFontsTest {};

TEST_F(FontLibraryTest, FindsNotoSansInBothWeightsThroughFontconfig) {
    ASSERT_TRUE(fonts().HasFonts());
    const FontFace& bold = fonts().Face(fonts().Primary(true));
    const FontFace& regular = fonts().Face(fonts().Primary(false));
    EXPECT_EQ(bold.family, "Noto Sans");
    EXPECT_TRUE(bold.IsBold());
    EXPECT_EQ(regular.family, "Noto Sans");
    EXPECT_FALSE(regular.IsBold());
    // Different files show that bold is a real face of its own and not the regular one reported
    // twice.
    EXPECT_NE(bold.file, regular.file);
}

TEST_F(FontLibraryTest, ChainsHoldAFaceForEveryLanguageOfTheInterface) {
    for (bool bold : {true, false}) {
        for (const char* language : {"ar", "zh-cn", "ja", "ko", "ru"}) {
            // Each weight has its own chain, so a language covered in regular could still be
            // absent in bold; every pair is tried.
            const auto& chain = fonts().Chain(bold);
            EXPECT_TRUE(std::any_of(chain.begin(), chain.end(),
                                    [&](FaceId id) { return ChosenFor(id, language); }))
                << language << (bold ? " bold" : " regular");
        }
    }
}

// One lookup: the character, the language hint passed with it, and the language whose face should
// win.
struct ResolveCase {
    char32_t cp;
    const char* hint;
    const char* expectedLanguage;  // nullptr: the primary face
};

TEST_F(FontLibraryTest, ResolvesEachScriptToAFaceThatHasTheGlyph) {
    const ResolveCase cases[] = {
        {U'C', "", nullptr}, {U'é', "", nullptr},   {U'Б', "", nullptr},
        {U'ج', "", "ar"},    {U'收', "", "zh-cn"},  // no hint: simplified Chinese forms
        {U'集', "ja", "ja"}, {U'め', "ja", "ja"},   {U'수', "ko", "ko"},
        {U'集', "ko", "ko"}, {U'C', "ja", nullptr},  // a language hint never takes Latin from the
                                                     // primary face
    };
    // The same table runs for both weights, since falling back to another script must not lose the
    // boldness asked for.
    for (bool bold : {true, false}) {
        for (const ResolveCase& c : cases) {
            const FaceId face = fonts().Resolve(c.cp, bold, c.hint);
            SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(c.cp)
                                            << " hint '" << c.hint << "' bold " << bold);
            // Ends the test before kNoFace can be passed to Face further down.
            ASSERT_NE(face, kNoFace);
            // Being chosen for the language is not enough: the face must really contain the
            // character.
            EXPECT_TRUE(fonts().Provides(face, c.cp));
            if (c.expectedLanguage == nullptr) {
                EXPECT_EQ(face, fonts().Primary(bold));
            } else {
                EXPECT_TRUE(ChosenFor(face, c.expectedLanguage)) << fonts().Face(face).family;
            }
            EXPECT_EQ(fonts().Face(face).IsBold(), bold) << fonts().Face(face).family;
        }
    }
}

// The top of a glyph above the baseline, in pixels, as the face is drawn for text of `size`.
int GlyphTop(FontLibrary& fonts, FaceId face, char32_t cp, int size, bool bold) {
    // All start at zero, so metrics that could not be read give a height of 0, which the check on
    // the Latin x-height rejects.
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(fonts.Font(face, size, bold), static_cast<Uint32>(cp), &minx, &maxx, &miny,
                       &maxy, &advance);
    return maxy;
}

TEST_F(FontLibraryTest, EachScriptsFaceIsSizedToReadAsLargeAsTheLatinOne) {
    // Large on purpose: heights are whole pixels, and at a small size one pixel of rounding would
    // exceed the tolerance. With an x 60 pixels high, 4% allows 2.4 pixels, but with one of 10
    // pixels only 0.4.
    constexpr int kSize = 120;
    for (bool bold : {true, false}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        const FaceId latin = fonts().Primary(bold);
        // The primary face is the yardstick, so it is never scaled itself.
        EXPECT_EQ(fonts().SizeScale(latin), 1.0f);
        const float xHeight = static_cast<float>(GlyphTop(fonts(), latin, U'x', kSize, bold));
        ASSERT_GT(xHeight, 0);
        // Arabic: the bodies of beh, seen and sad stand as high as the Latin x-height.
        const FaceId arabic = fonts().Resolve(U'ب', bold, "");
        // Makes sure the Arabic face was found, as the heights of some other face would say
        // nothing about its scale.
        ASSERT_TRUE(ChosenFor(arabic, "ar"));
        EXPECT_GT(fonts().SizeScale(arabic), 1.1f) << "Noto Sans Arabic is drawn small for its em";
        for (char32_t cp : {U'ب', U'س', U'ص'})
            EXPECT_NEAR(GlyphTop(fonts(), arabic, cp, kSize, bold), xHeight, xHeight * 0.08f)
                << static_cast<unsigned>(cp);
        // Chinese, Japanese and Korean: their own Latin letters, drawn to sit with their
        // characters, stand as high as the primary's.
        for (const char* language : {"zh-cn", "ja", "ko"}) {
            // All three languages share this character, so the hint alone decides which face comes
            // back.
            const FaceId cjk = fonts().Resolve(U'国', bold, language);
            ASSERT_TRUE(ChosenFor(cjk, language)) << language;
            EXPECT_NEAR(GlyphTop(fonts(), cjk, U'x', kSize, bold), xHeight, xHeight * 0.04f)
                << language;
        }
        // Cyrillic is drawn by the Latin face itself.
        EXPECT_EQ(fonts().Resolve(U'Ж', bold, ""), latin);
    }
}

TEST_F(FontLibraryTest, ReportsNoFaceForACodePointNoFontHas) {
    EXPECT_EQ(fonts().Resolve(U'\U0010FFFD', true, ""), kNoFace);  // private use, plane 16
    EXPECT_FALSE(fonts().Provides(fonts().Primary(true), U'收'));
    EXPECT_FALSE(fonts().Provides(kNoFace, U'a'));
}

TEST(FontLibrary, OpensFontsOnlyWhenAskedAndKeepsTheirNumberBounded) {
    FontLibrary fonts;
    // Building the library opens nothing; fonts are opened when Font is called.
    EXPECT_EQ(fonts.OpenFontCount(), 0u);
    const FaceId face = fonts.Primary(true);
    TTF_Font* first = fonts.Font(face, 20, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(fonts.Font(face, 20, true), first);  // cached
    // Each size needs a font of its own, so this asks for more than the limit and forces some to
    // be closed. `first` may be among them and must not be used after the loop.
    for (int size = 1; size <= static_cast<int>(FontLibrary::kMaxOpenFonts) + 10; ++size) {
        ASSERT_NE(fonts.Font(face, size, true), nullptr);
    }
    EXPECT_LE(fonts.OpenFontCount(), FontLibrary::kMaxOpenFonts);
}

TEST(FontLibrary, WithoutAnyFontRendersNothingAndDoesNotCrash) {
    // Empty chains stand for a machine without fonts. Lookups answer kNoFace and rendering gives a
    // null surface of width 0, which callers must be ready for.
    FontLibrary fonts(FontChains{});
    EXPECT_FALSE(fonts.HasFonts());
    EXPECT_EQ(fonts.Primary(true), kNoFace);
    EXPECT_EQ(fonts.Resolve(U'a', false, ""), kNoFace);
    TextRasterizer text(fonts);
    const RenderedText r = text.Render({.text = "Collect", .pixelSize = 32});
    EXPECT_EQ(r.width(), 0);
    EXPECT_EQ(r.surface, nullptr);
}

TEST(FontLibrary, SkipsAFaceWhoseFileCannotBeOpened) {
    FontChains chains;
    chains.faces.push_back(FontFace{.file = "/nonexistent/Missing.ttf", .family = "Missing"});
    // A face id is an index into `faces`. Only the bold chain is filled, which is why the calls
    // below ask for bold.
    chains.bold = {0};
    FontLibrary fonts(std::move(chains));
    EXPECT_EQ(fonts.Font(0, 24, true), nullptr);
    EXPECT_FALSE(fonts.Provides(0, U'a'));
    TextRasterizer text(fonts);
    const RenderedText r = text.Render({.text = "Collect", .pixelSize = 24, .bold = true});
    // The face is listed but cannot supply a glyph, so all 7 letters of "Collect" are counted as
    // missing.
    EXPECT_EQ(r.layout.missingGlyphs, 7);
    EXPECT_EQ(r.width(), 0);
}

}  // namespace
}  // namespace platform
