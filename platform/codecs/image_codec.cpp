/*
 * Picks a codec for a file or a format and hands the work to it. Reading tries the codecs in table
 * order and takes the first whose probe accepts the bytes; writing looks the codec up by its
 * format instead. Nothing is kept between calls, and a file that no codec accepts, or a format or
 * extension absent from the tables, gives an empty result.
 */
#include <tessarine/platform/codecs/image_codec.h>

#include "platform/codecs/codec.h"

#include <algorithm>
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

// Repeats the search of `Recognise` so that it can keep the probe's answer; finding the codec
// first would mean probing the file twice.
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

// Only a JPEG goes to the decoder that scales in eighths; another format is decoded with a
// reduction limit of 1, whatever `eighths` says.
std::optional<DecodedImage> DecodeImageInEighths(std::span<const BYTE> file, int eighths) {
    const Codec* codec = Recognise(file);
    if (codec == &codecs::kJpegCodec) {
        return codecs::DecodeJpegInEighths(file, eighths);
    }
    return codec ? codec->decode(file, 1) : std::nullopt;
}

std::optional<ImageFormat> FormatForExtension(std::string_view extension) {
    struct Entry {
        std::string_view extension;
        ImageFormat format;
    };
    static constexpr Entry kWriters[] = {
        {"bmp", ImageFormat::Bmp},  {"tga", ImageFormat::Tga},   {"png", ImageFormat::Png},
        {"jpg", ImageFormat::Jpeg}, {"jpeg", ImageFormat::Jpeg}, {"gif", ImageFormat::Gif},
        {"tif", ImageFormat::Tiff}, {"tiff", ImageFormat::Tiff},
    };
    // Folds the case of the first argument alone, so the table entries must stay in lower case:
    // "JPG" matches "jpg". Lengths must agree too, so ".jpg" with its dot matches nothing.
    const auto sameLetters = [](std::string_view a, std::string_view b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return (x >= 'A' && x <= 'Z' ? x - 'A' + 'a' : x) == y;
        });
    };
    for (const Entry& entry : kWriters) {
        if (sameLetters(extension, entry.extension)) {
            return entry.format;
        }
    }
    return std::nullopt;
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
