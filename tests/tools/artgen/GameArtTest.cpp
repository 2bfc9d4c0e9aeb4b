// Checks on the game's own atlases and loading pictures: the names the game asks for exist,
// and no drawing runs off the edge of its sprite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "ArtPixels.h"
#include "Atlases.h"
#include "LoadingScreen.h"
#include "Surface.h"

namespace artgen {
namespace {

using testing::BuildAtlas;
using testing::Render;

// Largest alpha on the outermost ring of pixels: above a trace, the drawing was cut off.
// Strips that tile upwards run through their top and bottom rows by design; for them only
// the sides count.
int EdgeAlpha(cairo_surface_t* s, bool tilesVertically = false) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const auto alpha = [&](int x, int y) {
        return static_cast<int>(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24);
    };
    int most = 0;
    if (!tilesVertically)
        for (int x = 0; x < w; ++x)
            most = std::max({most, alpha(x, 0), alpha(x, h - 1)});
    for (int y = 0; y < h; ++y)
        most = std::max({most, alpha(0, y), alpha(w - 1, y)});
    return most;
}

TEST(GameArtTest, InterfaceAtlasHasEverySpriteTheScreensUse) {
    const AtlasBuilder atlas = BuildAtlas("UITextureGroups");
    std::set<std::string> names;
    for (const SpriteSource& s : atlas.Sprites())
        names.insert(s.name);
    for (const char* name :
         {"white", "panel_round", "btn_green", "btn_blue", "btn_orange", "btn_grey", "btn_close",
          "icon_coin", "icon_note", "icon_diamond", "shadow_round"})
        EXPECT_TRUE(names.contains(name)) << name;
    for (const SpriteSource& s : atlas.Sprites()) {
        if (s.name.rfind("btn_", 0) == 0 && s.name != "btn_close") {
            EXPECT_FALSE(s.border.IsZero()) << s.name << " must stretch as a nine-slice";
        }
    }
    EXPECT_EQ(atlas.Layout().sheets.size(), 1u);
}

TEST(GameArtTest, VehicleAtlasStartsWithTheSharedBasics) {
    const AtlasBuilder atlas = BuildAtlas("BallImageGroup");
    std::set<std::string> names;
    for (const SpriteSource& s : atlas.Sprites())
        names.insert(s.name);
    EXPECT_TRUE(names.contains("white"));
    EXPECT_TRUE(names.contains("icon_coin"));
}

TEST(GameArtTest, NoSpriteIsCutOffAtItsEdge) {
    for (const AtlasDefinition& d : AllAtlases()) {
        AtlasBuilder atlas;
        d.addSprites(atlas);
        for (const SpriteSource& s : atlas.Sprites()) {
            if (s.name == "white") continue;  // a full-bleed tile by design
            Surface image = Render(s.draw, s.width, s.height);
            const bool tiles = s.name == "Wall" || s.name == "PressPiston";
            EXPECT_LE(EdgeAlpha(image.get(), tiles), 2) << d.name << "/" << s.name;
        }
    }
    for (const SingleImage& image : LoadingImages()) {
        if (image.name == "loading_bg") continue;  // the backdrop fills the screen
        Surface s = Render(image.draw, image.width, image.height);
        EXPECT_LE(EdgeAlpha(s.get()), 2) << image.name;
    }
}

TEST(GameArtTest, LoadingPicturesHaveTheScreensSizes) {
    std::set<std::string> names;
    for (const SingleImage& image : LoadingImages()) {
        names.insert(image.name);
        if (image.name == "loading_bg") {
            EXPECT_EQ(image.width, 1080);
            EXPECT_EQ(image.height, 1920);
        }
        if (image.name.rfind("loading_bar_", 0) == 0) {
            EXPECT_EQ(image.width, 800) << image.name;
            EXPECT_EQ(image.height, 70) << image.name;
        }
    }
    for (const char* name :
         {"loading_bg", "loading_logo", "loading_bar_back", "loading_bar_fill", "loading_glow"})
        EXPECT_TRUE(names.contains(name)) << name;
}

}  // namespace
}  // namespace artgen
