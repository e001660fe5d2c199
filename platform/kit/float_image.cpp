/*
 * Converts image rows to floats for filtering and back to bytes. Loading multiplies the colours of
 * 32-bit pixels by their alpha and storing divides it out again, so a filter between the two must
 * treat the four channels alike for the colours to come back right. Grey and 24-bit rows are
 * copied as they are.
 */
#include "platform/kit/float_image.h"

#include "platform/system/parallel.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace tessarine::kit {

namespace {

constexpr float kFullAlpha = 255.0F;
constexpr int kCostPerSample = 2;

BYTE RoundToByte(float value) {
    // The cast cuts off the fraction, so adding a half first rounds to nearest: 127.4 gives 127
    // and 127.5 gives 128. The clamp keeps 255 from reaching 255.5 and brings values outside the
    // byte range back to its ends.
    return static_cast<BYTE>(std::clamp(value + 0.5F, 0.0F, 255.0F));
}

void LoadRow(const BYTE* in, std::size_t length, int channels, float* out) {
    if (channels != 4) {
        std::copy(in, in + length, out);
        return;
    }
    // A colour of 200 at alpha 128 is held as 200 * 128 / 255, about 100.4.
    for (std::size_t i = 0; i < length; i += 4) {
        const float alpha = in[i + 3];
        const float scale = alpha / kFullAlpha;
        for (std::size_t c = 0; c < 3; ++c) {
            out[i + c] = static_cast<float>(in[i + c]) * scale;
        }
        out[i + 3] = alpha;
    }
}

}  // namespace

FloatImage FloatImage::From(const FCObjImage& image) {
    FloatImage result;
    if (!image.IsValidImage()) {
        return result;
    }
    const int channels = image.BytesPerPixel();
    try {
        result.m_values.resize(static_cast<std::size_t>(image.Width()) * image.Height() * channels);
    } catch (const std::bad_alloc&) {
        return {};
    }
    // The size is set after the allocation has succeeded; rows below are located through it, so it
    // must be in place before the tasks start.
    result.m_width = image.Width();
    result.m_height = image.Height();
    result.m_channels = channels;
    const std::int64_t costPerRow = std::int64_t{kCostPerSample} * result.RowLength();
    tessarine::ParallelRows(image.Height(), costPerRow, [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            LoadRow(image.GetBits(0, y), result.RowLength(), channels, result.Row(y));
        }
    });
    return result;
}

void FloatImage::StoreInto(FCObjImage& image) const {
    const std::int64_t costPerRow = std::int64_t{kCostPerSample} * RowLength();
    tessarine::ParallelRows(m_height, costPerRow, [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            StoreRow(Row(y), m_width, image.ColorBits(), image.GetBits(0, y));
        }
    });
}

void StoreRow(const float* values, int width, int colorBits, BYTE* row) {
    const std::size_t length = static_cast<std::size_t>(width) * (colorBits / 8);
    if (colorBits != 32) {
        std::transform(values, values + length, row, RoundToByte);
        return;
    }
    for (std::size_t i = 0; i < length; i += 4) {
        const BYTE alpha = RoundToByte(values[i + 3]);
        row[i + 3] = alpha;
        // Divides by the unrounded alpha that the colours were weighted with: 100.4 at alpha 128
        // returns to 200. An alpha that rounds to 0 makes the pixel black, which also avoids
        // dividing by zero.
        const float unscale = alpha == 0 ? 0.0F : kFullAlpha / values[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            row[i + c] = RoundToByte(values[i + c] * unscale);
        }
    }
}

}  // namespace tessarine::kit
