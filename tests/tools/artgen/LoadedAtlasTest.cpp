// The look-check pictures read atlases back and draw nine-slices as the interface would:
// the corners keep their size and the middle stretches.
#include "LoadedAtlas.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ArtPixels.h"
#include "AtlasBuilder.h"
#include "TempFolder.h"

namespace artgen {
namespace {

using testing::Pixel;
using testing::TempFolder;

// Opaque pixels in cairo's ARGB32 layout, with alpha in the top byte. At full alpha premultiplying
// changes nothing, so the tests can compare exact values.
constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

// A 30 x 30 sprite with a 10-pixel border: red corners, green edges, blue middle.
void DrawPatchwork(cairo_t* cr, double, double) {
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // For x = 1, y = 0 both flags are false, which gives green; x = y = 1 gives blue.
            const bool corner = x != 1 && y != 1, middle = x == 1 && y == 1;
            cairo_set_source_rgb(cr, corner ? 1 : 0, !corner && !middle ? 1 : 0, middle ? 1 : 0);
            cairo_rectangle(cr, x * 10, y * 10, 10, 10);
            cairo_fill(cr);
        }
}

// Each test gets a fresh folder with one drawing stored twice, with and without a border, so a
// difference in how the two scale comes from the border alone.
class LoadedAtlasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AtlasBuilder builder;
        builder.Add("patch", 30, 30, DrawPatchwork, Border{10, 10, 10, 10});
        builder.Add("plain", 30, 30, DrawPatchwork);
        builder.Write(folder_.Path());
    }
    TempFolder folder_;
};

TEST_F(LoadedAtlasTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    const LoadedAtlas atlas(folder_.Path());
    Surface target = MakeSurface(100, 60);
    {
        // The block ends the context before the flush; the flush must come before pixels are read
        // straight from memory.
        Context cr = MakeContext(target.get());
        atlas.Draw(cr.get(), "patch", 0, 0, 100, 60);
    }
    cairo_surface_flush(target.get());
    // Corners stay 10 pixels, edges stretch along one axis, the middle along both.
    EXPECT_EQ(Pixel(target.get(), 5, 5), kRed);
    // The right corners start at 100 - 10 = 90 and the bottom ones at 60 - 10 = 50.
    EXPECT_EQ(Pixel(target.get(), 94, 54), kRed);
    EXPECT_EQ(Pixel(target.get(), 50, 5), kGreen);
    EXPECT_EQ(Pixel(target.get(), 5, 30), kGreen);
    EXPECT_EQ(Pixel(target.get(), 50, 30), kBlue);
    // This point and the next tell a nine-slice from plain scaling, which would make the corners
    // about 33 x 20 pixels and turn both points red.
    EXPECT_EQ(Pixel(target.get(), 15, 15), kBlue);
    EXPECT_EQ(Pixel(target.get(), 84, 44), kBlue);
}

TEST_F(LoadedAtlasTest, SpriteWithoutBorderScalesAsAWhole) {
    const LoadedAtlas atlas(folder_.Path());
    Surface target = MakeSurface(90, 90);
    {
        Context cr = MakeContext(target.get());
        atlas.Draw(cr.get(), "plain", 0, 0, 90, 90);
    }
    cairo_surface_flush(target.get());
    EXPECT_EQ(Pixel(target.get(), 15, 15), kRed);  // corners grew to 30 pixels
    // Scaled by 3, x = 25 is still in the left column; with corners kept at 10 pixels this would
    // be blue.
    EXPECT_EQ(Pixel(target.get(), 25, 45), kGreen);
    EXPECT_EQ(Pixel(target.get(), 45, 45), kBlue);
}

TEST_F(LoadedAtlasTest, CutCopiesTheSpritesPixels) {
    const LoadedAtlas atlas(folder_.Path());
    Surface patch = atlas.Cut("patch");
    ASSERT_EQ(cairo_image_surface_get_width(patch.get()), 30);
    // Coordinates count from the sprite's own corner, wherever it was packed in the sheet.
    EXPECT_EQ(Pixel(patch.get(), 0, 0), kRed);
    EXPECT_EQ(Pixel(patch.get(), 15, 0), kGreen);
    EXPECT_EQ(Pixel(patch.get(), 15, 15), kBlue);
}

TEST_F(LoadedAtlasTest, UnknownSpriteAndMissingAtlasAreNamed) {
    const LoadedAtlas atlas(folder_.Path());
    try {
        atlas.Find("TopBar");
        // Reached only if Find returns normally; an exception of another type also fails the test.
        FAIL() << "expected an error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("\"TopBar\""), std::string::npos) << e.what();
    }
    try {
        LoadedAtlas missing(folder_.Path() / "nothing");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("atlas.json"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace artgen
