/*
 * Turns the hue and scales the saturation of each pixel. The constructor works both settings into
 * tables of 256 bytes, so ProcessPixel only converts to HLS, looks up hue and saturation, and
 * converts back with the lightness untouched.
 */
#include <tessarine/page/imaging/processors/color_adjust.h>
#include <tessarine/platform/system/numeric.h>

#include "page/imaging/processors/color_models.h"

#include <algorithm>

namespace {

constexpr int kHalfTurnDegrees = 180;
constexpr int kTurnDegrees = 360;
constexpr int kHueSteps = 255;  // one full turn of the hue bytes
constexpr int kPercent = 100;

}  // namespace

FCPixelHueSaturation::FCPixelHueSaturation(int hue, int saturation) {
    // A setting 50 above neutral means 90 degrees, which is 63 steps of the hue byte.
    const int degrees = (std::clamp(hue, 0, kMaxSetting) - kNeutral) * kHalfTurnDegrees / kPercent;
    const int shift = degrees * kHueSteps / kTurnDegrees;
    const int percent = std::clamp(saturation, 0, kMaxSetting) - kNeutral;
    const int factor = std::clamp(percent * 255 / kPercent, -255, 255);
    for (int value = 0; value < 256; ++value) {
        const int turned = value + shift;
        // Bytes 0 and 255 are the same hue, so a turn is 255 steps and not 256: 250 + 63 = 313
        // wraps to 58.
        m_hueTable[value] = turned < 0     ? turned + kHueSteps
                            : turned > 255 ? turned - kHueSteps
                                           : turned;
        // A factor of -255 empties the table and leaves greys; 127 takes 100 to 149, and high
        // values stop at 255.
        m_saturationTable[value] = tessarine::ClampToByte((factor + 255) * value / 255);
    }
}

void FCPixelHueSaturation::ProcessPixel(FCObjImage&, int, int, BYTE* pixel) {
    using namespace tessarine::processors;
    Hls hls = RgbToHls(pixel[2], pixel[1], pixel[0]);
    hls.hue = m_hueTable[FractionToByte(hls.hue)] / 255.0;
    hls.saturation = m_saturationTable[FractionToByte(hls.saturation)] / 255.0;
    const Rgb rgb = HlsToRgb(hls);
    pixel[0] = FractionToByte(rgb.blue);
    pixel[1] = FractionToByte(rgb.green);
    pixel[2] = FractionToByte(rgb.red);
}
