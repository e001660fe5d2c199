#include <tessarine/platform/codecs/image_codec.h>

#include "platform/codecs/codec.h"

#include <array>

namespace tessarine {

namespace {

using codecs::Codec;

// A TGA file has no signature, so it is tried only when every other format has declined.
constexpr std::array<const Codec*, 6> kCodecs = {
    &codecs::kPngCodec, &codecs::kJpegCodec, &codecs::kGifCodec,
    &codecs::kBmpCodec, &codecs::kTiffCodec, &codecs::kTgaCodec,
};

const Codec* Recognise(std::span<const BYTE> file) {
    for (const Codec* codec : kCodecs) {
        if (codec->probe(file)) {
            return codec;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<ImageInfo> ProbeImage(std::span<const BYTE> file) {
    for (const Codec* codec : kCodecs) {
        if (std::optional<ImageInfo> info = codec->probe(file)) {
            return info;
        }
    }
    return std::nullopt;
}

std::optional<DecodedImage> DecodeImage(std::span<const BYTE> file, int maxReduction) {
    const Codec* codec = Recognise(file);
    return codec ? codec->decode(file, maxReduction) : std::nullopt;
}

std::optional<DecodedImage> DecodeImageInEighths(std::span<const BYTE> file, int eighths) {
    const Codec* codec = Recognise(file);
    if (codec == &codecs::kJpegCodec) {
        return codecs::DecodeJpegInEighths(file, eighths);
    }
    return codec ? codec->decode(file, 1) : std::nullopt;
}

std::optional<Bytes> EncodeImage(const PixelBuffer& pixels, ImageFormat format, int jpegQuality) {
    if (pixels.IsEmpty()) {
        return std::nullopt;
    }
    for (const Codec* codec : kCodecs) {
        if (codec->format == format) {
            return codec->encode(pixels, jpegQuality);
        }
    }
    return std::nullopt;
}

}  // namespace tessarine
