/*
 * Times scaling and transformed drawing on pictures computed in memory, so that neither files nor
 * codecs take part. Each benchmark builds its source, and its page if it draws, before the loop,
 * which leaves only the library's work inside it. The filter travels as an integer: the
 * registration passes it as an argument, and the benchmark casts it back from the state's range.
 * The huge rectangle is registered without one and draws with default options.
 */
#include "platform/graphics/raster/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <benchmark/benchmark.h>

namespace tessarine::raster {
namespace {

constexpr CSize kPhoto(4000, 3000);
constexpr CSize kThumbnail(800, 600);
constexpr CSize kPage(1600, 1200);
constexpr CSize kPicture(380, 270);
constexpr int kPicturesOnPage = 20;

/// A photo-like picture: smooth gradients with fine detail, opaque unless `masked`, when an oval
/// mask fades it out towards the corners.
PixelBuffer Photo(CSize size, bool masked = false) {
    // The buffer starts with undefined contents, so the loops must write each pixel.
    PixelBuffer photo = PixelBuffer::CreateUninitialized(size.cx, size.cy);
    const auto pixels = photo.MutablePixels();
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            // Detail runs from 0 to 31 and the gradients stay below 200, so the largest sum is 199
            // + 31 = 230 and fits a byte.
            const auto detail = static_cast<std::uint32_t>(x * 7 + y * 13) % 32;
            const double across = 2.0 * x / size.cx - 1;
            const double down = 2.0 * y / size.cy - 1;
            // The centre gives 1.5, clamped to 1; the middle of an edge gives 0.5; a corner gives
            // 1.5 - 2, clamped to 0.
            const double fade = std::clamp(1.5 - across * across - down * down, 0.0, 1.0);
            pixels[static_cast<std::size_t>(y) * size.cx + x] = {
                BYTE(x * 200 / size.cx + detail), BYTE(y * 200 / size.cy + detail),
                BYTE((x + y) * 100 / (size.cx + size.cy) + detail),
                masked ? BYTE(255 * fade) : BYTE{255}};
        }
    }
    return photo;
}

void ScalePhoto(benchmark::State& state) {
    const PixelBuffer photo = Photo(kPhoto);
    const auto filter = static_cast<Filter>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Scale(photo, kThumbnail, filter));
    }
}

void ScaleMaskedPhoto(benchmark::State& state) {
    const PixelBuffer photo = Photo(kPhoto, true);
    const auto filter = static_cast<Filter>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Scale(photo, kThumbnail, filter));
    }
}

void DrawTiltedPictures(benchmark::State& state) {
    const PixelBuffer picture = Photo(kPicture);
    PixelBuffer page = PixelBuffer::Create(kPage.cx, kPage.cy);
    DrawOptions options;
    options.filter = static_cast<Filter>(state.range(0));
    const Area whole{0, 0, double(kPicture.cx), double(kPicture.cy)};
    for (auto _ : state) {
        for (int i = 0; i < kPicturesOnPage; ++i) {
            // Angles stay within 15 degrees either way: -15 for picture 0, -8 for picture 1, -11
            // for picture 5.
            const double angle = (i * 7 % 31 - 15) * std::numbers::pi / 180;
            const double c = std::cos(angle);
            const double s = std::sin(angle);
            const double left = 50 + (i % 5) * 300;
            const double top = 40 + (i / 5) * 280;
            DrawImage(page, {page.Bounds(), {}}, picture, whole, {c, s, -s, c, left, top}, options);
        }
        benchmark::DoNotOptimize(page.Pixels().data());
    }
}

/// A picture blown up far beyond the page costs what the page shows of it.
void DrawHugeRectangle(benchmark::State& state) {
    const PixelBuffer picture = Photo(kPicture);
    PixelBuffer page = PixelBuffer::Create(kPage.cx, kPage.cy);
    const Area whole{0, 0, double(kPicture.cx), double(kPicture.cy)};
    // At this scale the 200 x 200 clip shows about a fifth of one source pixel each way, some 100
    // pixels in from the picture's edges.
    const Affine huge{1000, 10, -10, 1000, -1e5, -1e5};
    const Clip corner{{0, 0, 200, 200}, {}};
    for (auto _ : state) {
        DrawImage(page, corner, picture, whole, huge, {});
        benchmark::DoNotOptimize(page.Pixels().data());
    }
}

constexpr auto kBicubic = static_cast<std::int64_t>(Filter::Bicubic);
constexpr auto kBilinear = static_cast<std::int64_t>(Filter::Bilinear);

// The library uses the cores that the process may use: run under `taskset -c 0` for one core.
void Filters(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("filter")->Arg(kBicubic)->Arg(kBilinear);
    // Wall time counts here, because the CPU time measured by default is that of the main thread
    // alone and leaves out work done on others.
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(ScalePhoto)->Apply(Filters);
BENCHMARK(ScaleMaskedPhoto)->Apply(Filters);
BENCHMARK(DrawTiltedPictures)->Apply(Filters);
BENCHMARK(DrawHugeRectangle)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tessarine::raster
