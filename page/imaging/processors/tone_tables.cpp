/*
 * Computes the table entries for brightness and contrast. Both settings are first limited to
 * 0..200 and shifted to -100..100, where 0 leaves the tones alone.
 */
#include <tessarine/page/imaging/processors/tone_tables.h>
#include <tessarine/platform/system/numeric.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kNeutral = 100;
constexpr int kMaxSetting = 200;
constexpr int kMaxParameter = kMaxSetting - kNeutral;
constexpr int kBrightnessScale = 200;
constexpr double kSteepestExponent = 127.0;

int Parameter(int value) {
    return std::clamp(value, 0, kMaxSetting) - kNeutral;
}

}  // namespace

FCPixelBrightness::FCPixelBrightness(int value, int channels)
    : FCPixelLUTRoutine(channels), m_parameter(Parameter(value)) {}

int FCPixelBrightness::LutValue(int value) {
    // Moves the level at most halfway to white or black: 100 becomes 177 at +100 and 50 at -100.
    const int shift = m_parameter > 0 ? (255 - value) * m_parameter : value * m_parameter;
    return tessarine::ClampToByte(value + shift / kBrightnessScale);
}

FCPixelContrast::FCPixelContrast(int value, int channels)
    : FCPixelLUTRoutine(channels), m_parameter(Parameter(value)) {}

int FCPixelContrast::LutValue(int value) {
    const double c = m_parameter / 100.0;
    double t = value / 255.0;
    // The upper half is mirrored onto the lower, so one power curve serves both and the middle
    // stays put.
    const bool folded = t > 0.5;
    if (folded) {
        t = 1.0 - t;
    }
    // At +100 the last formula would divide by zero, hence the fixed exponent. At +50 the exponent
    // is 2 and level 64 drops to 32; at -100 it is 0 and every level becomes 127.
    const double exponent = m_parameter == kMaxParameter ? kSteepestExponent
                            : c < 0                      ? 1.0 + c
                                                         : 1.0 / (1.0 - c);
    double r = std::pow(2.0 * t, exponent) * 0.5;
    if (folded) {
        r = 1.0 - r;
    }
    return tessarine::ClampToByte(tessarine::Truncate(r * 255.0));
}
