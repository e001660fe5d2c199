#pragma once

#include <tessarine/platform/kit/pixel_process.h>
#include <tessarine/platform/system/export.h>

// Blurs along the lines through the image's centre (zoom) and along the circles about it
// (radial). Samples are weighted by their alpha, and a 32-bit pixel takes the samples' mean alpha.
// Both hand their progress, row by row, to the progress object they are given. They read a copy
// of the image as it was; when memory for it runs out, the image is left as it is.

/// Averages each pixel with up to `length` samples on the line from the centre through it, each
/// 2 per cent farther out than the last, up to the image's edge.
class TESSARINE_API FCPixelBlur_Zoom : public FCPixelWholeImageBase {
public:
    /// Beyond this every sample of every pixel but the centre lies outside the largest bitmap, so
    /// longer blurs are the same.
    static constexpr int kMaxLength = 1638400;

    /// `length` is limited to 0..kMaxLength; 0 leaves the image as it is.
    explicit FCPixelBlur_Zoom(int length);

    void BeforeProcess(FCObjImage& image) override;
    void ProcessImage(FCObjImage& image, FCObjProgress* progress) override;

private:
    int m_length;
};

/// Averages each pixel with the pixels that it would pass turning through `angle` degrees about
/// the centre, from half the angle back to half of it forward; fewer samples near the centre.
class TESSARINE_API FCPixelBlur_Radial : public FCPixelWholeImageBase {
public:
    /// The angle's size is taken modulo 360; 0 leaves the image as it is.
    explicit FCPixelBlur_Radial(int angle);

    void BeforeProcess(FCObjImage& image) override;
    void ProcessImage(FCObjImage& image, FCObjProgress* progress) override;

private:
    int m_angle;
};
