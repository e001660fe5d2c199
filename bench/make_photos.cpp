// Makes the benchmark's photos: each picture given is scaled to cover 4000 x 3000, cut to it,
// given light noise so that it compresses like a photo, about 3 MB as a JPEG of quality 90.
// usage: tessarine_make_photos OUTPUT_FOLDER PICTURE...

#include <tessarine/platform/codecs/image_codec.h>
#include <tessarine/platform/system/files.h>

#include "platform/graphics/raster/raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr CSize kPhoto(4000, 3000);
constexpr int kQuality = 90;
constexpr int kMostNoise = 24;  // levels either way
constexpr std::size_t kWantedBytes = 3'000'000;
constexpr int kTries = 5;

std::vector<BYTE> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The centred part of `size` with the photo's proportions.
tessarine::raster::Area Covering(CSize size) {
    // The wanted ratio is 4000 / 3000 = 1.333. A 6000 x 3000 picture is wider, so it keeps its
    // height, takes a width of 4000 and loses 1000 on each side; a 3000 x 3000 one keeps its width
    // and takes a height of 2250, starting at 375.
    const double wanted = double(kPhoto.cx) / kPhoto.cy;
    if (double(size.cx) / size.cy > wanted) {
        const double width = size.cy * wanted;
        return {(size.cx - width) / 2, 0, width, double(size.cy)};
    }
    const double height = size.cx / wanted;
    return {0, (size.cy - height) / 2, double(size.cx), height};
}

// Steps a linear congruential generator held by the caller and turns its top eight bits into an
// offset from -noise to noise: a noise of 12 takes the remainder by 25, less 12. The clamp keeps
// 250 + 12 at 255 instead of letting it wrap round to a dark value.
BYTE Noisy(BYTE value, int noise, std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    const int offset = static_cast<int>(state >> 24) % (2 * noise + 1) - noise;
    return static_cast<BYTE>(std::clamp(value + offset, 0, 255));
}

std::optional<tessarine::Bytes> WithNoise(const tessarine::PixelBuffer& picture, int noise,
                                          int seed) {
    tessarine::PixelBuffer photo = picture;
    std::uint32_t state = 2654435761u * static_cast<std::uint32_t>(seed + 1);
    for (RGBQUAD& pixel : photo.MutablePixels()) {
        // Braces evaluate from left to right, so the three channels draw their numbers in a fixed
        // order and a seed repeats its noise on each try.
        pixel = {Noisy(pixel.rgbBlue, noise, state), Noisy(pixel.rgbGreen, noise, state),
                 Noisy(pixel.rgbRed, noise, state), 255};
    }
    photo.MarkOpaque();
    return tessarine::EncodeImage(photo, tessarine::ImageFormat::Jpeg, kQuality);
}

bool Make(const std::filesystem::path& source, const std::filesystem::path& target, int seed) {
    const std::vector<BYTE> file = ReadAll(source);
    std::optional<tessarine::DecodedImage> decoded = tessarine::DecodeImage(file);
    if (!decoded) {
        return false;
    }
    const tessarine::PixelBuffer picture =
        tessarine::raster::Scale(decoded->pixels, Covering(decoded->pixels.Size()), kPhoto,
                                 tessarine::raster::Filter::Bicubic);
    // The noise that brings the file nearest to the wanted size, found by halving.
    int low = 0;
    int high = kMostNoise;
    std::optional<tessarine::Bytes> jpeg;
    // Relies on more noise making a larger file. The first try is 12; a file that is too small
    // leads to 18, any other to 5. Five tries are enough to use up the 25 levels.
    for (int i = 0; i < kTries && low <= high; ++i) {
        const int noise = (low + high) / 2;
        jpeg = WithNoise(picture, noise, seed);
        if (!jpeg) {
            return false;
        }
        if (jpeg->size() < kWantedBytes) {
            low = noise + 1;
        } else {
            high = noise - 1;
        }
    }
    // The loop runs at least once, so the optional is filled here. A target that cannot be opened
    // leaves the stream failed, and the result is false.
    std::ofstream out(target, std::ios::binary);
    out.write(reinterpret_cast<const char*>(jpeg->data()),
              static_cast<std::streamsize>(jpeg->size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER PICTURE...\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (int i = 2; i < argc; ++i) {
        char name[32];
        // Argument 2 becomes photo01.jpg. The leading zero keeps the names in order when sorted as
        // text, up to photo99.
        std::snprintf(name, sizeof name, "photo%02d.jpg", i - 1);
        if (!Make(argv[i], folder / name, i)) {
            std::fprintf(stderr, "%s: cannot make a photo of %s\n", argv[0], argv[i]);
            return 1;
        }
    }
    return 0;
}
