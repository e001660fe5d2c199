#pragma once

#include <tessarine/platform/system/types.h>

#include <cstdint>

namespace tessarine::raster {

/// `sum` = the sum of `weights`[t] / `kFixedOne` × `rows`[t] over `taps` rows of opaque pixels,
/// for `count` bytes. The sums are exact integers before the one division, so every variant
/// gives the same floats.
void SumOpaqueRows(const BYTE* const* rows, const std::int16_t* weights, int taps, int count,
                   float* sum);

/// The variant for processors with AVX2.
void SumOpaqueRowsWide(const BYTE* const* rows, const std::int16_t* weights, int taps, int count,
                       float* sum);

/// The plain variant, from byte `begin` on.
void SumOpaqueRowsPlain(const BYTE* const* rows, const std::int16_t* weights, int taps, int begin,
                        int count, float* sum);

}  // namespace tessarine::raster
