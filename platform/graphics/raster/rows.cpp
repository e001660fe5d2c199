#include "platform/graphics/raster/rows.h"

#include "platform/graphics/raster/premultiplied.h"

namespace tessarine::raster {

#define TESSARINE_WIDE_VARIANTS __attribute__((target_clones("avx2", "default")))

namespace {

constexpr int kChannels = 4;

}  // namespace

TESSARINE_WIDE_VARIANTS
void LoadRow(const RGBQUAD* pixels, int count, bool opaque, float* row) {
    if (opaque) {
        const auto* bytes = reinterpret_cast<const BYTE*>(pixels);
        for (int i = 0; i < count * kChannels; ++i) {
            row[i] = bytes[i];
        }
        return;
    }
    for (int x = 0; x < count; ++x) {
        const float alpha = pixels[x].rgbReserved;
        const float factor = alpha / kChannelMax;
        row[kChannels * x + 0] = pixels[x].rgbBlue * factor;
        row[kChannels * x + 1] = pixels[x].rgbGreen * factor;
        row[kChannels * x + 2] = pixels[x].rgbRed * factor;
        row[kChannels * x + 3] = alpha;
    }
}

TESSARINE_WIDE_VARIANTS
void StartSum(const float* row, float weight, int count, float* sum) {
    for (int i = 0; i < count; ++i) {
        sum[i] = weight * row[i];
    }
}

TESSARINE_WIDE_VARIANTS
void AddToSum(const float* row0, float weight0, const float* row1, float weight1, int count,
              float* sum) {
    for (int i = 0; i < count; ++i) {
        sum[i] += weight0 * row0[i] + weight1 * row1[i];
    }
}

TESSARINE_WIDE_VARIANTS
void AddToSum(const float* row, float weight, int count, float* sum) {
    for (int i = 0; i < count; ++i) {
        sum[i] += weight * row[i];
    }
}

TESSARINE_WIDE_VARIANTS
void ResampleRow(const float* row, const WeightTable& weights, RGBQUAD* out) {
    for (int x = 0; x < weights.Size(); ++x) {
        const float* weight = weights.Weights(x);
        const float* pixel = row + static_cast<std::ptrdiff_t>(weights.First(x)) * kChannels;
        float blue = 0;
        float green = 0;
        float red = 0;
        float alpha = 0;
        for (int k = 0; k < weights.Count(x); ++k, pixel += kChannels) {
            blue += weight[k] * pixel[0];
            green += weight[k] * pixel[1];
            red += weight[k] * pixel[2];
            alpha += weight[k] * pixel[3];
        }
        out[x] = ToStraight({blue, green, red, alpha});
    }
}

}  // namespace tessarine::raster
