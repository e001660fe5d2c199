#pragma once

#include <tessarine/platform/codecs/pixel_buffer.h>
#include <tessarine/platform/system/types.h>

#include <optional>
#include <span>
#include <string_view>

// Raster image files to pixels and back. The bytes may be anyone's: a damaged file gives nothing,
// and no codec prints. All of this may be used from any thread.

namespace tessarine {

enum class ImageFormat { Bmp, Gif, Jpeg, Png, Tga, Tiff };

inline constexpr int kDefaultJpegQuality = 80;

struct ImageInfo {
    ImageFormat format;
    CSize size;     ///< at full resolution, within the limits of a bitmap
    bool hasAlpha;  ///< the file can hold pixels that are not opaque
};

struct DecodedImage {
    ImageInfo info;
    PixelBuffer pixels;

    /// One decoded pixel stands for this many a side of the full image. The last column and row
    /// may stand for fewer: the decoded size is the full size divided by this, rounded up.
    int reduction = 1;

    /// The decoded size a side in eighths of the full size, rounded up.
    int eighths = 8;
};

/// Recognises a file by its content and reads its header only.
TESSARINE_API std::optional<ImageInfo> ProbeImage(std::span<const BYTE> file);

/// Decodes the first picture of a file. A JPEG is reduced by the largest of 2, 4 and 8 that does
/// not exceed `maxReduction`; one that is cut short shows the part that is there.
TESSARINE_API std::optional<DecodedImage> DecodeImage(std::span<const BYTE> file,
                                                      int maxReduction = 1);

/// Decodes the first picture of a file at `eighths` / 8 of its size a side (1 to 8) where its
/// format allows it, as JPEG does; other formats decode whole. The decoded size is rounded up.
TESSARINE_API std::optional<DecodedImage> DecodeImageInEighths(std::span<const BYTE> file,
                                                               int eighths);

/// The format in which a file named with `extension` (without its dot, in any case) is written;
/// none for an extension that no codec writes.
TESSARINE_API std::optional<ImageFormat> FormatForExtension(std::string_view extension);

/// The bytes of a file of `pixels`. JPEG has no alpha and shows them over white.
TESSARINE_API std::optional<Bytes> EncodeImage(const PixelBuffer& pixels, ImageFormat format,
                                               int jpegQuality = kDefaultJpegQuality);

}  // namespace tessarine
