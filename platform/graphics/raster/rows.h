#pragma once

#include <tessarine/platform/system/types.h>

#include "platform/graphics/raster/kernel.h"

namespace tessarine::raster {

// Row loops on the compiler's vectors, each built for wider instructions too and chosen when the
// library loads. A premultiplied row holds four floats a pixel: blue, green, red, alpha.

/// Premultiplies `count` straight pixels into `row`.
void LoadRow(const RGBQUAD* pixels, int count, float* row);

/// `sum` = the sum of `weights`[t] × `rows`[t] over `taps` rows, for `count` floats.
void SumRows(const float* const* rows, const float* weights, int taps, int count, float* sum);

/// Resamples a premultiplied row along `weights`, whose pixel indices count from the row's first
/// pixel, into straight pixels.
void ResampleRow(const float* row, const WeightTable& weights, RGBQUAD* out);

}  // namespace tessarine::raster
