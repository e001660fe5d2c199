#pragma once

#include <tessarine/platform/kit/image.h>
#include <tessarine/platform/system/types.h>

#include <cstdint>

namespace tessarine::processors {

/// Samples of a blur, their channels weighted by their alpha (255 in images without one).
class WeightedSum {
public:
    void Add(const BYTE* sample, bool hasAlpha) {
        const std::int64_t alpha = hasAlpha ? sample[3] : 255;
        m_blue += sample[0] * alpha;
        m_green += sample[1] * alpha;
        m_red += sample[2] * alpha;
        m_alpha += alpha;
        ++m_samples;
    }

    /// The channels become the weighted means; alpha becomes the samples' mean alpha. Without
    /// weight the pixel stays as it is.
    void WriteTo(BYTE* pixel, bool hasAlpha) const {
        if (m_alpha != 0) {
            pixel[0] = static_cast<BYTE>(m_blue / m_alpha);
            pixel[1] = static_cast<BYTE>(m_green / m_alpha);
            pixel[2] = static_cast<BYTE>(m_red / m_alpha);
        }
        if (hasAlpha && m_samples > 0) {
            pixel[3] = static_cast<BYTE>(m_alpha / m_samples);
        }
    }

private:
    std::int64_t m_blue = 0;
    std::int64_t m_green = 0;
    std::int64_t m_red = 0;
    std::int64_t m_alpha = 0;
    std::int64_t m_samples = 0;
};

}  // namespace tessarine::processors
