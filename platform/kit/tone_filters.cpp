/*
 * Changes the tones of an image, either pixel by pixel through a weighted gray or through a table
 * that `FCPixelLUTRoutine` fills from `LutValue`. Auto contrast measures the image before its
 * table is built. The conversion to 8 bits builds a new image and moves it over the old one.
 */
#include <tessarine/platform/kit/tone_filters.h>

#include <algorithm>
#include <utility>

namespace {

constexpr int kLevels = 256;

BYTE Luminance(BYTE red, BYTE green, BYTE blue) {
    // The weights add up to 1000, so white stays 255, and the 500 rounds to nearest: pure red
    // gives (76245 + 500) / 1000 = 76.
    return static_cast<BYTE>((299 * red + 587 * green + 114 * blue + 500) / 1000);
}

}  // namespace

void FCPixelGrayscale::ProcessPixel(FCObjImage&, int, int, BYTE* pixel) {
    pixel[0] = pixel[1] = pixel[2] = Luminance(pixel[2], pixel[1], pixel[0]);
}

FCPixelInvert::FCPixelInvert(int channels) : FCPixelLUTRoutine(channels) {}

int FCPixelInvert::LutValue(int value) {
    return 255 - value;
}

FCPixelPosterize::FCPixelPosterize(int levels, int channels)
    : FCPixelLUTRoutine(channels), m_levels(std::clamp(levels, 2, kLevels)) {}

int FCPixelPosterize::LutValue(int value) {
    // With 4 levels, value 100 falls in band 1 and becomes (255 + 1) / 3 = 85, and value 255 falls
    // in band 3 and stays 255. The minimum of 2 levels keeps the divisor above zero.
    const int band = value * m_levels / kLevels;
    return (band * 255 + (m_levels - 1) / 2) / (m_levels - 1);
}

FCPixelAutoContrast::FCPixelAutoContrast() : FCPixelLUTRoutine(CHANNEL_RGB) {}

void FCPixelAutoContrast::BeforeProcess(FCObjImage& image) {
    // The limits start crossed, so the first counted pixel sets both, and they stay crossed if no
    // pixel counts.
    int low = 255;
    int high = 0;
    const bool hasAlpha = image.ColorBits() == 32;
    const int step = image.BytesPerPixel();
    for (int y = 0; y < image.Height(); ++y) {
        const BYTE* pixel = image.GetBits(0, y);
        for (int x = 0; x < image.Width(); ++x, pixel += step) {
            // A fully transparent pixel's colour is not visible, so it must not widen the range.
            if (hasAlpha && pixel[3] == 0) {
                continue;
            }
            const auto [darkest, brightest] = std::minmax({pixel[0], pixel[1], pixel[2]});
            low = std::min<int>(low, darkest);
            high = std::max<int>(high, brightest);
        }
    }
    // A single flat tone, or no counted pixel, would make the range zero or negative. The limits 0
    // and 255 turn the table into the identity instead.
    if (low < high) {
        m_low = low;
        m_high = high;
    } else {
        m_low = 0;
        m_high = 255;
    }
    // This has to come last, because the base class calls `LutValue`, which reads the limits just
    // set.
    FCPixelLUTRoutine::BeforeProcess(image);
}

int FCPixelAutoContrast::LutValue(int value) {
    const int range = m_high - m_low;
    // With limits 50 and 200, value 125 becomes (75 * 255 + 75) / 150 = 128. Results outside 0 to
    // 255 are clamped when the table is filled.
    return ((value - m_low) * 255 + range / 2) / range;
}

bool FCPixelConvertTo8BitGray::AcceptsImage(const FCObjImage& image) {
    return image.IsValidImage();
}

void FCPixelConvertTo8BitGray::ProcessImage(FCObjImage& image, FCObjProgress*) {
    if (image.ColorBits() == 8) {
        return;
    }
    FCObjImage gray;
    if (!gray.Create(image.Width(), image.Height(), 8)) {
        return;
    }
    const int step = image.BytesPerPixel();
    for (int y = 0; y < image.Height(); ++y) {
        const BYTE* in = image.GetBits(0, y);
        BYTE* out = gray.GetBits(0, y);
        for (int x = 0; x < image.Width(); ++x, in += step) {
            out[x] = Luminance(in[2], in[1], in[0]);
        }
    }
    gray.SetPosition(image.GetPosition());
    image = std::move(gray);
}
