#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <thread>
#include <vector>

#include "render/PartMemo.h"
#include "render/PixelImage.h"
#include "render/Rasterizer.h"

using namespace platform;

namespace {

PartMemo::Key Resampled(std::uint64_t picture, int outW, int outH) {
    return {picture, PartMemo::Kind::Resampled, 0, 0, 0, 8, 8, outW, outH};
}

// A picture whose left half is one colour and right half another, so that resampling it
// gives pixels that depend on the size it is drawn at.
MipChain TwoColours(std::uint32_t left, std::uint32_t right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect l{0, 0, 8, 8}, r{8, 0, 8, 8};
    auto map = [&](std::uint32_t c) {
        return SDL_MapRGBA(s->format, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 255);
    };
    SDL_FillRect(s, &l, map(left));
    SDL_FillRect(s, &r, map(right));
    MipChain m = MipChain::FromSurface(s, false);
    SDL_FreeSurface(s);
    return m;
}

// The picture drawn upright and scaled to w x h on a small frame.
std::vector<std::uint32_t> Drawn(const MipChain& m, float w, float h) {
    std::vector<std::uint32_t> px(32 * 16, 0xFF000000u);
    Rasterizer r(px.data(), 32, 32, 16);
    r.DrawImage(m, Rect(0, 0, 16, 8), ScreenQuad{{1, 1}, {w, 0}, {0, h}}, Color::White());
    return px;
}

}  // namespace

TEST(PartMemo, EntriesAreKeptPerPictureAndKind) {
    PartMemo memo(64, 16);
    const PartMemo::Key a{1, PartMemo::Kind::Uniform, 0, 2, 2, 4, 4, 0, 0};
    PartMemo::Key otherPicture = a, otherKind = a;
    otherPicture.picture = 2;
    otherKind.kind = PartMemo::Kind::Opaque;
    memo.Add(a, {7, 0, 0, 0});
    memo.Add(otherKind, {1, 2, 3, 4});
    ASSERT_NE(memo.Find(a), nullptr);
    EXPECT_EQ((*memo.Find(a))[0], 7);
    EXPECT_EQ(memo.Find(otherPicture), nullptr);
    ASSERT_NE(memo.Find(otherKind), nullptr);
    EXPECT_EQ((*memo.Find(otherKind))[3], 4);
}

TEST(PartMemo, StartsAgainWhenFullAndKeepsWhatItTakesAfter) {
    // Room for 64 pixels: two copies of 5 x 5, not three.
    PartMemo memo(64, 16);
    auto fill = [&](const PartMemo::Key& k, std::uint32_t v) {
        std::uint32_t* out = memo.AddResampled(k);
        ASSERT_NE(out, nullptr);
        std::fill(out, out + k.outW * k.outH, v);
    };
    fill(Resampled(1, 5, 5), 1);
    fill(Resampled(2, 5, 5), 2);
    EXPECT_EQ(memo.restarts(), 0);
    fill(Resampled(3, 5, 5), 3);
    EXPECT_EQ(memo.restarts(), 1);
    EXPECT_EQ(memo.FindResampled(Resampled(1, 5, 5)).pixels, nullptr);
    const PixelView kept = memo.FindResampled(Resampled(3, 5, 5));
    ASSERT_NE(kept.pixels, nullptr);
    EXPECT_EQ(kept.width, 5);
    EXPECT_TRUE(std::all_of(kept.pixels, kept.pixels + 25, [](std::uint32_t p) { return p == 3; }));
    // Larger than the whole block: not kept at all, and nothing else is dropped for it.
    EXPECT_EQ(memo.AddResampled(Resampled(4, 9, 9)), nullptr);
    EXPECT_NE(memo.FindResampled(Resampled(3, 5, 5)).pixels, nullptr);

    // The table starts again at half full (8 of 16 slots) and finds everything after.
    for (std::uint64_t p = 10; p < 30; ++p)
        memo.Add({p, PartMemo::Kind::Uniform}, {static_cast<std::int32_t>(p), 0, 0, 0});
    EXPECT_LE(memo.size(), 8u);
    ASSERT_NE(memo.Find({29, PartMemo::Kind::Uniform}), nullptr);
    EXPECT_EQ((*memo.Find({29, PartMemo::Kind::Uniform}))[0], 29);
}

// A picture drawn at sizes that move and come back, beside another of the same size: each
// drawing is what a fresh memo gives for that picture at that size.
TEST(PartMemo, ScaledDrawingsDoNotMixUpPicturesOrSizes) {
    const MipChain redGreen = TwoColours(0xFF0000, 0x00FF00);
    const MipChain blueWhite = TwoColours(0x0000FF, 0xFFFFFF);
    const std::vector<std::uint32_t> first = Drawn(redGreen, 13, 6);
    for (float w : {14.0f, 12.0f, 11.0f})
        Drawn(redGreen, w, 6);
    EXPECT_EQ(Drawn(redGreen, 13, 6), first);
    const std::vector<std::uint32_t> other = Drawn(blueWhite, 13, 6);
    EXPECT_NE(other, first);
    // A thread has its own memo, empty: it draws the same pixels from scratch.
    std::vector<std::uint32_t> fresh, freshOther;
    std::thread([&] {
        fresh = Drawn(redGreen, 13, 6);
        freshOther = Drawn(blueWhite, 13, 6);
    }).join();
    EXPECT_EQ(fresh, first);
    EXPECT_EQ(freshOther, other);
}

// Pictures are decoded on several threads at once; the memo tells them apart by their ids.
TEST(PartMemo, PicturesMadeOnManyThreadsTakeDistinctIds) {
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::vector<std::uint64_t>> ids(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&ids, t] {
            for (int i = 0; i < kEach; ++i)
                ids[static_cast<std::size_t>(t)].push_back(MipChain().id());
        });
    for (std::thread& t : threads)
        t.join();
    std::set<std::uint64_t> all;
    for (const auto& v : ids)
        all.insert(v.begin(), v.end());
    EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kEach));
}
