/*
 * Turns a point in source pixels into a premultiplied colour by nearest, bilinear or bicubic
 * filtering. At picks the filter; the two smoothing ones split each coordinate into a pixel index
 * and a fraction, turn the fractions into weights and let Filtered sum a square of pixels. Indices
 * are clamped into the sampled rectangle just before a read, so that rectangle must hold at least
 * one pixel.
 */
#include "platform/graphics/raster/sampler.h"

#include <algorithm>
#include <cmath>

namespace tessarine::raster {

namespace {

constexpr double kPixelCentre = 0.5;

// Far enough outside any bitmap to clamp to its edge, near enough to stay an `int`.
constexpr double kFarOutside = 1 << 30;

// Catmull-Rom weights of the four samples around a point `t` (0 to 1) past the second.
void CubicWeights(float t, float (&weights)[4]) {
    // The weights sum to one, and the outer two are negative between samples: t = 0.5 gives
    // -0.0625, 0.5625, 0.5625, -0.0625. A sum can therefore overshoot the range of its pixels.
    weights[0] = ((-0.5f * t + 1) * t - 0.5f) * t;
    weights[1] = (1.5f * t - 2.5f) * t * t + 1;
    weights[2] = ((-1.5f * t + 2) * t + 0.5f) * t;
    weights[3] = (0.5f * t - 0.5f) * t * t;
}

void LinearWeights(float t, float (&weights)[2]) {
    weights[0] = 1 - t;
    weights[1] = t;
}

/// The pixel whose centre is at or before `position`, and how far past that centre it lies.
int PixelBefore(double position, float& fraction) {
    // Centres lie at half positions: 2.25 gives pixel 1 and fraction 0.75, and 3.5 gives pixel 3
    // and fraction 0.
    const double before = std::floor(position - kPixelCentre);
    fraction = static_cast<float>(position - kPixelCentre - before);
    // Clamped before the cast, since converting a double that does not fit an int is undefined.
    return static_cast<int>(std::clamp(before, -kFarOutside, kFarOutside));
}

}  // namespace

Sampler::Sampler(const PixelBuffer& source, const CRect& pixels, Filter filter)
    : m_source(source), m_pixels(pixels), m_filter(filter), m_opaque(source.IsOpaque()) {}

Premultiplied Sampler::At(double u, double v) const {
    switch (m_filter) {
        case Filter::Bicubic:
            return Bicubic(u, v);
        case Filter::Bilinear:
            return Bilinear(u, v);
        case Filter::Nearest:
            break;
    }
    return Nearest(u, v);
}

Premultiplied Sampler::Pixel(const RGBQUAD& pixel) const {
    return m_opaque ? ChannelsOf(pixel) : ToPremultiplied(pixel);
}

// The right edge is exclusive, hence the - 1; an empty rectangle would give std::clamp crossed
// bounds.
int Sampler::Column(int x) const {
    return std::clamp(x, int(m_pixels.left), int(m_pixels.right) - 1);
}

int Sampler::Line(int y) const {
    return std::clamp(y, int(m_pixels.top), int(m_pixels.bottom) - 1);
}

// Pixel n covers n up to n + 1, so a plain floor finds it, without the half-pixel shift.
Premultiplied Sampler::Nearest(double u, double v) const {
    const double x = std::clamp(std::floor(u), -kFarOutside, kFarOutside);
    const double y = std::clamp(std::floor(v), -kFarOutside, kFarOutside);
    return Pixel(m_source.Row(Line(static_cast<int>(y)))[Column(static_cast<int>(x))]);
}

// Taps start at the sample before the point (or at it, for two taps).
template <int kTaps>
Premultiplied Sampler::Filtered(int column, int line, const float (&columnWeights)[kTaps],
                                const float (&rowWeights)[kTaps]) const {
    // 0 for two taps and 1 for four: from column 5, four taps read columns 4 to 7.
    constexpr int kBefore = kTaps / 2 - 1;
    int columns[kTaps];
    for (int i = 0; i < kTaps; ++i) {
        // Clamped once for all rows. At a left edge of 0, four taps around column 0 read 0, 0, 1,
        // 2.
        columns[i] = Column(column - kBefore + i);
    }
    Premultiplied sum{};
    for (int j = 0; j < kTaps; ++j) {
        const RGBQUAD* row = m_source.Row(Line(line - kBefore + j));
        Premultiplied across{};
        for (int i = 0; i < kTaps; ++i) {
            across += Pixel(row[columns[i]]) * columnWeights[i];
        }
        sum += across * rowWeights[j];
    }
    return sum;
}

Premultiplied Sampler::Bilinear(double u, double v) const {
    float across = 0;
    float down = 0;
    const int column = PixelBefore(u, across);
    const int line = PixelBefore(v, down);
    float columnWeights[2];
    float rowWeights[2];
    LinearWeights(across, columnWeights);
    LinearWeights(down, rowWeights);
    return Filtered(column, line, columnWeights, rowWeights);
}

Premultiplied Sampler::Bicubic(double u, double v) const {
    float across = 0;
    float down = 0;
    const int column = PixelBefore(u, across);
    const int line = PixelBefore(v, down);
    float columnWeights[4];
    float rowWeights[4];
    CubicWeights(across, columnWeights);
    CubicWeights(down, rowWeights);
    return Filtered(column, line, columnWeights, rowWeights);
}

}  // namespace tessarine::raster
