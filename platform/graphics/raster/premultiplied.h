#pragma once

#include <tessarine/platform/system/types.h>

#include "platform/graphics/raster/channels.h"

#include <cstring>

namespace tessarine::raster {

/// A pixel with its colour multiplied by its alpha, every channel from 0 to 255. Filters work in
/// this form so that transparent pixels lend no colour.
using Premultiplied = Channels;

inline constexpr float kChannelMax = 255;
inline constexpr float kChannelStep = 1 / kChannelMax;

inline Premultiplied ToPremultiplied(const RGBQUAD& pixel) {
    const float alpha = pixel.rgbReserved;
    const float factor = pixel.rgbReserved == 255 ? 1 : alpha * kChannelStep;
    return ChannelsOf(pixel) * Channels{factor, factor, factor, 1};
}

/// Straight again, rounded to the nearest. Filters overshoot, so alpha is limited to 0..255 and
/// colour to 0..alpha first; what rounds to alpha 0 becomes transparent black.
inline RGBQUAD ToStraight(const Premultiplied& pixel) {
    const float alpha = pixel[kAlpha] < kChannelMax ? pixel[kAlpha] : kChannelMax;
    if (!(alpha >= 0.5f)) {
        return {};
    }
    const float factor = alpha == kChannelMax ? 1 : kChannelMax / alpha;
    Channels limited = pixel < alpha ? pixel : alpha;
    limited = limited > 0 ? limited : 0;
    limited[kAlpha] = alpha;
    const Channels scaled = limited * Channels{factor, factor, factor, 1} + 0.5f;
    const Integers rounded = __builtin_convertvector(scaled, Integers);
    Bytes bytes;
    std::memcpy(&bytes, &rounded, sizeof bytes);
    const Bytes packed =
        __builtin_shufflevector(bytes, bytes, 0, 4, 8, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    RGBQUAD straight;
    std::memcpy(&straight, &packed, sizeof straight);
    return straight;
}

}  // namespace tessarine::raster
