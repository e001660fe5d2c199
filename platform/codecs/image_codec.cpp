#include <tessarine/platform/codecs/image_codec.h>

#include "platform/codecs/codec.h"

#include <array>
#include <functional>

namespace tessarine {

namespace {

using codecs::Codec;

// A TGA file has no signature, so it is tried only when every other format has declined.
constexpr std::array<const Codec*, 6> kRecognitionOrder = {
    &codecs::kPngCodec, &codecs::kJpegCodec, &codecs::kGifCodec,
    &codecs::kBmpCodec, &codecs::kTiffCodec, &codecs::kTgaCodec,
};

const Codec* Recognise(std::span<const BYTE> file, std::optional<ImageInfo>& info) {
    for (const Codec* codec : kRecognitionOrder) {
        info = codec->probe(file);
        if (info) {
            return codec;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<ImageInfo> ProbeImage(std::span<const BYTE> file) {
    std::optional<ImageInfo> info;
    Recognise(file, info);
    return info;
}

std::optional<DecodedImage> DecodeImage(std::span<const BYTE> file, int maxReduction) {
    std::optional<ImageInfo> info;
    const Codec* codec = Recognise(file, info);
    if (!codec) {
        return std::nullopt;
    }
    return codec->decode(file, maxReduction);
}

std::optional<Bytes> EncodeImage(const PixelBuffer& pixels, ImageFormat format, int jpegQuality) {
    if (pixels.IsEmpty()) {
        return std::nullopt;
    }
    for (const Codec* codec : kRecognitionOrder) {
        if (codec->format == format) {
            return codec->encode(pixels, jpegQuality);
        }
    }
    return std::nullopt;
}

}  // namespace tessarine
