// What the limits on outside input cost: a host message parsed within the limits against a
// plain parse, a log line made safe against a plain copy, and how soon a text nested far too
// deep is refused.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

#include "core/LogText.h"
#include "core/OutsideJson.h"

namespace {

const std::string kMessage = R"({"function":"receivedAdMsg","msgType":0,"adType":2,"hasAd":1})";
const std::string kLine = "接收的信息 ----- " + kMessage;

void BM_HostMessagePlainParse(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(kMessage));
}
BENCHMARK(BM_HostMessagePlainParse);

void BM_HostMessageParseWithinLimits(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::ParseOutsideJson(kMessage));
}
BENCHMARK(BM_HostMessageParseWithinLimits);

void BM_LogLinePlainCopy(benchmark::State& state) {
    for (auto _ : state) {
        std::string out(kLine);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_LogLinePlainCopy);

void BM_LogLineMadeSafe(benchmark::State& state) {
    for (auto _ : state) {
        std::string out;
        platform::AppendLogLine(kLine, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_LogLineMadeSafe);

// 64 KiB of opening brackets, the most the size limit lets through.
void BM_DeepNestingRefused(benchmark::State& state) {
    const std::string text(64 * 1024, '[');
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::ParseOutsideJson(text));
}
BENCHMARK(BM_DeepNestingRefused);

}  // namespace
