#include "platform/graphics/raster/rows.h"

#include "platform/graphics/raster/channels.h"
#include "platform/graphics/raster/premultiplied.h"

#include <cstring>

namespace tessarine::raster {

namespace {

using Lanes = float __attribute__((vector_size(2 * sizeof(Channels))));
constexpr int kLaneCount = sizeof(Lanes) / sizeof(float);

// Rows are aligned to a float only: vectors go through memcpy, which compiles to unaligned loads
// and stores, where a cast to a vector pointer would promise the vector's own alignment. A macro,
// since a function of these vectors would change with each variant's instruction set.
#define TESSARINE_LOAD_LANES(lanes, floats) \
    Lanes lanes;                            \
    std::memcpy(&(lanes), (floats), sizeof(lanes))

}  // namespace

// A block of four vectors of sums stays in registers while every row adds to it.
TESSARINE_WIDE_VARIANTS
void SumRows(const float* const* rows, const float* weights, int taps, int count, float* sum) {
    constexpr int kVectors = 4;
    constexpr int kBlock = kVectors * kLaneCount;
    int x = 0;
    for (; x + kBlock <= count; x += kBlock) {
        Lanes block[kVectors] = {};
        for (int t = 0; t < taps; ++t) {
            for (int v = 0; v < kVectors; ++v) {
                TESSARINE_LOAD_LANES(row, rows[t] + x + v * kLaneCount);
                block[v] += row * weights[t];
            }
        }
        std::memcpy(sum + x, block, sizeof block);
    }
    for (; x < count; ++x) {
        float total = 0;
        for (int t = 0; t < taps; ++t) {
            total += rows[t][x] * weights[t];
        }
        sum[x] = total;
    }
}

TESSARINE_WIDE_VARIANTS
void LoadRow(const RGBQUAD* pixels, int count, float* row) {
    for (int x = 0; x < count; ++x) {
        const Channels premultiplied = ToPremultiplied(pixels[x]);
        std::memcpy(row + static_cast<std::ptrdiff_t>(x) * kChannelCount, &premultiplied,
                    sizeof premultiplied);
    }
}

// Two pixels at a time, in two sums in turn so that each addition need not wait for the one
// before.
TESSARINE_WIDE_VARIANTS
void ResampleRow(const float* row, const WeightTable& weights, RGBQUAD* out) {
    constexpr int kPixelsPerStep = 4;
    for (int x = 0; x < weights.Size(); ++x) {
        const float* weight = weights.SpreadWeights(x);
        const float* pixel = row + static_cast<std::ptrdiff_t>(weights.First(x)) * kChannelCount;
        const int count = weights.Count(x) * kChannelCount;
        Lanes first{};
        Lanes second{};
        int k = 0;
        for (; k + kPixelsPerStep * kChannelCount <= count; k += kPixelsPerStep * kChannelCount) {
            TESSARINE_LOAD_LANES(firstValues, pixel + k);
            TESSARINE_LOAD_LANES(firstFactors, weight + k);
            TESSARINE_LOAD_LANES(secondValues, pixel + k + kLaneCount);
            TESSARINE_LOAD_LANES(secondFactors, weight + k + kLaneCount);
            first += firstValues * firstFactors;
            second += secondValues * secondFactors;
        }
        const Lanes both = first + second;
        Channels total = __builtin_shufflevector(both, both, 0, 1, 2, 3) +
                         __builtin_shufflevector(both, both, 4, 5, 6, 7);
        for (; k < count; k += kChannelCount) {
            total += LoadChannels(pixel + k) * LoadChannels(weight + k);
        }
        out[x] = ToStraight(total);
    }
}

}  // namespace tessarine::raster
