#include <tessarine/page/imaging/processors/color_adjust.h>
#include <tessarine/platform/system/numeric.h>

#include <cmath>
#include <cstdint>

namespace {

using Histogram = std::array<std::int64_t, 256>;

// The share of the pixels that automatic levels cut off at either end.
constexpr double kClipTarget = 0.006;

// Walking from `first` by `step` (+1 from the dark end, -1 from the light end): the level after
// the first one at which taking in the next level's count would move the cumulative share farther
// from the target.
int ClipLevel(const Histogram& counts, std::int64_t total, int first, int step, int fallback) {
    std::int64_t cumulative = 0;
    for (int level = first; level != first + 255 * step; level += step) {
        cumulative += counts[level];
        const double before = static_cast<double>(cumulative) / total;
        const double after = static_cast<double>(cumulative + counts[level + step]) / total;
        if (std::fabs(after - kClipTarget) > std::fabs(before - kClipTarget)) {
            return level + step;
        }
    }
    return fallback;
}

BYTE Stretch(BYTE value, int low, int high) {
    double x = value - low;
    if (high != low) {
        x /= high - low;
    }
    x *= 255;
    return tessarine::ClampToByte(tessarine::Truncate(x > 0 ? x + 0.5 : x - 0.5));
}

}  // namespace

FCPixelColorLevel::FCPixelColorLevel(bool automatic, int low, int high, int channels)
    : m_automatic(automatic),
      m_red((channels & CHANNEL_RED) != 0),
      m_green((channels & CHANNEL_GREEN) != 0),
      m_blue((channels & CHANNEL_BLUE) != 0) {
    m_low.fill(tessarine::ClampToByte(low));
    m_high.fill(tessarine::ClampToByte(high));
}

void FCPixelColorLevel::BeforeProcess(FCObjImage& image) {
    if (m_automatic) {
        FindAutomaticLevels(image);
    }
}

void FCPixelColorLevel::FindAutomaticLevels(const FCObjImage& image) {
    std::array<Histogram, kChannels> histograms{};
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const BYTE* pixel = image.GetBits(x, y);
            for (int channel = 0; channel < kChannels; ++channel) {
                ++histograms[channel][pixel[channel]];
            }
        }
    }
    for (int channel = 0; channel < kChannels; ++channel) {
        const Histogram& counts = histograms[channel];
        std::int64_t total = 0;
        for (const std::int64_t count : counts) {
            total += count;
        }
        if (total == 0) {
            m_low[channel] = m_high[channel] = 0;
            m_unchanged[channel] = true;
            continue;
        }
        m_low[channel] = ClipLevel(counts, total, 0, 1, 0);
        m_high[channel] = ClipLevel(counts, total, 255, -1, 255);
        // A flat channel, or one of two levels, would otherwise go black or turn over.
        m_unchanged[channel] = m_high[channel] <= m_low[channel];
    }
}

void FCPixelColorLevel::ProcessPixel(FCObjImage&, int, int, BYTE* pixel) {
    const std::array<bool, kChannels> chosen{m_blue, m_green, m_red};
    for (int channel = 0; channel < kChannels; ++channel) {
        if (chosen[channel] && !m_unchanged[channel]) {
            pixel[channel] = Stretch(pixel[channel], m_low[channel], m_high[channel]);
        }
    }
}
