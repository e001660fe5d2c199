/*
 * Eight threads encode and decode the same small picture in every format at once, to show up any
 * state the codecs might share between calls. A damaged file is decoded in each round too, so the
 * failure path runs alongside the successful ones.
 */
#include <tessarine/platform/codecs/image_codec.h>

#include "fixtures.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

TEST(Codecs, WorkOnManyThreadsAtOnce) {
    const PixelBuffer source = MakePixels(
        2, {Rgba(200, 100, 50, 40), Rgba(10, 220, 30), Rgba(90, 60, 250, 128), Rgba(1, 2, 3, 0)});
    const std::vector<ImageFormat> lossless = {ImageFormat::Bmp, ImageFormat::Png, ImageFormat::Tga,
                                               ImageFormat::Tiff};
    // The PNG signature and header chunk take 33 bytes, so 40 bytes end inside the next chunk's
    // start and leave no pixel data.
    const Bytes damaged = Prefix(*EncodeImage(source, ImageFormat::Png), 40);
    std::atomic<int> failures = 0;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 8; ++worker) {
        // Workers capture locals by reference, so all of them have to be joined before the
        // function returns. They count failures in an atomic, which is checked once at the end.
        workers.emplace_back([&] {
            for (int round = 0; round < 25; ++round) {
                for (ImageFormat format : lossless) {
                    const std::optional<Bytes> file = EncodeImage(source, format);
                    const std::optional<DecodedImage> image =
                        file ? DecodeImage(*file) : std::nullopt;
                    if (!image || PixelsOf(image->pixels) != PixelsOf(source)) {
                        ++failures;
                    }
                }
                const std::optional<Bytes> gif = EncodeImage(source, ImageFormat::Gif);
                const std::optional<Bytes> jpeg = EncodeImage(source, ImageFormat::Jpeg);
                // GIF and JPEG need not return the exact colours, so these only have to decode.
                if (!gif || !DecodeImage(*gif) || !jpeg || !DecodeImage(*jpeg, 2) ||
                    DecodeImage(damaged)) {
                    ++failures;
                }
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace tessarine::test
