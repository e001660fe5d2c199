#pragma once

#include <tessarine/platform/codecs/image_codec.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/types.h>

#include <memory>
#include <vector>

class FCInterface_PixelProcess;

/// Told how far a long operation has come. The default keeps the last value; a host overrides
/// `SetProgress` to show it.
class TESSARINE_API FCObjProgress {
public:
    virtual ~FCObjProgress();

    /// Back to 0, before an operation starts.
    virtual void ResetProgress();

    /// `percent` of the work is done, 0 to 100.
    virtual void SetProgress(int percent);

    int GetProgress() const { return m_percent; }

private:
    int m_percent = 0;
};

/// An image of 8-bit grey, 24-bit BGR or 32-bit BGRA pixels (straight, not premultiplied alpha).
///
/// Row 0 is the top row and rows follow each other with no padding, `GetPitch()` bytes apart. The
/// image also carries a position, which only its users give a meaning; copies take it along, and
/// neither the pixels' operations nor `Create` change it.
///
/// An image is a value: copies are deep, and one thread at a time may use it. Every operation
/// that can fail leaves the image as it was when it fails.
class TESSARINE_API FCObjImage {
public:
    FCObjImage();
    FCObjImage(const FCObjImage& other);
    FCObjImage(FCObjImage&& other) noexcept;
    FCObjImage& operator=(const FCObjImage& other);
    FCObjImage& operator=(FCObjImage&& other) noexcept;
    ~FCObjImage();

    /// Replaces the pixels by `width` x `height` pixels of `colorBits` (8, 24 or 32), every byte 0.
    /// False for another depth, for a size beyond the limits of a bitmap and when memory runs out.
    bool Create(int width, int height, int colorBits);

    /// Drops the pixels; the image is no longer valid.
    void Destroy();

    bool IsValidImage() const { return !m_bits.empty(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    /// 8, 24 or 32; 0 for an image that is not valid.
    int ColorBits() const { return m_colorBits; }

    int BytesPerPixel() const { return m_colorBits / 8; }
    int GetPitch() const { return m_width * BytesPerPixel(); }

    /// The bytes of pixel (x, y): blue, green, red and, at 32 bits, alpha; the grey level at 8.
    /// Null outside the image. The pointer holds until the pixels are next replaced.
    BYTE* GetBits(int x, int y);
    const BYTE* GetBits(int x, int y) const;

    CPoint GetPosition() const { return m_position; }
    void SetPosition(CPoint position) { m_position = position; }

    /// Grey becomes three equal channels; 32 bits lose their alpha. True when already 24 bits.
    bool ConvertTo24Bit();

    /// Adds opaque alpha to grey or 24-bit pixels. True when already 32 bits.
    bool ConvertTo32Bit();

    /// Grows the image by the given number of pixels on each side. The new pixels copy the nearest
    /// edge pixel when `copyEdge` is set and are 0 (transparent black) otherwise. False for a
    /// negative width, a size beyond the limits or an image that is not valid.
    bool ExpandFrame(bool copyEdge, int left, int top, int right, int bottom);

    /// Reads a BMP, TGA, PNG, JPEG, GIF or TIFF file, or a Windows or enhanced metafile, recognised
    /// by its content, from a path in the ANSI code page. Pixels with alpha and metafiles give 32
    /// bits, all others 24. False, with the image as it was, when the file cannot be read or
    /// decoded.
    bool Load(const char* path);

    /// Writes the file in the format that the extension of `path` (ANSI code page) names: bmp,
    /// tga, png, jpg or jpeg, gif, tif or tiff, letters in any case. A failure leaves an existing
    /// file as it was. False for an image that is not valid, another extension or a failed write.
    bool Save(const char* path, int jpegQuality = tessarine::kDefaultJpegQuality) const;

    /// Takes the pixels of a bitmap: 24 bits from a format without alpha of up to 24 bits, 32
    /// bits from any other. False, with the image as it was, for a bitmap without pixels.
    bool FromBitmap(const Gdiplus::Bitmap& bitmap);

    /// A new bitmap of these pixels, owned by the caller: 32-bit ARGB from 32 bits, 24-bit RGB
    /// from 24 bits and from grey. Null for an image that is not valid or when memory runs out.
    std::unique_ptr<Gdiplus::Bitmap> CreateBitmap() const;

    /// Runs `processor` over the image: when it accepts the image, it is told that processing
    /// begins, then sees every pixel row by row from the top, left to right (or the whole image
    /// once, as its kind says), and is told that processing ends. A given `progress` is reset
    /// before and, pixel by pixel, told the share of rows done; a whole-image processor receives
    /// it.
    void SinglePixelProcessProc(FCInterface_PixelProcess& processor,
                                FCObjProgress* progress = nullptr);

private:
    int m_width = 0;
    int m_height = 0;
    int m_colorBits = 0;
    std::vector<BYTE> m_bits;
    CPoint m_position;
};
