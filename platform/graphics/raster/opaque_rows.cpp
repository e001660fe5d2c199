/*
 * Blends rows of bytes with fixed-point weights into one row of floats, picking the AVX2 or the
 * plain loop at run time.
 */
#include "platform/graphics/raster/opaque_rows.h"

#include "platform/graphics/raster/kernel.h"

namespace tessarine::raster {

namespace {

// A power of two, so scaling by it adds no rounding of its own.
constexpr float kFixedScale = 1.0f / kFixedOne;

bool HasWideInstructions() {
    // Initialised here too, in case a static constructor scales before the runtime's has run.
    static const bool wide = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return wide;
}

}  // namespace

void SumOpaqueRows(const BYTE* const* rows, const std::int16_t* weights, int taps, int count,
                   float* sum) {
    if (HasWideInstructions()) {
        SumOpaqueRowsWide(rows, weights, taps, count, sum);
    } else {
        SumOpaqueRowsPlain(rows, weights, taps, 0, count, sum);
    }
}

void SumOpaqueRowsPlain(const BYTE* const* rows, const std::int16_t* weights, int taps, int begin,
                        int count, float* sum) {
    for (int x = begin; x < count; ++x) {
        // Weights of 8192 on bytes 100 and 200 total 2457600, which scales to 150.
        std::int32_t total = 0;
        for (int t = 0; t < taps; ++t) {
            total += rows[t][x] * weights[t];
        }
        sum[x] = static_cast<float>(total) * kFixedScale;
    }
}

}  // namespace tessarine::raster
