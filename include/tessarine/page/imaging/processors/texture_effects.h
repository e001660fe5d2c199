#pragma once

#include <tessarine/platform/kit/pixel_process.h>
#include <tessarine/platform/system/export.h>

#include <memory>

// Textures and grains laid over a photo.

/// Tiles a pattern over the image from its top-left corner. In texture mode a pattern pixel
/// brighter than mid-grey darkens the pixel below by as much, and a darker one lightens it,
/// scaled by the alpha; alpha stays. In colour mode the pattern is laid over the pixels with the
/// alpha as its opacity. Wants a 32-bit image.
///
/// Works in place on the image it is given and owns the pattern it took over; an image it does
/// not accept is left as it was.
class TESSARINE_API FCPixelFillPattern : public FCSinglePixelProcessBase {
public:
    /// Takes over `pattern`, which may be null (then every image is refused), and converts it to
    /// 24 bits; `alpha` is clamped into 0..255.
    FCPixelFillPattern(FCObjImage* pattern, int alpha, bool texture);
    ~FCPixelFillPattern() override;

    bool AcceptsImage(const FCObjImage& image) override;
    void ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) override;

private:
    std::unique_ptr<FCObjImage> m_pattern;
    int m_alpha;
    bool m_texture;
};

/// Adds noise of about a normal distribution to blue, green and red: one value for all three, or
/// one per channel. Draws from the engine's `rand()`, which it seeds from the clock when made.
/// Works in place on the image it is given; an image it does not accept is left as it was.
class TESSARINE_API FCPixelNoisify : public FCSinglePixelProcessBase {
public:
    static constexpr int kMaxLevel = 100;

    /// `level` is clamped into 0..100; at 0 the image stays as it is, though the generator is
    /// still drawn from.
    FCPixelNoisify(int level, bool perChannel);

    void ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) override;

private:
    int m_level;
    bool m_perChannel;
};

/// Each pixel takes a random pixel of the square of `size` pixels a side around it, alpha
/// included, from a copy of the image as it was (without memory for it the image stays). Draws from
/// the engine's `rand()`, which it seeds from the clock when made. Works in place on the image
/// it is given and keeps its copy until it is deleted; an image it does not accept is left as it
/// was.
class TESSARINE_API FCPixelSplash : public FCSinglePixelProcessBase {
public:
    static constexpr int kMinSize = 3;

    /// `size` is raised to at least 3.
    explicit FCPixelSplash(int size);

    void BeforeProcess(FCObjImage& image) override;
    void ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) override;

private:
    int m_size;
};

/// Cuts the image into square cells of `spacing` pixels that stand out by `depth` levels: a dark
/// line along the top and right of every cell and a light one along its bottom and left (the
/// other way round for a negative depth). Works in place on the image it is given; an image it
/// does not accept is left as it was.
class TESSARINE_API FCPixel3DGrid : public FCSinglePixelProcessBase {
public:
    /// `spacing` is raised to at least 1.
    FCPixel3DGrid(int spacing, int depth);

    void ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) override;

private:
    int m_spacing;
    int m_depth;
};
