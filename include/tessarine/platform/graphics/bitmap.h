#pragma once

#include <tessarine/platform/codecs/pixel_buffer.h>
#include <tessarine/platform/graphics/gdiplus_types.h>
#include <tessarine/platform/system/export.h>

#include <cstdint>
#include <memory>
#include <vector>

// Images in memory and as files. A bitmap's pixels are straight BGRA (see PixelBuffer); copies
// share them until one is written. An image owns its pixels; the images that `Clone`, `FromFile`
// and `MakeBitmap` make belong to the caller, and the copy that `LockBits` hands out belongs to
// the bitmap and lasts until `UnlockBits`. A failure shows in the returned status and in
// `GetLastStatus`: a bitmap that could not be made or loaded is empty, and a failed operation
// leaves the pixels as they were.

namespace Gdiplus {
class Image;
class Bitmap;
}  // namespace Gdiplus

namespace tessarine {
PixelBuffer PixelsOf(const Gdiplus::Image& image);
void SetPixels(Gdiplus::Bitmap& bitmap, PixelBuffer pixels);
std::unique_ptr<Gdiplus::Bitmap> MakeBitmap(PixelBuffer pixels);
struct ImageAccess;
}  // namespace tessarine

namespace Gdiplus {

/// How `LockBits` hands out pixels.
enum ImageLockMode {
    ImageLockModeRead = 1,
    ImageLockModeWrite = 2,
    ImageLockModeUserInputBuf = 4,
};

/// A locked rectangle of pixels: rows `Stride` bytes apart from `Scan0`.
struct BitmapData {
    UINT Width = 0;
    UINT Height = 0;
    INT Stride = 0;
    Gdiplus::PixelFormat PixelFormat = PixelFormatUndefined;
    void* Scan0 = nullptr;
    std::uintptr_t Reserved = 0;
};

/// The parameter kinds of an encoder.
inline constexpr DWORD EncoderParameterValueTypeLong = 4;

/// The quality of a JPEG, one value of the type above from 0 to 100.
inline constexpr GUID EncoderQuality = {
    0x1D5BE4B5, 0xFA4A, 0x452D, {0x9C, 0xDD, 0x5D, 0xB3, 0x51, 0x05, 0xE7, 0xEB}};

struct EncoderParameter {
    GUID Guid;
    DWORD NumberOfValues;
    DWORD Type;
    void* Value;
};

struct EncoderParameters {
    UINT Count;
    EncoderParameter Parameter[1];
};

/// An image encoder; the texts live as long as the library.
struct ImageCodecInfo {
    CLSID Clsid;
    GUID FormatID;
    const wchar_t* CodecName;
    const wchar_t* DllName;
    const wchar_t* FormatDescription;
    const wchar_t* FilenameExtension;
    const wchar_t* MimeType;
    DWORD Flags;
    DWORD Version;
    DWORD SigCount;
    DWORD SigSize;
    const BYTE* SigPattern;
    const BYTE* SigMask;
};

/// The number of encoders and the bytes that `GetImageEncoders` needs for them.
TESSARINE_API Status GetImageEncodersSize(UINT* count, UINT* size);

/// Fills `encoders`, `size` bytes, with the list of encoders.
TESSARINE_API Status GetImageEncoders(UINT count, UINT size, ImageCodecInfo* encoders);

/// Quarter turns and mirrors, in the order: turn clockwise, then mirror left to right.
enum RotateFlipType {
    RotateNoneFlipNone = 0,
    Rotate90FlipNone = 1,
    Rotate180FlipNone = 2,
    Rotate270FlipNone = 3,
    RotateNoneFlipX = 4,
    Rotate90FlipX = 5,
    Rotate180FlipX = 6,
    Rotate270FlipX = 7,
    RotateNoneFlipY = Rotate180FlipX,
};

/// A raster image. Its status tells whether it holds pixels: an image that could not be made or
/// loaded is empty and answers 0 for its size.
class TESSARINE_API Image {
public:
    virtual ~Image();

    /// A copy, which the caller owns; null when memory runs out.
    virtual Image* Clone() const;

    UINT GetWidth() const;
    UINT GetHeight() const;
    Gdiplus::PixelFormat GetPixelFormat() const { return m_format; }

    /// The status of the construction, or of the last operation that failed since.
    Status GetLastStatus() const;

    /// Writes the image with the encoder `clsid`. A failed save leaves an existing file as it was.
    Status Save(const wchar_t* file, const CLSID* clsid,
                const EncoderParameters* parameters = nullptr);

    Status RotateFlip(RotateFlipType type);

protected:
    Image() = default;
    Image(const Image&) = default;
    Image& operator=(const Image&) = default;

    Status Fail(Status status) const {
        m_status = status;
        return status;
    }

    tessarine::PixelBuffer m_pixels;
    Gdiplus::PixelFormat m_format = PixelFormatUndefined;
    mutable Status m_status = Ok;

    friend tessarine::PixelBuffer tessarine::PixelsOf(const Image& image);
    friend struct tessarine::ImageAccess;
};

/// A raster image that can be made, decoded, cut, locked and written pixel by pixel. A size
/// beyond the limits, an unknown format, or a file that cannot be read or decoded gives an empty
/// bitmap whose status says why. A clone starts unlocked, even of a locked bitmap; a whole clone
/// shares the pixels.
class TESSARINE_API Bitmap : public Image {
public:
    /// Transparent black pixels; opaque black in a format without alpha.
    Bitmap(INT width, INT height, Gdiplus::PixelFormat format = PixelFormat32bppARGB);

    /// Decodes the first picture of a file, recognised by its content.
    explicit Bitmap(const wchar_t* file, BOOL useEmbeddedColorManagement = FALSE);

    /// Copies rows `stride` bytes apart from `scan0` in `format`.
    Bitmap(INT width, INT height, INT stride, Gdiplus::PixelFormat format, const BYTE* scan0);

    /// As the constructor from a file, owned by the caller.
    static Bitmap* FromFile(const wchar_t* file, BOOL useEmbeddedColorManagement = FALSE);

    Bitmap* Clone() const override;

    /// A copy of a part, converted to `format`; null when the part is not inside the image.
    Bitmap* Clone(const Rect& part, Gdiplus::PixelFormat format) const;
    Bitmap* Clone(INT x, INT y, INT width, INT height, Gdiplus::PixelFormat format) const;

    /// Hands out the pixels of `part` (the whole image when null) in `format`; writes reach the
    /// bitmap at `UnlockBits`. One lock at a time.
    Status LockBits(const Rect* part, UINT flags, Gdiplus::PixelFormat format, BitmapData* locked);
    Status UnlockBits(BitmapData* locked);

    Status GetPixel(INT x, INT y, Color* color) const;
    Status SetPixel(INT x, INT y, const Color& color);

private:
    struct Lock;

    Bitmap(tessarine::PixelBuffer pixels, Gdiplus::PixelFormat format);
    void TakeDecoded(const wchar_t* file);

    std::shared_ptr<Lock> m_lock;

    friend void tessarine::SetPixels(Bitmap& bitmap, tessarine::PixelBuffer pixels);
    friend std::unique_ptr<Bitmap> tessarine::MakeBitmap(tessarine::PixelBuffer pixels);
};

}  // namespace Gdiplus

namespace tessarine {

/// The pixels of an image, shared with it until one of them is written.
TESSARINE_API PixelBuffer PixelsOf(const Gdiplus::Image& image);

/// Replaces the pixels of a bitmap, which takes the size of `pixels`.
TESSARINE_API void SetPixels(Gdiplus::Bitmap& bitmap, PixelBuffer pixels);

/// A new 32-bit ARGB bitmap that shares `pixels`, owned by the caller; one whose status is
/// `OutOfMemory` for an empty buffer.
TESSARINE_API std::unique_ptr<Gdiplus::Bitmap> MakeBitmap(PixelBuffer pixels);

}  // namespace tessarine
