#pragma once

#include <tessarine/platform/system/types.h>

namespace tessarine::raster {

/// A pixel with its colour multiplied by its alpha, every channel from 0 to 255. Filters
/// work in this form so that transparent pixels lend no colour.
struct Premultiplied {
    float blue = 0;
    float green = 0;
    float red = 0;
    float alpha = 0;

    Premultiplied operator*(float factor) const {
        return {blue * factor, green * factor, red * factor, alpha * factor};
    }
    Premultiplied& operator+=(const Premultiplied& other) {
        blue += other.blue;
        green += other.green;
        red += other.red;
        alpha += other.alpha;
        return *this;
    }
};

inline constexpr float kChannelMax = 255;

inline Premultiplied ToPremultiplied(RGBQUAD pixel) {
    const float alpha = pixel.rgbReserved;
    const float factor = alpha / kChannelMax;
    return {pixel.rgbBlue * factor, pixel.rgbGreen * factor, pixel.rgbRed * factor, alpha};
}

inline BYTE RoundToByte(float value) {
    if (!(value > 0)) {
        return 0;
    }
    return value >= kChannelMax ? BYTE{255} : static_cast<BYTE>(value + 0.5f);
}

/// Straight again. Filters overshoot, so alpha is limited to 0..255 and colour to 0..alpha first;
/// what rounds to alpha 0 becomes transparent black.
inline RGBQUAD ToStraight(const Premultiplied& pixel) {
    const float alpha = pixel.alpha < kChannelMax ? pixel.alpha : kChannelMax;
    if (!(alpha >= 0.5f)) {
        return {};
    }
    const float factor = kChannelMax / alpha;
    const auto channel = [&](float value) {
        return RoundToByte((value < alpha ? value : alpha) * factor);
    };
    return {channel(pixel.blue), channel(pixel.green), channel(pixel.red), RoundToByte(alpha)};
}

}  // namespace tessarine::raster
