// The rasterizer's filtered row loop on a turned sprite (a piece or a tooth on the line: about
// a third of its texels clear), eight pixels at a time (where the processor has it) against
// four at a time, in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "render/PixelSpans.h"
#include "render/PixelSpansWide.h"

namespace {

using platform::pixel::TexelWalk;

constexpr int kSide = 128;

std::vector<std::uint32_t> SpriteTexels() {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> byte(0, 255), kind(0, 2);
    std::vector<std::uint32_t> t(static_cast<std::size_t>(kSide) * kSide);
    for (auto& p : t) {
        if (kind(rng) == 0) continue;  // clear
        const auto a = static_cast<std::uint32_t>(kind(rng) == 1 ? 255 : byte(rng));
        const auto c = [&] { return static_cast<std::uint32_t>(byte(rng)) % (a + 1); };
        p = (a << 24) | (c() << 16) | (c() << 8) | c();
    }
    return t;
}

// Draws a band of the sprite turned by 30 degrees at its own size into a frame, blended.
void FilteredRowTurnedSprite(benchmark::State& state) {
    const bool wide = state.range(0) != 0;
    platform::pixel::AllowWideRows(wide);
    const std::vector<std::uint32_t> texels = SpriteTexels();
    constexpr int kRows = 40, kWidth = 120;  // every row inside the picture
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(kRows) * kWidth, 0xFF304050u);
    const double turn = 30 * 3.14159265358979 / 180;
    const auto fixed = [](double v) { return static_cast<long long>(v * 65536); };
    const platform::pixel::Tint tint;
    std::int64_t pixels = 0;
    for (auto _ : state) {
        for (int y = 0; y < kRows; ++y) {
            // Each row starts where the turned picture's row of the frame begins.
            const double cx = -kWidth / 2.0, cy = y - kRows / 2.0;
            TexelWalk walk{texels.data(),
                           kSide,
                           0,
                           kSide - 1,
                           0,
                           kSide - 1,
                           fixed(kSide / 2.0 + cx * std::cos(turn) - cy * std::sin(turn)),
                           fixed(kSide / 2.0 + cx * std::sin(turn) + cy * std::cos(turn)),
                           fixed(std::cos(turn)),
                           fixed(std::sin(turn))};
            platform::pixel::FilteredRow(frame.data() + static_cast<std::size_t>(y) * kWidth,
                                         kWidth, walk, tint, true);
        }
        pixels += kRows * kWidth;
        benchmark::DoNotOptimize(frame.data());
    }
    platform::pixel::AllowWideRows(true);
    state.counters["wide"] = wide && platform::pixel::WideRowsAvailable() ? 1 : 0;
    state.SetItemsProcessed(pixels);
}

BENCHMARK(FilteredRowTurnedSprite)->Arg(0)->Arg(1)->Repetitions(3);

}  // namespace
