#pragma once

#include <tessarine/platform/codecs/image_codec.h>

#include <optional>
#include <span>

namespace tessarine::codecs {

/// One file format. `probe` answers only for a file of its own format, from the header alone.
/// `decode` and `encode` trust nothing: they give nothing for a file they cannot read whole.
struct Codec {
    ImageFormat format;
    std::optional<ImageInfo> (*probe)(std::span<const BYTE> file);
    std::optional<DecodedImage> (*decode)(std::span<const BYTE> file, int maxReduction);
    std::optional<Bytes> (*encode)(const PixelBuffer& pixels, int jpegQuality);
};

extern const Codec kBmpCodec;
extern const Codec kGifCodec;
extern const Codec kJpegCodec;
extern const Codec kPngCodec;
extern const Codec kTgaCodec;
extern const Codec kTiffCodec;

/// A JPEG decoded at `eighths` / 8 of its size a side, 1 to 8, rounded up.
std::optional<DecodedImage> DecodeJpegInEighths(std::span<const BYTE> file, int eighths);

}  // namespace tessarine::codecs
