#pragma once

#include <tessarine/platform/system/types.h>

#include "platform/graphics/raster/kernel.h"

namespace tessarine::raster {

// Row loops that the compiler vectorises, each built for wider instructions too and chosen when
// the library loads. A premultiplied row holds four floats a pixel: blue, green, red, alpha.

/// Premultiplies `count` straight pixels into `row`. Opaque pixels need no multiplying.
void LoadRow(const RGBQUAD* pixels, int count, bool opaque, float* row);

/// `sum` = `weight` × `row`, over `count` floats.
void StartSum(const float* row, float weight, int count, float* sum);

/// `sum` += `weight0` × `row0` + `weight1` × `row1`, over `count` floats.
void AddToSum(const float* row0, float weight0, const float* row1, float weight1, int count,
              float* sum);

/// `sum` += `weight` × `row`, over `count` floats.
void AddToSum(const float* row, float weight, int count, float* sum);

/// Resamples a premultiplied row along `weights`, whose pixel indices count from the row's first
/// pixel, into straight pixels.
void ResampleRow(const float* row, const WeightTable& weights, RGBQUAD* out);

}  // namespace tessarine::raster
