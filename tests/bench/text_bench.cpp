// What laying out and drawing ordinary Latin text costs, which every screen does: the typeface's fallbacks must not
// weigh on it.
#include <benchmark/benchmark.h>

#include "platform/graphics/font.h"
#include "platform/graphics/text_layout.h"

namespace torvane {
namespace {

constexpr const char* kSentence = "Buy second-hand cars at the market, repaint them and sell them on: $12,500 profit!";

void LayOutLatinText(benchmark::State& state) {
    const TextStyle style{.size = 40, .wrap = true};
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(TextLayout(kSentence, style, {600, 400}).Size());
    }
}

// A name in Hebrew and one in Arabic with digits, as the signs show them: ordered, mirrored and joined.
void LayOutRightToLeftNames(benchmark::State& state) {
    const TextStyle style{.size = 40, .rich = false};
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(TextLayout("\u05D0\u05D1\u05D9 (12) \u05D2", style).Size());
        benchmark::DoNotOptimize(TextLayout("\u0633\u064A\u0627\u0631\u0627\u062A \u0661\u0662", style).Size());
    }
}

void RasterizeLatinGlyphs(benchmark::State& state) {
    Font& font = Font::Of(FontWeight::Semibold);
    for ([[maybe_unused]] auto iteration : state) {
        for (char32_t code = 'a'; code <= 'z'; ++code) benchmark::DoNotOptimize(font.Rasterize(code, 30, 1));
    }
}

BENCHMARK(LayOutLatinText)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(LayOutRightToLeftNames)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(RasterizeLatinGlyphs)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace
}  // namespace torvane
