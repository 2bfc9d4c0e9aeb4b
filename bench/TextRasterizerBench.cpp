// Costs of interface text: laying out and drawing a label, and taking it from the cache.
#include <benchmark/benchmark.h>

#include "ui/text/TextCache.h"
#include "ui/text/TextRasterizer.h"

namespace {

// Built on the first call and shared by the benchmarks that draw or measure, so constructing the
// library is not repeated for each of them.
platform::FontLibrary& Fonts() {
    static platform::FontLibrary fonts;
    return fonts;
}

// The text is twelve characters long, spaces included. The render, measure and cache benchmarks
// all use this one request, so their times can be compared directly.
const platform::TextRequest kLabel{.text = "Collect 1250", .pixelSize = 48, .bold = true};

void BM_RenderLatin12Chars48px(benchmark::State& state) {
    platform::TextRasterizer text(Fonts());
    for (auto _ : state)
        benchmark::DoNotOptimize(text.Render(kLabel));
}
BENCHMARK(BM_RenderLatin12Chars48px);

void BM_MeasureLatin12Chars48px(benchmark::State& state) {
    platform::TextRasterizer text(Fonts());
    for (auto _ : state)
        benchmark::DoNotOptimize(text.Measure(kLabel));
}
BENCHMARK(BM_MeasureLatin12Chars48px);

// The Get before the loop takes the miss, so the timed calls repeat a request the cache has
// already been given. The hit rate is read after the loop, once the lookups are done.
void BM_CacheHit(benchmark::State& state) {
    platform::TextRasterizer text(Fonts());
    platform::TextCache cache(text);
    cache.Get(kLabel);
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.Get(kLabel));
    state.counters["hit_rate"] = cache.HitRate();
}
BENCHMARK(BM_CacheHit);

// Right-to-left words around a number that reads left to right, so one line mixes both directions.
void BM_RenderArabicWithNumber32px(benchmark::State& state) {
    platform::TextRasterizer text(Fonts());
    const platform::TextRequest request{.text = "لديك 1,250 نقطة", .pixelSize = 32, .bold = true};
    for (auto _ : state)
        benchmark::DoNotOptimize(text.Render(request));
}
BENCHMARK(BM_RenderArabicWithNumber32px);

void BM_RenderWrappedParagraph24px(benchmark::State& state) {
    platform::TextRasterizer text(Fonts());
    const platform::TextRequest request{
        .text =
            "Upgrade the press to split every vehicle faster and earn more cash from each "
            "piece that falls out of the crusher.",
        .pixelSize = 24,
        .maxWidth = 300};
    for (auto _ : state)
        benchmark::DoNotOptimize(text.Render(request));
}
BENCHMARK(BM_RenderWrappedParagraph24px);

// Chinese has no spaces between words, so line breaks must be found between characters, unlike in
// the English paragraph above.
void BM_RenderWrappedChinese24px(benchmark::State& state) {
    platform::TextRasterizer text(Fonts());
    const platform::TextRequest request{
        .text = "升级压机，让每辆车更快被压碎，从粉碎机掉出的每一块碎片都能赚取更多现金。",
        .pixelSize = 24,
        .maxWidth = 300};
    for (auto _ : state)
        benchmark::DoNotOptimize(text.Render(request));
}
BENCHMARK(BM_RenderWrappedChinese24px);

void BM_MeasureWrappedChinese24px(benchmark::State& state) {
    platform::TextRasterizer text(Fonts());
    const platform::TextRequest request{
        .text = "升级压机，让每辆车更快被压碎，从粉碎机掉出的每一块碎片都能赚取更多现金。",
        .pixelSize = 24,
        .maxWidth = 300};
    for (auto _ : state)
        benchmark::DoNotOptimize(text.Measure(request));
}
BENCHMARK(BM_MeasureWrappedChinese24px);

// Constructs a library of its own in each iteration instead of calling Fonts(), which would pay
// the cost only once. Destroying it is timed too.
void BM_DiscoverFonts(benchmark::State& state) {
    for (auto _ : state) {
        platform::FontLibrary fonts;
        benchmark::DoNotOptimize(fonts.FaceCount());
    }
}
// The fixed count of five replaces the benchmark library's own choice of how many iterations to
// run.
BENCHMARK(BM_DiscoverFonts)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
