#include "platform/graphics/raster/sampler.h"

#include <algorithm>
#include <cmath>

namespace tessarine::raster {

namespace {

constexpr double kPixelCentre = 0.5;

// Catmull-Rom weights of the four samples around a point `t` (0 to 1) past the second.
void CubicWeights(float t, float (&weights)[4]) {
    weights[0] = ((-0.5f * t + 1) * t - 0.5f) * t;
    weights[1] = (1.5f * t - 2.5f) * t * t + 1;
    weights[2] = ((-1.5f * t + 2) * t + 0.5f) * t;
    weights[3] = (0.5f * t - 0.5f) * t * t;
}

void LinearWeights(float t, float (&weights)[2]) {
    weights[0] = 1 - t;
    weights[1] = t;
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
    if (m_opaque) {
        return {float(pixel.rgbBlue), float(pixel.rgbGreen), float(pixel.rgbRed), kChannelMax};
    }
    return ToPremultiplied(pixel);
}

int Sampler::Column(double position) const {
    return static_cast<int>(std::clamp(position, double(m_pixels.left), m_pixels.right - 1.0));
}

int Sampler::Line(double position) const {
    return static_cast<int>(std::clamp(position, double(m_pixels.top), m_pixels.bottom - 1.0));
}

Premultiplied Sampler::Nearest(double u, double v) const {
    return Pixel(m_source.Row(Line(std::floor(v)))[Column(std::floor(u))]);
}

// Taps start at the sample before the point (or at it, for two taps).
template <int kTaps>
Premultiplied Sampler::Filtered(double u, double v, const float (&columnWeights)[kTaps],
                                const float (&rowWeights)[kTaps]) const {
    constexpr int kBefore = kTaps / 2 - 1;
    const double firstColumn = std::floor(u - kPixelCentre) - kBefore;
    const double firstLine = std::floor(v - kPixelCentre) - kBefore;
    int columns[kTaps];
    for (int i = 0; i < kTaps; ++i) {
        columns[i] = Column(firstColumn + i);
    }
    Premultiplied sum;
    for (int j = 0; j < kTaps; ++j) {
        const RGBQUAD* row = m_source.Row(Line(firstLine + j));
        Premultiplied across;
        for (int i = 0; i < kTaps; ++i) {
            across += Pixel(row[columns[i]]) * columnWeights[i];
        }
        sum += across * rowWeights[j];
    }
    return sum;
}

Premultiplied Sampler::Bilinear(double u, double v) const {
    float columnWeights[2];
    float rowWeights[2];
    LinearWeights(static_cast<float>(u - kPixelCentre - std::floor(u - kPixelCentre)),
                  columnWeights);
    LinearWeights(static_cast<float>(v - kPixelCentre - std::floor(v - kPixelCentre)), rowWeights);
    return Filtered(u, v, columnWeights, rowWeights);
}

Premultiplied Sampler::Bicubic(double u, double v) const {
    float columnWeights[4];
    float rowWeights[4];
    CubicWeights(static_cast<float>(u - kPixelCentre - std::floor(u - kPixelCentre)),
                 columnWeights);
    CubicWeights(static_cast<float>(v - kPixelCentre - std::floor(v - kPixelCentre)), rowWeights);
    return Filtered(u, v, columnWeights, rowWeights);
}

}  // namespace tessarine::raster
