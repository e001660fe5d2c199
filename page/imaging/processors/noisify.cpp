/*
 * Adds random noise to the three colour bytes of each pixel, either one draw for all of them or
 * one for each. The constructor seeds the shared generator, from which Noise then draws.
 */
#include <tessarine/page/imaging/processors/texture_effects.h>
#include <tessarine/platform/system/numeric.h>
#include <tessarine/platform/system/runtime_random.h>

#include <algorithm>

namespace {

// The sum of four draws, 0..131068, mapped onto about -sqrt(12)..sqrt(12).
constexpr int kDraws = 4;
constexpr double kSumScale = 5.28596089837e-05;
constexpr double kSumOffset = 3.46410161514;
constexpr double kAmplitude = 127.0;
constexpr double kPercent = 100.0;

// Four draws added up make small noise likelier than large. The scaled sum has a deviation of
// about 1, so level 10 gives about 12.7, and at most 43 either way.
int Noise(int level) {
    int sum = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        sum += tessarine::Rand();
    }
    return tessarine::Truncate(level * (sum * kSumScale - kSumOffset) * kAmplitude / kPercent);
}

}  // namespace

FCPixelNoisify::FCPixelNoisify(int level, bool perChannel)
    : m_level(std::clamp(level, 0, kMaxLevel)), m_perChannel(perChannel) {
    tessarine::SeedRandFromClock();
}

void FCPixelNoisify::ProcessPixel(FCObjImage&, int, int, BYTE* pixel) {
    if (m_perChannel) {
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = tessarine::ClampToByte(pixel[channel] + Noise(m_level));
        }
        return;
    }
    // One draw for all three channels changes the brightness but, short of clamping, not the
    // differences between them.
    const int noise = Noise(m_level);
    for (int channel = 0; channel < 3; ++channel) {
        pixel[channel] = tessarine::ClampToByte(pixel[channel] + noise);
    }
}
