#pragma once

#include <tessarine/platform/kit/pixel_process.h>

// Filters that mix each pixel with its neighbours. A 32-bit image is filtered in premultiplied
// form, so that transparent pixels lend no colour, and alpha is filtered with the colour. Grey,
// 24- and 32-bit images are accepted; the depth and the size stay. Each works in place on the
// image it is given; an image it refuses, or one whose working copy finds no memory, is left as
// it was.

/// Each channel becomes the median of the square of `2 * (size / 2) + 1` pixels a side around the
/// pixel; beyond the image the nearest edge pixel repeats. A size below 2 changes nothing; sizes
/// are limited to 255.
class TESSARINE_API FCPixelMedianFilter : public FCPixelWholeImageBase {
public:
    explicit FCPixelMedianFilter(int size);
    bool AcceptsImage(const FCObjImage& image) override;
    void ProcessImage(FCObjImage& image, FCObjProgress* progress) override;

private:
    int m_radius;
};

/// The mean over a square of `2 * (length / 2) + 1` pixels a side around each pixel, made of a
/// horizontal and a vertical pass of running sums, so that its cost does not depend on the
/// length. With `copyEdge` the nearest edge pixel repeats beyond the image; without, the image
/// lies on transparent black, which then darkens and fades its border. A length below 2 changes
/// nothing; lengths are limited to 65535.
class TESSARINE_API FCPixelBlur_Box : public FCPixelWholeImageBase {
public:
    FCPixelBlur_Box(int length, bool copyEdge);
    bool AcceptsImage(const FCObjImage& image) override;
    void ProcessImage(FCObjImage& image, FCObjProgress* progress) override;

private:
    int m_radius;
    bool m_copyEdge;
};

/// A Gaussian blur of standard deviation radius / 3 across and down, made by a recursive
/// (infinite impulse response) filter run forwards and backwards along each row and each column,
/// so that its cost does not depend on the radius. Beyond the image the nearest edge pixel
/// repeats, so a flat image stays flat. A radius of 0 or less leaves that direction alone.
class TESSARINE_API FCPixelBlur_Gauss_IIR : public FCPixelWholeImageBase {
public:
    FCPixelBlur_Gauss_IIR(int horizontalRadius, int verticalRadius);
    bool AcceptsImage(const FCObjImage& image) override;
    void ProcessImage(FCObjImage& image, FCObjProgress* progress) override;

private:
    int m_horizontalRadius;
    int m_verticalRadius;
};
