#pragma once

#include <tessarine/platform/system/types.h>

// The colour models of the colour processors, on fractions 0..1 in double.

namespace tessarine::processors {

struct Rgb {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
};

struct Hls {
    double hue = 0.0;  ///< one turn is 0..1
    double lightness = 0.0;
    double saturation = 0.0;
};

struct Hsv {
    double hue = 0.0;  ///< one turn is 0..1
    double saturation = 0.0;
    double value = 0.0;
};

Hls RgbToHls(BYTE red, BYTE green, BYTE blue);
Rgb HlsToRgb(const Hls& hls);

Hsv RgbToHsv(BYTE red, BYTE green, BYTE blue);
Rgb HsvToRgb(const Hsv& hsv);

/// clamp255(trunc(fraction x 255)).
BYTE FractionToByte(double fraction);

}  // namespace tessarine::processors
