#pragma once

#include <tessarine/platform/kit/pixel_process.h>
#include <tessarine/platform/system/export.h>

#include <array>
#include <memory>

// Painterly looks. Beyond the image the nearest edge pixel repeats. They read a copy of the image
// as it was; when memory for it runs out, the image is left as it is.

/// A grey relief of the luminance, lit from `angle` degrees; a flat area becomes grey 128.
class TESSARINE_API FCPixelEmboss : public FCSinglePixelProcessBase {
public:
    explicit FCPixelEmboss(int angle);

    void BeforeProcess(FCObjImage& image) override;
    void ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) override;

private:
    int m_angle;
    std::array<std::array<double, 3>, 3> m_kernel{};  ///< rows from the top
};

/// Each pixel takes the colour of the commonest grey level in the square of 2 radius + 1 pixels
/// around it: that of the pixel, read row by row, at which the highest count was first reached.
class TESSARINE_API FCPixelOilPaint : public FCSinglePixelProcessBase {
public:
    static constexpr int kMinRadius = 1;
    /// The cost grows with the square of the radius; a wider brush would only stall the caller.
    static constexpr int kMaxRadius = 255;

    /// `radius` is limited to 1..255.
    explicit FCPixelOilPaint(int radius);
    ~FCPixelOilPaint() override;

    void BeforeProcess(FCObjImage& image) override;
    /// Every pixel at once: each reads only the image as it was, so rows run on all cores, or in
    /// order when `progress` is to be told of each.
    int ProcessKind() override;
    void ProcessImage(FCObjImage& image, FCObjProgress* progress) override;
    void ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) override;

private:
    int m_radius;
    int m_blockSize;
    std::unique_ptr<FCObjImage> m_grey;  ///< grey levels of the image as it was
};

/// Sharpens with a 3 x 3 kernel of -1 around a centre of `strength` + 8, divided by the
/// strength (at least 1): each channel becomes
/// clamp((centre x (strength + 8) - the 8 neighbours) / strength).
class TESSARINE_API FCPixelSharp : public FCPixelConvolute {
public:
    /// `strength` stops where the centre weight reaches the largest `int`.
    explicit FCPixelSharp(int strength);
};
