/*
 * Converts byte colours to hue, lightness and saturation or to hue, saturation and value, and back
 * from fractions. Both forward conversions share HueSextant and return early for greys, whose hue
 * and saturation stay 0. The way back tests the saturation first for the same reason, and callers
 * bring its fractions to bytes with FractionToByte.
 */
#include "page/imaging/processors/color_models.h"

#include <tessarine/platform/system/numeric.h>

#include <algorithm>

namespace tessarine::processors {
namespace {

constexpr double kByteScale = 255.0;
constexpr double kGreyEpsilon = 1.1920928955078125e-07;
constexpr double kSextants = 6.0;

// Hue in sextants, before it is brought into one turn: red 0, green 2, blue 4.
double HueSextant(BYTE red, BYTE green, BYTE blue, BYTE largest, double spread) {
    const double r = red / kByteScale;
    const double g = green / kByteScale;
    const double b = blue / kByteScale;
    // The spread must not be zero, which the callers ensure by returning early for greys. On a tie
    // for the largest, red goes before green and green before blue.
    if (red == largest) {
        return (g - b) / spread;
    }
    if (green == largest) {
        return (b - r) / spread + 2.0;
    }
    return (r - g) / spread + 4.0;
}

// One channel of the way back: it rises from m1 to m2 over the first sextant, stays at m2 up to 3,
// falls back by 4 and rests at m1. Callers pass -2..8 for hues of 0..1, so a single wrap is
// enough. Pure red has hue 0: red gets t = 2 and so m2, green 0 and blue 4, both m1.
double HlsChannel(double m1, double m2, double t) {
    if (t > kSextants) {
        t -= kSextants;
    } else if (t < 0.0) {
        t += kSextants;
    }
    if (t < 1.0) {
        return m1 + (m2 - m1) * t;
    }
    if (t < 3.0) {
        return m2;
    }
    if (t < 4.0) {
        return m1 + (m2 - m1) * (4.0 - t);
    }
    return m1;
}

}  // namespace

Hls RgbToHls(BYTE red, BYTE green, BYTE blue) {
    const BYTE largest = std::max({red, green, blue});
    const BYTE smallest = std::min({red, green, blue});
    Hls hls;
    hls.lightness = (largest + smallest) / 2.0 / kByteScale;
    if (largest == smallest) {
        return hls;
    }
    const double high = largest / kByteScale;
    const double low = smallest / kByteScale;
    const double spread = high - low;
    // Neither divisor can be zero, since unequal bytes keep high + low above 0 and below 2.
    hls.saturation = hls.lightness >= 0.5 ? spread / (2.0 - high - low) : spread / (high + low);
    hls.hue = HueSextant(red, green, blue, largest, spread) / kSextants;
    // Reds that lean to blue come out negative: red 255, green 0, blue 128 gives about -0.084,
    // which becomes 0.916.
    if (hls.hue < 0.0) {
        hls.hue += 1.0;
    }
    return hls;
}

Rgb HlsToRgb(const Hls& hls) {
    const double l = hls.lightness;
    const double s = hls.saturation;
    if (s < kGreyEpsilon) {
        return {l, l, l};
    }
    const double m2 = l < 0.5 ? l * (1.0 + s) : l + s - l * s;
    const double m1 = 2.0 * l - m2;
    const double h = kSextants * hls.hue;
    return {HlsChannel(m1, m2, h + 2.0), HlsChannel(m1, m2, h), HlsChannel(m1, m2, h - 2.0)};
}

Hsv RgbToHsv(BYTE red, BYTE green, BYTE blue) {
    const BYTE largest = std::max({red, green, blue});
    const BYTE smallest = std::min({red, green, blue});
    Hsv hsv;
    hsv.value = largest / kByteScale;
    if (largest == smallest) {
        return hsv;
    }
    const double spread = (largest - smallest) / kByteScale;
    // The largest byte exceeds the smallest here, so it is at least 1 and can divide.
    hsv.saturation = static_cast<double>(largest - smallest) / largest;
    hsv.hue = HueSextant(red, green, blue, largest, spread) / kSextants;
    if (hsv.hue < 0.0) {
        hsv.hue += 1.0;
    } else if (hsv.hue > 1.0) {
        hsv.hue -= 1.0;
    }
    return hsv;
}

Rgb HsvToRgb(const Hsv& hsv) {
    const double v = hsv.value;
    const double s = hsv.saturation;
    if (s < kGreyEpsilon) {
        return {v, v, v};
    }
    // A full turn is the same hue as none; without this it would land in sextant 6 and take the
    // last case.
    const double h = hsv.hue == 1.0 ? 0.0 : hsv.hue;
    const int sextant = Truncate(kSextants * h);
    // The share of the sextant already covered. Hue 0.25 with saturation and value 1 gives sextant
    // 1 and f = 0.5, hence red 0.5, green 1, blue 0.
    const double f = kSextants * h - sextant;
    const double p = (1.0 - s) * v;
    const double q = (1.0 - s * f) * v;
    const double t = (1.0 - (1.0 - f) * s) * v;
    switch (sextant) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

// The fraction is cut, not rounded: 0.999 gives 254.
BYTE FractionToByte(double fraction) {
    return ClampToByte(Truncate(fraction * kByteScale));
}

}  // namespace tessarine::processors
