/*
 * Applies a 5 by 5 colour matrix to straight-alpha pixels. OpacityOf recognises the simple case in
 * which a matrix only scales alpha; Adjusted does the full work pixel by pixel into a new buffer
 * and leaves its input unchanged.
 */
#include "platform/graphics/color_adjust.h"

#include <algorithm>
#include <cmath>

namespace tessarine::color_adjust {

namespace {

constexpr int kSize = 5;
constexpr int kAlpha = 3;

BYTE ToByte(float value) {
    // Adding 0.5 before the cut rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. The clamp keeps
    // the cast within a byte.
    const float scaled = std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f;
    return static_cast<BYTE>(scaled);
}

}  // namespace

std::optional<float> OpacityOf(const Gdiplus::ColorMatrix& matrix) {
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            const float expected = row == column ? 1.0f : 0.0f;
            // The comparison is exact, so the slightest other deviation from the identity gives
            // nullopt.
            if ((row != kAlpha || column != kAlpha) && matrix.m[row][column] != expected) {
                return std::nullopt;
            }
        }
    }
    return std::clamp(matrix.m[kAlpha][kAlpha], 0.0f, 1.0f);
}

PixelBuffer Adjusted(const PixelBuffer& pixels, const Gdiplus::ImageAttributes& attributes) {
    const std::optional<Gdiplus::ColorMatrix>& matrix = attributes.GetColorMatrix();
    if (!matrix || pixels.IsEmpty()) {
        return pixels;
    }
    const bool skipGrays = attributes.GetColorMatrixFlags() == Gdiplus::ColorMatrixFlagsSkipGrays;
    PixelBuffer out = PixelBuffer::CreateUninitialized(pixels.Width(), pixels.Height());
    const std::span<RGBQUAD> target = out.MutablePixels();
    if (target.empty()) {
        return out;
    }
    const auto& m = matrix->m;
    const std::span<const RGBQUAD> source = pixels.Pixels();
    for (std::size_t i = 0; i < source.size(); ++i) {
        const RGBQUAD pixel = source[i];
        // Equal red, green and blue make a gray, which is copied untouched, alpha included.
        if (skipGrays && pixel.rgbRed == pixel.rgbGreen && pixel.rgbGreen == pixel.rgbBlue) {
            target[i] = pixel;
            continue;
        }
        // The fifth input is a constant 1, which makes the matrix's last row an offset: 0.2 there
        // adds 0.2 to a channel.
        const float in[kSize] = {pixel.rgbRed / 255.0f, pixel.rgbGreen / 255.0f,
                                 pixel.rgbBlue / 255.0f, pixel.rgbReserved / 255.0f, 1.0f};
        float result[4];
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int row = 0; row < kSize; ++row) {
                sum += in[row] * m[row][column];
            }
            result[column] = sum;
        }
        // Sums run in red, green, blue, alpha order, while RGBQUAD starts with blue.
        target[i] = {ToByte(result[2]), ToByte(result[1]), ToByte(result[0]), ToByte(result[3])};
    }
    return out;
}

}  // namespace tessarine::color_adjust
