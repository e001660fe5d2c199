#pragma once

#include <tessarine/platform/kit/pixel_process.h>
#include <tessarine/platform/system/export.h>

#include <array>

// Colour processors for 24- and 32-bit images. None changes alpha. Each works in place on the
// image it is given and keeps no copy of it; an image it does not accept is left as it was.

/// Turns the hue and scales the saturation of every pixel in the HLS model, through byte steps:
/// hue and saturation are read as bytes, mapped by a table each and converted back, so that even
/// the neutral setting moves some colours by one level.
class TESSARINE_API FCPixelHueSaturation : public FCSinglePixelProcessBase {
public:
    static constexpr int kNeutral = 100;
    static constexpr int kMaxSetting = 200;

    /// Both settings are clamped into 0..200. `hue` 0 and 200 turn the hue half a circle back and
    /// forth; `saturation` 0 gives grey and 200 doubles the saturation.
    FCPixelHueSaturation(int hue, int saturation);

    void ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) override;

private:
    std::array<int, 256> m_hueTable{};
    std::array<int, 256> m_saturationTable{};
};

/// Splits each pixel into a grey part and a colour part (in CMY) and stretches the strength of
/// the colour part, its HSV value, from the weakest to the strongest found in the image onto
/// 0..1. An image whose colour parts are all equally strong only goes through the conversions.
class TESSARINE_API FCPixelAutoColorEnhance : public FCSinglePixelProcessBase {
public:
    FCPixelAutoColorEnhance();

    void BeforeProcess(FCObjImage& image) override;
    void ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) override;

private:
    double m_largest = 0.0;
    double m_smallest = 1.0;
};

/// Input levels: each chosen channel is stretched from its low to its high onto 0..255, rounded
/// half away from zero. Automatic levels take each channel's low and high from the histogram,
/// cutting off about 0.6 per cent of the pixels at either end; a channel whose automatic high is
/// not above its low (one flat level, or two levels only) is left as it is.
class TESSARINE_API FCPixelColorLevel : public FCSinglePixelProcessBase {
public:
    /// `low` and `high` are clamped into 0..255 and serve every channel unless `automatic` finds
    /// them; `channels`: `FCChannel` flags.
    FCPixelColorLevel(bool automatic, int low, int high, int channels);

    void BeforeProcess(FCObjImage& image) override;
    void ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) override;

private:
    static constexpr int kBlue = 0;
    static constexpr int kGreen = 1;
    static constexpr int kRed = 2;
    static constexpr int kChannels = 3;

    void FindAutomaticLevels(const FCObjImage& image);

    std::array<int, kChannels> m_low{};  ///< blue, green, red
    std::array<int, kChannels> m_high{};
    bool m_automatic;
    bool m_red;
    bool m_green;
    bool m_blue;
    std::array<bool, kChannels> m_unchanged{};  ///< automatic levels found nothing to stretch
};
