/*
 * Converts a red, green and blue triple to hue, saturation and value in integer arithmetic, each
 * scaled to one byte.
 */
#include <tessarine/page/imaging/exif.h>

#include <algorithm>

namespace {

constexpr int kFullChannel = 255;
constexpr int kSixthOfCircle = 43;
constexpr int kGreenHue = 85;
constexpr int kBlueHue = 171;

}  // namespace

hsv_color rgb_to_hsv(unsigned char red, unsigned char green, unsigned char blue) {
    const int max = std::max({red, green, blue});
    const int min = std::min({red, green, blue});
    hsv_color hsv{0, 0, static_cast<unsigned char>(max)};
    if (max == 0) {
        return hsv;
    }
    hsv.saturation = static_cast<unsigned char>((max - min) * kFullChannel / max);
    // Saturation is zero only when all three channels are equal, so past this point the spread is
    // a nonzero divisor.
    if (hsv.saturation == 0) {
        return hsv;
    }
    const int spread = max - min;
    int hue = 0;
    if (red == max) {
        // For red 255, green 128, blue 0 this gives 128 * 43 / 255 = 21.
        hue = (green - blue) * kSixthOfCircle / spread;
    } else if (green == max) {
        hue = (blue - red) * kSixthOfCircle / spread + kGreenHue;
    } else {
        hue = (red - green) * kSixthOfCircle / spread + kBlueHue;
    }
    // A hue below red wraps round the circle.
    hsv.hue = static_cast<unsigned char>(hue & 0xFF);
    return hsv;
}
