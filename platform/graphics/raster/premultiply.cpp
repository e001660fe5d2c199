/*
 * Converts pixels between straight colour and colour multiplied by alpha, packed into 32-bit words
 * with blue in the lowest byte and alpha in the highest. Channels are rounded to whole numbers
 * each way, so a translucent pixel may not come back exactly.
 */
#include "platform/graphics/raster/raster.h"

#include <algorithm>

namespace tessarine::raster {

namespace {

constexpr std::uint32_t kChannelMax = 255;
constexpr int kGreenShift = 8;
constexpr int kRedShift = 16;
constexpr int kAlphaShift = 24;

// Adding half the divisor rounds to the nearest: 200 at alpha 128 gives 25727 / 255, so 100. At
// alpha 255 the channel is unchanged.
std::uint32_t Multiply(std::uint32_t channel, std::uint32_t alpha) {
    return (channel * alpha + kChannelMax / 2) / kChannelMax;
}

// Needs a nonzero alpha. 100 at alpha 128 gives 199, not the 200 it came from. A channel above its
// alpha is capped at 255, where the cast alone would wrap.
BYTE Divide(std::uint32_t channel, std::uint32_t alpha) {
    return static_cast<BYTE>(std::min((channel * kChannelMax + alpha / 2) / alpha, kChannelMax));
}

}  // namespace

void Premultiply(std::span<const RGBQUAD> straight, std::span<std::uint32_t> premultiplied) {
    const std::size_t count = std::min(straight.size(), premultiplied.size());
    for (std::size_t i = 0; i < count; ++i) {
        const RGBQUAD& pixel = straight[i];
        const std::uint32_t alpha = pixel.rgbReserved;
        premultiplied[i] = Multiply(pixel.rgbBlue, alpha) |
                           Multiply(pixel.rgbGreen, alpha) << kGreenShift |
                           Multiply(pixel.rgbRed, alpha) << kRedShift | alpha << kAlphaShift;
    }
}

void Unpremultiply(std::span<const std::uint32_t> premultiplied, std::span<RGBQUAD> straight) {
    const std::size_t count = std::min(straight.size(), premultiplied.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t pixel = premultiplied[i];
        const std::uint32_t alpha = pixel >> kAlphaShift;
        if (alpha == 0) {
            straight[i] = {};
            continue;
        }
        straight[i] = {Divide(pixel & kChannelMax, alpha),
                       Divide(pixel >> kGreenShift & kChannelMax, alpha),
                       Divide(pixel >> kRedShift & kChannelMax, alpha), static_cast<BYTE>(alpha)};
    }
}

}  // namespace tessarine::raster
