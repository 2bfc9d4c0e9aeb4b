// The row loops that work several pixels at a time give exactly what the one-pixel arithmetic
// gives, on random pictures, tints and positions, including rows that run off a picture's edge.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "render/PixelMath.h"
#include "render/PixelSpans.h"
#include "render/PixelSpansWide.h"

using namespace platform;
using namespace platform::pixel;

namespace {

// A premultiplied pixel: no channel above the alpha; a good share fully clear or opaque, as
// in sprites.
std::uint32_t RandomPixel(std::mt19937& rng) {
    std::uniform_int_distribution<int> kind(0, 3), byte(0, 255);
    int a = kind(rng) == 0 ? 0 : (kind(rng) == 1 ? 255 : byte(rng));
    auto c = [&] { return a ? byte(rng) % (a + 1) : 0; };
    return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(c()) << 16) |
           (static_cast<std::uint32_t>(c()) << 8) | static_cast<std::uint32_t>(c());
}

std::vector<Tint> Tints() {
    return {Tint(Color::White()), Tint(Color(1, 1, 1, 0.5f)), Tint(Color(0.2f, 0.7f, 1, 1)),
            Tint(Color(1, 0.1f, 0.3f, 0.8f))};
}

TEST(PixelSpans, TintedCopiesBlendsAndFillsMatchOnePixelAtATime) {
    std::mt19937 rng(7);
    for (int n : {0, 1, 3, 4, 5, 17, 64}) {
        std::vector<std::uint32_t> src(static_cast<std::size_t>(n)), dst(src.size());
        for (auto& p : src)
            p = RandomPixel(rng);
        for (auto& p : dst)
            p = RandomPixel(rng) | 0xFF000000u;
        for (const Tint& t : Tints()) {
            auto over = dst, copy = dst, fill = dst;
            TintOver(over.data(), src.data(), n, t);
            TintCopy(copy.data(), src.data(), n, t);
            const std::uint32_t colour = n ? t.Apply(src[0]) : 0;
            FillOver(fill.data(), colour, n);
            for (int i = 0; i < n; ++i) {
                const auto k = static_cast<std::size_t>(i);
                ASSERT_EQ(over[k], Over(t.Apply(src[k]), dst[k])) << "n " << n << " at " << i;
                ASSERT_EQ(copy[k], t.Apply(src[k])) << "n " << n << " at " << i;
                ASSERT_EQ(fill[k], Over(colour, dst[k])) << "n " << n << " at " << i;
            }
        }
    }
}

TEST(PixelSpans, AlwaysBlendingGivesWhatBlendingGives) {
    std::mt19937 rng(11);
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t s = RandomPixel(rng), d = RandomPixel(rng);
        ASSERT_EQ(OverAlways(s, d), Over(s, d)) << std::hex << s << " over " << d;
    }
}

// The one-pixel way of a filtered row: the texels clamped to the box, mixed, tinted, blended.
std::uint32_t FilteredPixel(const TexelWalk& w, long long ux, long long uy, std::uint32_t under,
                            const Tint& t, bool blend) {
    auto clampTo = [](long long v, int lo, int hi) {
        return static_cast<int>(v < lo ? lo : (v > hi ? hi : v));
    };
    const int x0 = clampTo(ux >> 16, w.minX, w.maxX), x1 = clampTo((ux >> 16) + 1, w.minX, w.maxX);
    const int y0 = clampTo(uy >> 16, w.minY, w.maxY), y1 = clampTo((uy >> 16) + 1, w.minY, w.maxY);
    auto at = [&](int x, int y) { return w.texels[static_cast<std::size_t>(y) * w.stride + x]; };
    const std::uint32_t p00 = at(x0, y0), p10 = at(x1, y0), p01 = at(x0, y1), p11 = at(x1, y1);
    if ((p00 | p10 | p01 | p11) == 0) return under;
    std::uint32_t p =
        t.Apply(Bilinear(p00, p10, p01, p11, static_cast<std::uint32_t>((ux >> 8) & 0xFF),
                         static_cast<std::uint32_t>((uy >> 8) & 0xFF)));
    return blend ? Over(p, under) : p;
}

// Eight pixels at a time where the processor can, four at a time otherwise: both are checked.
class FilteredRows : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override { AllowWideRows(GetParam()); }
    void TearDown() override { AllowWideRows(true); }
};

INSTANTIATE_TEST_SUITE_P(PixelSpans, FilteredRows, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "EightWide" : "FourWide"; });

TEST_P(FilteredRows, MatchOnePixelAtATimeAcrossAndOffThePicture) {
    std::mt19937 rng(3);
    const int w = 37, h = 29;
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(w) * h);
    for (auto& p : texels)
        p = RandomPixel(rng);
    std::uniform_real_distribution<float> start(-8, 45), step(-2.5f, 2.5f);
    for (int round = 0; round < 400; ++round) {
        // A part of the picture, as a sprite of a sheet is.
        TexelWalk walk{texels.data(),
                       w,
                       3,
                       30,
                       2,
                       25,
                       static_cast<long long>(start(rng) * 65536),
                       static_cast<long long>(start(rng) * 65536),
                       static_cast<long long>(step(rng) * 65536),
                       static_cast<long long>(step(rng) * 65536)};
        if (round % 4 == 0) walk.duy = 0;  // an upright row
        if (round % 3 == 1) {
            // A picture drawn near its own size: long rows inside it.
            walk.dux /= 5;
            walk.duy /= 5;
        }
        const int n = 1 + round % 40 + (round % 7 == 0 ? 60 : 0);
        std::vector<std::uint32_t> under(static_cast<std::size_t>(n));
        for (auto& p : under)
            p = RandomPixel(rng) | 0xFF000000u;
        for (const Tint& t : Tints())
            for (bool blend : {true, false}) {
                auto row = under;
                FilteredRow(row.data(), n, walk, t, blend);
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ(row[static_cast<std::size_t>(i)],
                              FilteredPixel(walk, walk.ux + walk.dux * i, walk.uy + walk.duy * i,
                                            under[static_cast<std::size_t>(i)], t, blend))
                        << "round " << round << " pixel " << i << " of " << n;
            }
    }
}

}  // namespace
