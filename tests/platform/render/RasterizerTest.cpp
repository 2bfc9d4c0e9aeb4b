/*
 * Draws into small in-memory pixel buffers and checks them by counting pixels of one exact colour
 * and probing single positions. The drawing tests hand the raw pointer of a Canvas to a
 * Rasterizer, so the Canvas must outlive it and its vector must keep its size. Pixels read as
 * 0xAARRGGBB, and a quad is an origin with two edge vectors, so expected counts are plain
 * arithmetic.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "render/PixelImage.h"
#include "render/Rasterizer.h"

using namespace platform;

namespace {

// Starts opaque black. Rows are packed without padding, so the width also serves as the row stride
// given to the Rasterizer; at() checks no bounds.
struct Canvas {
    int w, h;
    std::vector<std::uint32_t> px;
    Canvas(int w_, int h_) : w(w_), h(h_), px(static_cast<std::size_t>(w_) * h_, 0xFF000000u) {}
    std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
    int Count(std::uint32_t v) const {
        int n = 0;
        for (auto p : px)
            n += p == v;
        return n;
    }
};

MipChain Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, a));
    // The surface is freed right after this, so the chain has to stand on its own texels from here
    // on.
    MipChain m = MipChain::FromSurface(s, false);
    SDL_FreeSurface(s);
    return m;
}

TEST(Rasterizer, UprightPictureCoversExactlyItsPixels) {
    Canvas c(20, 20);
    Rasterizer r(c.px.data(), c.w, c.w, c.h);
    MipChain red = Solid(4, 4, 255, 0, 0, 255);
    r.DrawImage(red, Rect(0, 0, 4, 4), ScreenQuad{{2, 3}, {5, 0}, {0, 6}}, Color::White());
    // Five columns, x 2 to 6, times six rows, y 3 to 8, make 30; x = 7 is the first column
    // outside.
    EXPECT_EQ(c.Count(0xFFFF0000u), 30);
    EXPECT_EQ(c.at(2, 3), 0xFFFF0000u);
    EXPECT_EQ(c.at(6, 8), 0xFFFF0000u);
    EXPECT_EQ(c.at(7, 8), 0xFF000000u);
}

TEST(Rasterizer, QuadsPartlyOffScreenAreClippedNotWrapped) {
    Canvas c(10, 10);
    Rasterizer r(c.px.data(), c.w, c.w, c.h);
    MipChain red = Solid(8, 8, 255, 0, 0, 255);
    r.DrawImage(red, Rect(0, 0, 8, 8), ScreenQuad{{-5, -5}, {10, 0}, {0, 10}}, Color::White());
    // The quad spans -5 to 4 on both axes, and 0 to 4 remain on screen: 5 * 5 = 25.
    EXPECT_EQ(c.Count(0xFFFF0000u), 25);
    // Turned and far larger than the screen: everything covered, nothing written outside.
    Canvas d(10, 10);
    Rasterizer r2(d.px.data(), d.w, d.w, d.h);
    // The corners (5,-40), (50,5), (5,50) and (-40,5) form a diamond around the whole canvas.
    r2.DrawImage(red, Rect(0, 0, 8, 8), ScreenQuad{{5, -40}, {45, 45}, {-45, 45}}, Color::White());
    EXPECT_EQ(d.Count(0xFFFF0000u), 100);
}

TEST(Rasterizer, TintAndAlphaBlendOverWhatIsThere) {
    Canvas c(4, 4);
    Rasterizer r(c.px.data(), c.w, c.w, c.h);
    MipChain white = Solid(2, 2, 255, 255, 255, 255);
    r.DrawImage(white, Rect(0, 0, 2, 2), ScreenQuad{{0, 0}, {4, 0}, {0, 4}}, Color(0, 1, 0, 0.5f));
    std::uint32_t p = c.at(1, 1);
    // Green at half alpha over black: 255 * 0.5 is about 128.
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 128, 2);
    EXPECT_EQ((p >> 16) & 0xFF, 0u);
    // Transparent pixels leave the destination alone.
    MipChain clear = Solid(2, 2, 255, 255, 255, 0);
    std::uint32_t before = c.at(2, 2);
    r.DrawImage(clear, Rect(0, 0, 2, 2), ScreenQuad{{0, 0}, {4, 0}, {0, 4}}, Color::White());
    EXPECT_EQ(c.at(2, 2), before);
}

TEST(Rasterizer, HalvedCopiesAverageTheirTexels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<std::uint8_t*>(s->pixels);
    for (int i = 0; i < 4; ++i) {  // black, white, white, black
        std::uint8_t v = (i == 1 || i == 2) ? 255 : 0;
        px[4 * i] = px[4 * i + 1] = px[4 * i + 2] = v;
        px[4 * i + 3] = 255;
    }
    MipChain m = MipChain::FromSurface(s, false);
    SDL_FreeSurface(s);
    ASSERT_EQ(m.levelCount(), 2);
    // (0 + 255 + 255 + 0) / 4 is 127.5, hence the tolerance of 1.
    EXPECT_NEAR(static_cast<int>(m.level(1).at(0, 0) & 0xFF), 128, 1);
}

TEST(Rasterizer, ClipRectangleBoundsDrawing) {
    Canvas c(10, 10);
    Rasterizer r(c.px.data(), c.w, c.w, c.h);
    r.SetClip(2, 2, 5, 4);
    r.Fill(ScreenQuad{{0, 0}, {10, 0}, {0, 10}}, Color(0, 0, 1, 1));
    // The clip's last two arguments are an exclusive right and bottom edge: (5 - 2) * (4 - 2) = 6.
    EXPECT_EQ(c.Count(0xFF0000FFu), 6);
}

}  // namespace

namespace {

TEST(Rasterizer, AHoleFillDarkensAllButTheRoundHole) {
    Canvas c(40, 40);
    for (auto& p : c.px)
        p = 0xFFFFFFFFu;
    Rasterizer r(c.px.data(), c.w, c.w, c.h);
    r.FillWithHole(ScreenQuad{{0, 0}, {40, 0}, {0, 40}}, Color(0, 0, 0, 0.5f), {20, 20}, 8);
    EXPECT_EQ(c.at(20, 20), 0xFFFFFFFFu);  // the centre is untouched
    EXPECT_EQ(c.at(22, 18), 0xFFFFFFFFu);
    for (std::uint32_t outside : {c.at(1, 1), c.at(38, 20)}) {  // half darkened
        EXPECT_NEAR(static_cast<int>(outside & 0xFF), 0x80, 1);
        EXPECT_EQ(outside >> 24, 0xFFu);
    }
    // The edge lies between the two, never lighter than what was there.
    std::uint32_t edge = c.at(28, 20);
    EXPECT_LE(edge & 0xFF, 0xFFu);
    EXPECT_GE(edge & 0xFF, 0x7Fu);
}

}  // namespace
