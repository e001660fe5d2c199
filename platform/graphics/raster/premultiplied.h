#pragma once

#include <tessarine/platform/system/types.h>

#include "platform/graphics/raster/channels.h"

namespace tessarine::raster {

/// A pixel with its colour multiplied by its alpha, every channel from 0 to 255. Filters work in
/// this form so that transparent pixels lend no colour.
using Premultiplied = Channels;

inline constexpr float kChannelMax = 255;

inline Premultiplied ToPremultiplied(const RGBQUAD& pixel) {
    const float alpha = pixel.rgbReserved;
    const float factor = alpha / kChannelMax;
    return ChannelsOf(pixel) * Channels{factor, factor, factor, 1};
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
    const float alpha = pixel[kAlpha] < kChannelMax ? pixel[kAlpha] : kChannelMax;
    if (!(alpha >= 0.5f)) {
        return {};
    }
    const float factor = kChannelMax / alpha;
    const auto channel = [&](float value) {
        return RoundToByte((value < alpha ? value : alpha) * factor);
    };
    return {channel(pixel[kBlue]), channel(pixel[kGreen]), channel(pixel[kRed]),
            RoundToByte(alpha)};
}

}  // namespace tessarine::raster
