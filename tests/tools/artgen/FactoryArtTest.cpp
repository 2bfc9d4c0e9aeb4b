// Checks on the production line's art: the sprite names the game loads exist with the
// pivots the scene relies on, the vehicles' thirds are cut from the same drawing and add up
// to it, the machines' geometry matches their pivots, glows can be tinted, stretchable and
// tiling pieces really stretch and tile, and the factory backgrounds join without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArtPixels.h"
#include "FactoryBackground.h"
#include "Machines.h"
#include "Vehicles.h"

namespace artgen {
namespace {

using testing::Alpha;
using testing::BuildAtlas;
using testing::Difference;
using testing::FindSprite;
using testing::Pixel;
using testing::Render;

constexpr int kOpaque = 128;

Surface RenderSprite(const SpriteSource& s) {
    return Render(s.draw, s.width, s.height);
}

// The first and last column holding a clearly opaque pixel; (-1, -1) when there is none.
std::pair<int, int> OpaqueColumns(cairo_surface_t* s) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int first = -1, last = -1;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (Alpha(s, x, y) >= kOpaque) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

std::vector<std::string> VehicleSpriteNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= 15; ++n) {
        const std::string car = "Car" + std::to_string(n);
        for (const char* suffix : {"", "_Detail1", "_Detail2", "_Detail3", "_Min"})
            names.push_back(car + suffix);
    }
    names.push_back("ICON_Unlock");
    return names;
}

struct AtlasNames {
    const char* atlas;
    std::vector<std::string> names;
};

TEST(FactoryArtTest, EveryAtlasHoldsTheSpritesTheGameLoads) {
    const std::vector<AtlasNames> cases{
        {"WorldCarTexGroup", VehicleSpriteNames()},
        {"FactoryTexGroup",
         {"PressPlate", "PressGlow", "PressPiston", "SawBack", "SawTrack", "SawTooth",
          "SawToothGlow", "Buff04", "Ramp", "Wall", "Hatch", "HatchOpen", "WarningLine",
          "Collector", "Special"}},
        {"EffectTexGroup",
         {"Spark", "Debris0", "Debris1", "Debris2", "Debris3", "Smoke", "MoneyNote", "Coin",
          "Flash"}},
    };
    for (const AtlasNames& c : cases) {
        const AtlasBuilder atlas = BuildAtlas(c.atlas);
        for (const std::string& name : c.names) {
            const SpriteSource* s = FindSprite(atlas, name);
            ASSERT_NE(s, nullptr) << c.atlas << " lacks " << name;
            EXPECT_EQ(s->pixelsPerUnit, 100.0) << name;
        }
        // Each atlas fits one sheet, so the game binds one texture per atlas.
        EXPECT_EQ(atlas.Layout().sheets.size(), 1u) << c.atlas;
    }
}

struct PivotCase {
    const char* atlas;
    const char* name;
    Pivot pivot;
};

TEST(FactoryArtTest, PivotsSitWhereTheSceneHoldsEachSprite) {
    const std::vector<PivotCase> cases{
        {"FactoryTexGroup", "PressPlate", {0.0, 0.5}},
        {"FactoryTexGroup", "PressGlow", {0.0, 0.5}},
        {"FactoryTexGroup", "SawBack", {410.0 / 520.0, 0.5}},
        {"FactoryTexGroup", "SawTrack", {410.0 / 520.0, 0.5}},
        {"FactoryTexGroup", "SawTooth", {0.5, 0.1}},
        {"FactoryTexGroup", "SawToothGlow", {0.5, 0.1}},
        {"FactoryTexGroup", "Ramp", {0.5, 0.5}},
        {"FactoryTexGroup", "Hatch", {0.5, 0.5}},
        {"WorldCarTexGroup", "Car1", {0.5, 0.5}},
        {"WorldCarTexGroup", "Car15_Detail3", {0.5, 0.5}},
        {"WorldCarTexGroup", "Car7_Min", {0.5, 0.5}},
        {"EffectTexGroup", "Flash", {0.5, 0.5}},
    };
    for (const PivotCase& c : cases) {
        const AtlasBuilder atlas = BuildAtlas(c.atlas);
        const SpriteSource* s = FindSprite(atlas, c.name);
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_NEAR(s->pivot.x, c.pivot.x, 1e-9) << c.name;
        EXPECT_NEAR(s->pivot.y, c.pivot.y, 1e-9) << c.name;
    }
}

class VehicleKindTest : public ::testing::TestWithParam<VehicleKind> {};

TEST_P(VehicleKindTest, ThirdsAreTheWholeDrawingCutInThreeAndAddUpToItsWidth) {
    const VehicleKind& kind = GetParam();
    const AtlasBuilder atlas = BuildAtlas("WorldCarTexGroup");
    const std::string name = "Car" + std::to_string(kind.number);
    const SpriteSource* whole = FindSprite(atlas, name);
    ASSERT_NE(whole, nullptr);
    // The scene keeps vehicles compact: their bodies are circles in the physics.
    EXPECT_LE(whole->width, 160);
    EXPECT_LE(whole->height, 90);
    EXPECT_GE(whole->width, 100);
    const Surface car = RenderSprite(*whole);

    int offset = 0;
    std::vector<Surface> thirds;
    for (int t = 1; t <= 3; ++t) {
        const SpriteSource* third = FindSprite(atlas, name + "_Detail" + std::to_string(t));
        ASSERT_NE(third, nullptr);
        EXPECT_EQ(third->height, whole->height) << t;
        thirds.push_back(RenderSprite(*third));
        cairo_surface_t* piece = thirds.back().get();
        // Away from the torn edges every pixel is the whole vehicle's pixel at that place.
        const double tear = kTornMargin + 2 * kTornAmplitude + 6;
        for (int x = 0; x < third->width; ++x) {
            if ((t > 1 && x < tear) || (t < 3 && x >= third->width - tear)) continue;
            for (int y = 0; y < third->height; ++y)
                ASSERT_LE(Difference(Pixel(piece, x, y), Pixel(car.get(), offset + x, y)), 1)
                    << name << " third " << t << " at " << x << "," << y;
        }
        offset += third->width;
    }
    EXPECT_EQ(offset, whole->width) << "the thirds side by side must be as wide as the vehicle";

    // Together they reach exactly as far left and right as the vehicle does.
    const auto [carLeft, carRight] = OpaqueColumns(car.get());
    const auto [leftStart, leftEnd] = OpaqueColumns(thirds[0].get());
    const auto [rightStart, rightEnd] = OpaqueColumns(thirds[2].get());
    EXPECT_EQ(leftStart, carLeft);
    EXPECT_EQ(whole->width - cairo_image_surface_get_width(thirds[2].get()) + rightEnd, carRight);
    // Every third shows a real part of the vehicle.
    for (const Surface& piece : thirds)
        EXPECT_GE(OpaqueColumns(piece.get()).first, 0);

    const SpriteSource* scrap = FindSprite(atlas, name + "_Min");
    ASSERT_NE(scrap, nullptr);
    EXPECT_EQ(scrap->width, kScrapPieceSize);
    EXPECT_EQ(scrap->height, kScrapPieceSize);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, VehicleKindTest, ::testing::ValuesIn(VehicleKinds()),
                         [](const ::testing::TestParamInfo<VehicleKind>& info) {
                             return "Car" + std::to_string(info.param.number);
                         });

TEST(FactoryArtTest, VehicleKindsAreNumberedOneToFifteenInOrder) {
    const auto& kinds = VehicleKinds();
    ASSERT_EQ(kinds.size(), 15u);
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(kinds[i].number, static_cast<int>(i) + 1);
}

// Mean colour of the clearly opaque pixels, un-premultiplied, in 0..255.
std::array<double, 3> MeanColour(cairo_surface_t* s) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    std::array<double, 3> sum{0, 0, 0};
    double n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = Pixel(s, x, y);
            const int a = static_cast<int>(p >> 24);
            if (a < 250) continue;
            for (int c = 0; c < 3; ++c)
                sum[c] += testing::Channel(p, 2 - c);
            n += 1;
        }
    for (double& v : sum)
        v /= std::max(1.0, n);
    return sum;
}

TEST(FactoryArtTest, NoTwoKindsShareBothColourAndOutline) {
    // A player tells the kinds apart by shape and colour; two kinds may be alike in one of
    // them, never in both.
    const auto& kinds = VehicleKinds();
    std::vector<std::array<double, 3>> colours;
    std::vector<Surface> images;
    for (const VehicleKind& k : kinds) {
        images.push_back(Render(k.draw, k.width, k.height));
        colours.push_back(MeanColour(images.back().get()));
    }
    for (std::size_t i = 0; i < kinds.size(); ++i)
        for (std::size_t j = i + 1; j < kinds.size(); ++j) {
            const double colourDistance =
                std::hypot(colours[i][0] - colours[j][0], colours[i][1] - colours[j][1],
                           colours[i][2] - colours[j][2]);
            // Outline overlap: both silhouettes centred in one box, opaque in both / either.
            const int w = std::max(kinds[i].width, kinds[j].width);
            const int h = std::max(kinds[i].height, kinds[j].height);
            double both = 0, either = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const auto inside = [&](std::size_t k) {
                        const int lx = x - (w - kinds[k].width) / 2;
                        const int ly = y - (h - kinds[k].height) / 2;
                        return lx >= 0 && ly >= 0 && lx < kinds[k].width && ly < kinds[k].height &&
                               Alpha(images[k].get(), lx, ly) >= kOpaque;
                    };
                    const bool a = inside(i), b = inside(j);
                    both += a && b;
                    either += a || b;
                }
            const double overlap = both / either;
            EXPECT_TRUE(colourDistance > 40 || overlap < 0.8)
                << kinds[i].title << " and " << kinds[j].title << ": colours " << colourDistance
                << " apart, outlines overlap " << overlap;
        }
}

TEST(FactoryArtTest, PressPlateReachesFromItsPivotEdgeToThePressingFace) {
    const AtlasBuilder atlas = BuildAtlas("FactoryTexGroup");
    const SpriteSource* plate = FindSprite(atlas, "PressPlate");
    ASSERT_NE(plate, nullptr);
    const Surface image = RenderSprite(*plate);
    const int mid = plate->height / 2;
    int left = -1, right = -1;
    for (int x = 0; x < plate->width; ++x)
        if (Alpha(image.get(), x, mid) >= kOpaque) {
            if (left < 0) left = x;
            right = x;
        }
    // The ram starts at the wall edge (the pivot), the face ends 2.58 units further on.
    EXPECT_LE(left, 4);
    EXPECT_NEAR(right, kPressFaceX, 4);
    const SpriteSource* glow = FindSprite(atlas, "PressGlow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->width, plate->width);
    EXPECT_EQ(glow->height, plate->height);
}

TEST(FactoryArtTest, SawPlateHalfCircleIsCentredOnItsPivot) {
    const AtlasBuilder atlas = BuildAtlas("FactoryTexGroup");
    for (const char* name : {"SawBack", "SawTrack"}) {
        const SpriteSource* s = FindSprite(atlas, name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->width, kSawWidth);
        EXPECT_EQ(s->height, kSawHeight);
        const Surface image = RenderSprite(*s);
        const int px = static_cast<int>(std::lround(s->pivot.x * s->width));
        const int py = static_cast<int>(std::lround((1 - s->pivot.y) * s->height));
        // Outermost opaque pixel to the right of, above and below the pivot: all one radius.
        int right = px, up = py, down = py;
        for (int x = px; x < s->width; ++x)
            if (Alpha(image.get(), x, py) >= kOpaque) right = x;
        for (int y = py; y >= 0; --y)
            if (Alpha(image.get(), px, y) >= kOpaque) up = y;
        for (int y = py; y < s->height; ++y)
            if (Alpha(image.get(), px, y) >= kOpaque) down = y;
        EXPECT_NEAR(right - px, kSawRadius, 6) << name;
        EXPECT_NEAR(py - up, kSawRadius, 6) << name;
        EXPECT_NEAR(down - py, kSawRadius, 6) << name;
        // The straight runs 4 units to the left of the pivot.
        EXPECT_GE(Alpha(image.get(), px - static_cast<int>(kSawStraight) + 4, up + 4), kOpaque)
            << name;
    }
    // The track is a ring: its middle is clear so the back shows through.
    const SpriteSource* track = FindSprite(atlas, "SawTrack");
    const Surface ring = RenderSprite(*track);
    EXPECT_EQ(Alpha(ring.get(), static_cast<int>(kSawCentreX), static_cast<int>(kSawCentreY)), 0);
}

TEST(FactoryArtTest, ToothStandsOnItsPivotAndPointsUp) {
    const AtlasBuilder atlas = BuildAtlas("FactoryTexGroup");
    const SpriteSource* tooth = FindSprite(atlas, "SawTooth");
    ASSERT_NE(tooth, nullptr);
    const Surface image = RenderSprite(*tooth);
    const int pivotRow = static_cast<int>(std::lround((1 - tooth->pivot.y) * tooth->height));
    // The widest opaque row is the blade's base, at the pivot.
    int widestRow = 0, widest = 0, tipRow = -1;
    for (int y = 0; y < tooth->height; ++y) {
        int width = 0;
        for (int x = 0; x < tooth->width; ++x)
            width += Alpha(image.get(), x, y) >= kOpaque;
        if (width > widest) widest = width, widestRow = y;
        if (width > 0 && tipRow < 0) tipRow = y;
    }
    EXPECT_NEAR(widestRow, pivotRow, 8);
    EXPECT_LT(tipRow, tooth->height / 4) << "the tip points up, away from the track";
}

TEST(FactoryArtTest, GlowsAreWhiteSoTheGameCanTintThem) {
    const AtlasBuilder atlas = BuildAtlas("FactoryTexGroup");
    for (const char* name : {"PressGlow", "SawToothGlow"}) {
        const SpriteSource* s = FindSprite(atlas, name);
        ASSERT_NE(s, nullptr);
        const Surface image = RenderSprite(*s);
        int lit = 0;
        for (int y = 0; y < s->height; ++y)
            for (int x = 0; x < s->width; ++x) {
                const std::uint32_t p = Pixel(image.get(), x, y);
                const int a = static_cast<int>(p >> 24);
                lit += a > 0;
                // Premultiplied white: every colour channel equals alpha.
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(testing::Channel(p, c), a, 1) << name << " at " << x << "," << y;
            }
        EXPECT_GT(lit, s->width * s->height / 10) << name;
    }
}

TEST(FactoryArtTest, NineSlicedPiecesAreUniformBetweenTheirBorders) {
    const AtlasBuilder atlas = BuildAtlas("FactoryTexGroup");
    for (const char* name : {"Ramp", "WarningLine"}) {
        const SpriteSource* s = FindSprite(atlas, name);
        ASSERT_NE(s, nullptr);
        ASSERT_FALSE(s->border.IsZero()) << name;
        const Surface image = RenderSprite(*s);
        // Stretching repeats the middle columns, so they must all look the same.
        const int reference = s->border.left;
        for (int x = s->border.left; x < s->width - s->border.right; ++x)
            for (int y = 0; y < s->height; ++y)
                ASSERT_LE(Difference(Pixel(image.get(), x, y), Pixel(image.get(), reference, y)), 2)
                    << name << " column " << x << " row " << y;
    }
}

TEST(FactoryArtTest, UprightStripsTileWithoutASeam) {
    const AtlasBuilder atlas = BuildAtlas("FactoryTexGroup");
    for (const char* name : {"Wall", "PressPiston"}) {
        const SpriteSource* s = FindSprite(atlas, name);
        ASSERT_NE(s, nullptr);
        const Surface image = RenderSprite(*s);
        for (int x = 0; x < s->width; ++x)
            ASSERT_LE(Difference(Pixel(image.get(), x, 0), Pixel(image.get(), x, s->height - 1)), 2)
                << name << " column " << x;
    }
}

TEST(FactoryArtTest, LineSpritesKeepATwoPixelClearMargin) {
    // Bilinear filtering reads one pixel beyond a sprite's edge; two clear pixels keep every
    // outline whole. Tiling strips run through their top and bottom by design.
    for (const char* atlasName : {"WorldCarTexGroup", "FactoryTexGroup", "EffectTexGroup"}) {
        const AtlasBuilder atlas = BuildAtlas(atlasName);
        for (const SpriteSource& s : atlas.Sprites()) {
            const bool tiles = s.name == "Wall" || s.name == "PressPiston";
            const Surface image = RenderSprite(s);
            int most = 0;
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x) {
                    const bool side = x < 2 || x >= s.width - 2;
                    const bool end = y < 2 || y >= s.height - 2;
                    if (side || (end && !tiles)) most = std::max(most, Alpha(image.get(), x, y));
                }
            EXPECT_LE(most, 3) << atlasName << "/" << s.name;
        }
    }
}

class FactoryTilesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const SingleImage& image : FactoryImages())
            tiles_.push_back(Render(image.draw, image.width, image.height));
    }
    static void TearDownTestSuite() { tiles_.clear(); }
    static std::vector<Surface> tiles_;
};
std::vector<Surface> FactoryTilesTest::tiles_;

TEST_F(FactoryTilesTest, EightOpaqueTilesOfTheSameSize) {
    ASSERT_EQ(tiles_.size(), static_cast<std::size_t>(kFactoryTiles));
    for (std::size_t k = 0; k < tiles_.size(); ++k) {
        cairo_surface_t* t = tiles_[k].get();
        EXPECT_EQ(FactoryImages()[k].name, "FactoryBack" + std::to_string(k));
        ASSERT_EQ(cairo_image_surface_get_width(t), kFactoryTileWidth);
        ASSERT_EQ(cairo_image_surface_get_height(t), kFactoryTileHeight);
        int least = 255;
        for (int y = 0; y < kFactoryTileHeight; y += 7)
            for (int x = 0; x < kFactoryTileWidth; ++x)
                least = std::min(least, Alpha(t, x, y));
        EXPECT_EQ(least, 255) << "tile " << k << " must be opaque";
    }
}

TEST_F(FactoryTilesTest, EachTileContinuesIntoTheOneAboveIt) {
    for (std::size_t k = 0; k + 1 < tiles_.size(); ++k) {
        // Tile k's top row and tile k+1's bottom row are neighbouring rows of one picture.
        cairo_surface_t* below = tiles_[k].get();
        cairo_surface_t* above = tiles_[k + 1].get();
        // Neighbouring rows differ a little everywhere and a lot only where a slanted edge
        // (a hazard stripe, a lamp's rim) steps sideways: a few pixels, never a line.
        double sum = 0;
        int far = 0;
        for (int x = 0; x < kFactoryTileWidth; ++x) {
            const int d = Difference(Pixel(below, x, 0), Pixel(above, x, kFactoryTileHeight - 1));
            sum += d;
            far += d > 24;
        }
        EXPECT_LE(sum / kFactoryTileWidth, 4.0) << "between tiles " << k << " and " << k + 1;
        EXPECT_LE(far, kFactoryTileWidth / 50) << "between tiles " << k << " and " << k + 1;
    }
}

TEST_F(FactoryTilesTest, NightFallsTowardsTheRoof) {
    // The shaft darkens with height: the top tile is clearly darker than the bottom one.
    const auto brightness = [](cairo_surface_t* t) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < kFactoryTileHeight; y += 16)
            for (int x = 0; x < kFactoryTileWidth; x += 16, ++n) {
                const std::uint32_t p = Pixel(t, x, y);
                sum += testing::Channel(p, 0) + testing::Channel(p, 1) + testing::Channel(p, 2);
            }
        return sum / n / 3;
    };
    EXPECT_GT(brightness(tiles_.front().get()) - brightness(tiles_.back().get()), 20);
}

TEST(FactoryArtTest, TileNumbersOutsideTheFactoryAreRejected) {
    Surface s = MakeSurface(8, 8);
    Context cr = MakeContext(s.get());
    EXPECT_THROW(DrawFactoryTile(cr.get(), 8, 8, kFactoryTiles), std::invalid_argument);
    EXPECT_THROW(DrawFactoryTile(cr.get(), 8, 8, -1), std::invalid_argument);
    const VehicleKind& kind = VehicleKinds().front();
    EXPECT_THROW(DrawVehicleThird(kind, 3), std::invalid_argument);
}

}  // namespace
}  // namespace artgen
