#pragma once

#include <tessarine/platform/kit/pixel_process.h>

// Mirrors and quarter turns. They accept every valid image, grey included, and keep its depth and
// its position. They work in place on the image they are given; a turn that finds no memory for
// the turned pixels leaves the image as it was.

/// Left to right: new pixel (x, y) is old pixel (width - 1 - x, y).
class TESSARINE_API FCPixelMirror : public FCPixelWholeImageBase {
public:
    bool AcceptsImage(const FCObjImage& image) override;
    void ProcessImage(FCObjImage& image, FCObjProgress* progress) override;
};

/// Top to bottom: new pixel (x, y) is old pixel (x, height - 1 - y).
class TESSARINE_API FCPixelFlip : public FCPixelWholeImageBase {
public:
    bool AcceptsImage(const FCObjImage& image) override;
    void ProcessImage(FCObjImage& image, FCObjProgress* progress) override;
};

/// A quarter turn clockwise: new pixel (x, y) is old pixel (y, old height - 1 - x).
class TESSARINE_API FCPixelRotate90 : public FCPixelWholeImageBase {
public:
    bool AcceptsImage(const FCObjImage& image) override;
    void ProcessImage(FCObjImage& image, FCObjProgress* progress) override;
};

/// A quarter turn counter-clockwise: new pixel (x, y) is old pixel (old width - 1 - y, x).
class TESSARINE_API FCPixelRotate270 : public FCPixelWholeImageBase {
public:
    bool AcceptsImage(const FCObjImage& image) override;
    void ProcessImage(FCObjImage& image, FCObjProgress* progress) override;
};
