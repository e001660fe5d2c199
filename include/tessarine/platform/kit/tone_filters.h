#pragma once

#include <tessarine/platform/kit/pixel_process.h>

// Filters of one pixel at a time. None changes alpha. Each works in place on the image it is given
// and keeps no copy of it; an image it does not accept is left as it was, and so is one that
// `FCPixelConvertTo8BitGray` finds no memory to convert.

/// Blue, green and red become the pixel's grey level, (299 red + 587 green + 114 blue) / 1000
/// rounded; the depth stays.
class TESSARINE_API FCPixelGrayscale : public FCSinglePixelProcessBase {
public:
    void ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) override;
};

/// Each chosen channel c becomes 255 - c.
class TESSARINE_API FCPixelInvert : public FCPixelLUTRoutine {
public:
    explicit FCPixelInvert(int channels = CHANNEL_RGB);
    int LutValue(int value) override;
};

/// Each chosen channel takes one of `levels` values spread evenly over 0..255, 0 and 255
/// included; the range 0..255 is cut into `levels` bands of equal width. Levels are limited to
/// 2..256 (256 changes nothing).
class TESSARINE_API FCPixelPosterize : public FCPixelLUTRoutine {
public:
    FCPixelPosterize(int levels, int channels = CHANNEL_RGB);
    int LutValue(int value) override;

private:
    int m_levels;
};

/// Stretches the range of blue, green and red, taken together so that hues stay, from the
/// darkest to the brightest channel value in the image onto 0..255. Fully transparent pixels do
/// not count. An image of one level stays as it is.
class TESSARINE_API FCPixelAutoContrast : public FCPixelLUTRoutine {
public:
    FCPixelAutoContrast();
    void BeforeProcess(FCObjImage& image) override;
    int LutValue(int value) override;

private:
    int m_low = 0;
    int m_high = 255;
};

/// Replaces a 24- or 32-bit image by an 8-bit one of its grey levels, as `FCPixelGrayscale` finds
/// them (alpha is dropped). An 8-bit
/// image stays as it is.
class TESSARINE_API FCPixelConvertTo8BitGray : public FCPixelWholeImageBase {
public:
    bool AcceptsImage(const FCObjImage& image) override;
    void ProcessImage(FCObjImage& image, FCObjProgress* progress) override;
};
