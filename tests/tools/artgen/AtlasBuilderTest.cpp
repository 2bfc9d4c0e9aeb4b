/*
 * Checks the atlas builder from adding sprites, through packing them, to the files it writes.
 * Helpers make repeatable lists of sizes and one-colour drawings, so a test can work out
 * beforehand what a pixel or a rectangle must be. Some tests stop at Layout(), which gives
 * positions without touching the disk. Others call Write() on a temporary folder and then read the
 * PNG sheets and atlas.json back. The options in braces are the largest sheet side, the padding
 * and the extrusion, in that order.
 */
#include "AtlasBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>

#include "Surface.h"
#include "TempFolder.h"

namespace artgen {
namespace {

using testing::TempFolder;

// Fills the sprite with one opaque colour derived from its number, so tests can find it.
DrawFunction Solid(std::uint32_t rgb) {
    // The colour is captured by value because the drawing runs after this function has returned.
    // Cairo wants channels from 0 to 1, hence the division by 255. The source is opaque, so
    // premultiplying changes nothing and 0xFF0000 reads back as 0xFFFF0000.
    return [rgb](cairo_t* cr, double w, double h) {
        cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                             (rgb & 0xFF) / 255.0);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
    };
}

struct SpriteSize {
    int w, h;
};

// Deterministic assortment of sizes: a few large, many small, some long and thin.
std::vector<SpriteSize> MixedSizes(int count, int seed, int maxSide) {
    std::vector<SpriteSize> sizes;
    // Unsigned arithmetic wraps by definition, so a seed gives the same sizes on every platform.
    // The low bits of such a generator repeat after a short cycle, which is why next() drops the
    // lowest eight.
    std::uint32_t state = static_cast<std::uint32_t>(seed) * 2654435761u + 1;
    const auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int i = 0; i < count; ++i) {
        // The remainder runs from 0 to maxSide - 1, so adding 1 gives sides from 1 to maxSide and
        // never an empty sprite. Width and height are drawn in separate statements to keep their
        // order fixed.
        const int w = 1 + static_cast<int>(next() % static_cast<std::uint32_t>(maxSide));
        const int h = 1 + static_cast<int>(next() % static_cast<std::uint32_t>(maxSide));
        sizes.push_back({w, h});
    }
    return sizes;
}

// Names follow the position in the list (s0, s1 and so on), which lets the packing test match
// results to sizes. With many sprites the colour number outgrows 24 bits, and Solid() uses just
// the low 24.
AtlasBuilder BuilderWith(const std::vector<SpriteSize>& sizes, AtlasOptions options = {}) {
    AtlasBuilder builder(options);
    for (std::size_t i = 0; i < sizes.size(); ++i)
        builder.Add("s" + std::to_string(i), sizes[i].w, sizes[i].h,
                    Solid(0x102030u + static_cast<std::uint32_t>(i) * 0x0A0B0Cu));
    return builder;
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, so
// check that it exists before comparing.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t PixelAt(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    const unsigned char* row = cairo_image_surface_get_data(s) +
                               static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// `label` becomes the end of the test's name, so it must be unique and hold only letters, digits
// or underscores.
struct PackingCase {
    const char* label;
    int count;
    int maxSide;
    int maxSheet;
};

class AtlasPackingTest : public ::testing::TestWithParam<PackingCase> {};

TEST_P(AtlasPackingTest, PlacesEverySpriteOnceInsideItsSheetWithoutTouchingAnother) {
    const PackingCase& c = GetParam();
    // The seed comes from the case itself, so each case has its own sizes and repeats them on
    // every run: 300 sprites of up to 40 pixels give 300 * 7 + 40 = 2140.
    const auto sizes = MixedSizes(c.count, c.count * 7 + c.maxSide, c.maxSide);
    const AtlasOptions options{c.maxSheet, 2, 1};
    const AtlasIndex index = BuilderWith(sizes, options).Layout();

    // This has to stop the test on a mismatch, since the loop below indexes both lists with the
    // same i.
    ASSERT_EQ(index.sprites.size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const AtlasSprite& s = index.sprites[i];
        EXPECT_EQ(s.name, "s" + std::to_string(i)) << "listed in the order added";
        EXPECT_EQ(s.rect.w, sizes[i].w);
        EXPECT_EQ(s.rect.h, sizes[i].h);
        ASSERT_GE(s.sheet, 0);
        ASSERT_LT(static_cast<std::size_t>(s.sheet), index.sheets.size());
        // Padding from the sheet's edges too.
        EXPECT_GE(s.rect.x, options.padding);
        EXPECT_GE(s.rect.y, options.padding);
        EXPECT_LE(s.rect.Right() + options.padding, c.maxSheet);
        EXPECT_LE(s.rect.Bottom() + options.padding, c.maxSheet);
    }
    for (std::size_t i = 0; i < index.sprites.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a sprite with itself.
        for (std::size_t j = i + 1; j < index.sprites.size(); ++j) {
            const AtlasSprite &a = index.sprites[i], &b = index.sprites[j];
            if (a.sheet != b.sheet) continue;
            // Grown by the padding, two sprites may touch but never overlap.
            const Rect grown{a.rect.x - options.padding, a.rect.y - options.padding,
                             a.rect.w + options.padding, a.rect.h + options.padding};
            // Both rectangles grow to the left and top only, so the padding counts once between
            // neighbours. With padding 2, a sprite covering x 2 to 12 grows to 0 to 12. A
            // neighbour at x 14 grows to start at 12 and just touches it, while one at x 13 would
            // start at 11 and overlap.
            const Rect other{b.rect.x - options.padding, b.rect.y - options.padding,
                             b.rect.w + options.padding, b.rect.h + options.padding};
            EXPECT_FALSE(grown.Overlaps(other)) << a.name << " and " << b.name;
        }
    }
    // Every sheet is used.
    std::set<int> used;
    for (const AtlasSprite& s : index.sprites)
        used.insert(s.sheet);
    // The sheet numbers were found in range above, so equal counts mean that no sheet is empty.
    EXPECT_EQ(used.size(), index.sheets.size());
}

INSTANTIATE_TEST_SUITE_P(Sizes, AtlasPackingTest,
                         ::testing::Values(PackingCase{"OneTiny", 1, 4, 2048},
                                           PackingCase{"ManySmall", 300, 40, 2048},
                                           PackingCase{"MixedLarge", 60, 300, 2048},
                                           PackingCase{"SpillsOntoMoreSheets", 40, 120, 256}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(AtlasBuilderTest, FillsANewSheetOnlyWhenTheLastIsFull) {
    // With padding, four 100 x 100 blocks fill a 256 sheet; ten need three sheets.
    const std::vector<SpriteSize> sizes(10, SpriteSize{100, 100});
    // Two blocks in a row end at 2 + 100 + 2 + 100 = 204, or 206 with the last padding. A third
    // would need 308, more than 256, so a sheet holds two rows of two.
    const AtlasIndex index = BuilderWith(sizes, {256, 2, 1}).Layout();
    ASSERT_EQ(index.sheets.size(), 3u);
    EXPECT_EQ(index.sheets[0], "sheet0.png");
    EXPECT_EQ(index.sheets[2], "sheet2.png");
    std::map<int, int> perSheet;
    for (const AtlasSprite& s : index.sprites)
        ++perSheet[s.sheet];
    EXPECT_EQ(perSheet[0], 4);
    EXPECT_EQ(perSheet[1], 4);
    EXPECT_EQ(perSheet[2], 2);
}

// Add() takes the oversized sprite and Layout() refuses it. The banner's area would fit easily,
// but its width of 300 is over 256. The exception is caught by hand because the message must name
// the culprit among the sprites.
TEST(AtlasBuilderTest, RejectsASpriteLargerThanASheetByName) {
    AtlasBuilder builder({256, 2, 1});
    builder.Add("fits", 100, 100, Solid(0xFF0000));
    builder.Add("huge_banner", 300, 20, Solid(0x00FF00));
    try {
        builder.Layout();
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("huge_banner"), std::string::npos) << e.what();
    }
}

TEST(AtlasBuilderTest, RejectsBadSpritesWhenTheyAreAdded) {
    AtlasBuilder builder;
    builder.Add("taken", 10, 10, Solid(0));
    EXPECT_THROW(builder.Add("taken", 10, 10, Solid(0)), std::invalid_argument);
    EXPECT_THROW(builder.Add("", 10, 10, Solid(0)), std::invalid_argument);
    EXPECT_THROW(builder.Add("flat", 10, 0, Solid(0)), std::invalid_argument);
    EXPECT_THROW(builder.Add("nothing", 10, 10, DrawFunction{}), std::invalid_argument);
    // The opposite borders 30 and 20 add up to 50, more than the sprite's 40 pixels.
    EXPECT_THROW(builder.Add("wide_border", 40, 40, Solid(0), Border{30, 0, 20, 0}),
                 std::invalid_argument);
    EXPECT_THROW(builder.Add(SpriteSource{"no_scale", 8, 8, Solid(0), {}, 0.0, {}}),
                 std::invalid_argument);
    // Only the first "taken" remains: a refused Add() leaves nothing behind.
    EXPECT_EQ(builder.Sprites().size(), 1u);
    // Neighbours share the padding between them, so an extrusion of 2 on both sides would need 4
    // pixels where there are 2. An extrusion of 1 just fits.
    EXPECT_THROW(AtlasBuilder(AtlasOptions{2048, 2, 2}), std::invalid_argument)
        << "extrusion would run into the neighbour";
}

TEST(AtlasBuilderTest, WritesTheSameBytesForTheSameSprites) {
    TempFolder first, second;
    const auto sizes = MixedSizes(40, 3, 90);
    BuilderWith(sizes).Write(first.Path());
    BuilderWith(sizes).Write(second.Path());
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(first.Path())) {
        ++files;
        const auto twin = second.Path() / entry.path().filename();
        ASSERT_TRUE(std::filesystem::exists(twin)) << twin;
        EXPECT_EQ(ReadBytes(entry.path()), ReadBytes(twin)) << entry.path().filename();
    }
    // At least one sheet and atlas.json must be there, or the loop above could pass without
    // comparing anything.
    EXPECT_GE(files, 2u);
}

TEST(AtlasBuilderTest, AtlasJsonReadsBackAsTheLayoutItWasWrittenFrom) {
    TempFolder folder;
    AtlasBuilder builder;
    builder.Add(
        SpriteSource{"button", 60, 30, Solid(0x33AA33), {0.5, 0.25}, 64.0, {10, 12, 10, 8}});
    // This sprite gives no pivot, scale or border, so the defaults make the round trip as well.
    builder.Add("dot", 3, 5, Solid(0xAA3333));
    const AtlasIndex written = builder.Write(folder.Path());
    const AtlasIndex read = ReadAtlasIndex(folder.Path() / "atlas.json");
    EXPECT_EQ(read, written);
    EXPECT_EQ(read, builder.Layout());
    ASSERT_EQ(read.sprites.size(), 2u);
    EXPECT_EQ(read.sprites[0].border, (Border{10, 12, 10, 8}));
    EXPECT_EQ(read.sprites[0].pivot, (Pivot{0.5, 0.25}));
    EXPECT_DOUBLE_EQ(read.sprites[0].pixelsPerUnit, 64.0);
    EXPECT_TRUE(read.sprites[1].border.IsZero());
}

TEST(AtlasBuilderTest, DrawsEachSpriteAtItsRectWithEdgesExtrudedIntoThePadding) {
    TempFolder folder;
    AtlasBuilder builder({2048, 2, 1});
    builder.Add("red", 20, 10, Solid(0xFF0000));
    builder.Add("blue", 10, 30, Solid(0x0000FF));
    builder.Add("green", 7, 7, Solid(0x00FF00));
    const AtlasIndex index = builder.Write(folder.Path());
    ASSERT_EQ(index.sheets.size(), 1u);
    Surface sheet = LoadPng(folder.Path() / index.sheets[0]);
    const std::map<std::string, std::uint32_t> colours{
        {"red", 0xFFFF0000u}, {"blue", 0xFF0000FFu}, {"green", 0xFF00FF00u}};
    for (const AtlasSprite& s : index.sprites) {
        SCOPED_TRACE(s.name);
        const std::uint32_t c = colours.at(s.name);
        EXPECT_EQ(PixelAt(sheet.get(), s.rect.x, s.rect.y), c);
        // Right() and Bottom() are the first column and row past the sprite, so its last pixel is
        // one less and the extrusion starts exactly there.
        EXPECT_EQ(PixelAt(sheet.get(), s.rect.Right() - 1, s.rect.Bottom() - 1), c);
        // One pixel of extrusion on each side, which no neighbour overwrites.
        EXPECT_EQ(PixelAt(sheet.get(), s.rect.x - 1, s.rect.y - 1), c);
        EXPECT_EQ(PixelAt(sheet.get(), s.rect.Right(), s.rect.y), c);
        EXPECT_EQ(PixelAt(sheet.get(), s.rect.x, s.rect.Bottom()), c);
    }
}

TEST(AtlasBuilderTest, LeavesThePaddingBeyondTheExtrusionTransparent) {
    TempFolder folder;
    AtlasBuilder builder({2048, 4, 1});
    builder.Add("only", 6, 6, Solid(0xFFFFFF));
    const AtlasIndex index = builder.Write(folder.Path());
    const Rect r = index.sprites[0].rect;
    EXPECT_EQ(r, (Rect{4, 4, 6, 6}));
    Surface sheet = LoadPng(folder.Path() / index.sheets[0]);
    EXPECT_EQ(PixelAt(sheet.get(), r.x - 1, r.y), 0xFFFFFFFFu);
    // Distance 1 is the extruded pixel, so 2 to 4 must be clear. On the left that is x 2 down to
    // 0, the sheet's edge; on the right, where the sprite's last column is 9, it is x 11 to 13.
    for (int d = 2; d <= 4; ++d) {
        EXPECT_EQ(PixelAt(sheet.get(), r.x - d, r.y), 0u) << d;
        EXPECT_EQ(PixelAt(sheet.get(), r.x, r.y - d), 0u) << d;
        EXPECT_EQ(PixelAt(sheet.get(), r.Right() - 1 + d, r.y), 0u) << d;
    }
}

TEST(AtlasBuilderTest, RemovesSheetsLeftFromALargerEarlierAtlas) {
    TempFolder folder;
    // Twelve blocks at four a sheet fill sheet0 to sheet2. The second atlas needs one sheet, so
    // the other two would be stale.
    BuilderWith(std::vector<SpriteSize>(12, SpriteSize{100, 100}), {256, 2, 1})
        .Write(folder.Path());
    ASSERT_TRUE(std::filesystem::exists(folder.Path() / "sheet2.png"));
    std::ofstream(folder.Path() / "notes.txt") << "keep me";
    const AtlasIndex index = BuilderWith({{10, 10}}, {256, 2, 1}).Write(folder.Path());
    EXPECT_EQ(index.sheets.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "sheet0.png"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "sheet1.png"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "sheet2.png"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "notes.txt")) << "only sheets are removed";
}

}  // namespace
}  // namespace artgen
