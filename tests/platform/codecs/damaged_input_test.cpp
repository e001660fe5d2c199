/*
 * Files that are foreign, cut short or at odds with themselves have to yield an empty result,
 * without a crash or a message on stderr. Some tests shorten files that the encoders wrote, while
 * others build tiny files by hand that claim huge sizes. The same hand-made files are also decoded
 * at a small size, which shows that it is the claimed size that gets them refused.
 */
#include <tessarine/platform/codecs/image_codec.h>

#include "fixtures.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

constexpr std::array kAllFormats = {ImageFormat::Bmp, ImageFormat::Gif, ImageFormat::Jpeg,
                                    ImageFormat::Png, ImageFormat::Tga, ImageFormat::Tiff};

/// Every test here also checks that the codecs kept their complaints to themselves.
class DamagedInput : public ::testing::Test {
protected:
    // Capturing starts before each test and has to be ended by the matching call in TearDown, as
    // GoogleTest allows just one stderr capture at a time.
    void SetUp() override { ::testing::internal::CaptureStderr(); }
    void TearDown() override { EXPECT_EQ(::testing::internal::GetCapturedStderr(), ""); }

    // Probing and both ways of decoding are checked, since a header that probing accepts could
    // still fail later, and the other way round.
    static void ExpectNothing(const Bytes& file) {
        EXPECT_FALSE(ProbeImage(file));
        EXPECT_FALSE(DecodeImage(file));
        EXPECT_FALSE(DecodeImage(file, 8));
    }
};

PixelBuffer Sample() {
    PixelBuffer pixels = PixelBuffer::Create(16, 16);
    BYTE level = 0;
    for (RGBQUAD& pixel : pixels.MutablePixels()) {
        // Adding 37 modulo 256 visits every byte value once before repeating, so all 256 pixels
        // differ and compress poorly. `level | 1` keeps alpha from ever being zero.
        pixel = Rgba(level, static_cast<BYTE>(255 - level), 90, static_cast<BYTE>(level | 1));
        level = static_cast<BYTE>(level + 37);
    }
    return pixels;
}

TEST_F(DamagedInput, NothingComesOfEmptyOrForeignBytes) {
    ExpectNothing({});
    ExpectNothing({0x42});
    ExpectNothing(ByteBuilder().Append("Plain words, no picture at all.").Get());
    ExpectNothing(Bytes(4096, 0));
}

TEST_F(DamagedInput, NothingComesOfAHeaderCutShort) {
    // The headers are at least this long in every format written here.
    for (ImageFormat format : kAllFormats) {
        SCOPED_TRACE(static_cast<int>(format));
        const std::optional<Bytes> file = EncodeImage(Sample(), format);
        ASSERT_TRUE(file);
        for (std::size_t length : {1, 2, 3, 5, 8, 12, 17}) {
            SCOPED_TRACE(length);
            ExpectNothing(Prefix(*file, length));
        }
    }
}

TEST_F(DamagedInput, NothingComesOfPixelDataCutShortInTheFormatsThatCannotShowPart) {
    // JPEG and TIFF are left out, as a part of their picture may still be shown. Half a file keeps
    // its header, so only decoding is expected to fail here, not probing.
    for (ImageFormat format :
         {ImageFormat::Bmp, ImageFormat::Gif, ImageFormat::Png, ImageFormat::Tga}) {
        SCOPED_TRACE(static_cast<int>(format));
        const std::optional<Bytes> file = EncodeImage(Sample(), format);
        ASSERT_TRUE(file);
        EXPECT_FALSE(DecodeImage(Prefix(*file, file->size() / 2)));
    }
}

struct Size {
    std::uint32_t width;
    std::uint32_t height;
};

/// The smallest files of each format that this module reads, claiming any size.
std::vector<Bytes> FilesClaiming(Size size) {
    // GIF and TGA store sizes in 16 bits. The sizes used in this file are at most 32768, so the
    // casts lose nothing.
    const WORD width = static_cast<WORD>(size.width);
    const WORD height = static_cast<WORD>(size.height);
    std::vector<Bytes> files;
    // Pixel data starts at 54, right after the 14-byte and 40-byte headers. The first 24 of the
    // 1000 zeros complete the header, which makes the data uncompressed, and the rest serve as
    // pixels.
    files.push_back(ByteBuilder()
                        .Append("BM")
                        .U32(1000)
                        .U32(0)
                        .U32(54)
                        .U32(40)
                        .U32(size.width)
                        .U32(size.height)
                        .U16(1)
                        .U16(24)
                        .Append(Bytes(1000, 0))
                        .Get());
    // The data is capped at 16 rows of 64 pixels, so a huge claim does not need a huge file. Each
    // row has one extra byte for its filter type, which makes 2 * (1 + 2) = 6 bytes at 2 x 2.
    const std::size_t pngRows = std::min<std::size_t>(size.height, 16);
    files.push_back(MakePng(size.width, size.height, 8, 0,
                            Bytes(pngRows * (1 + std::min<std::size_t>(size.width, 64)), 0)));
    // Only the screen claims the given size. The single frame is 1 x 1, so its pixel data stays
    // valid whatever the claim.
    files.push_back(ByteBuilder()
                        .Append("GIF89a")
                        .U16(width)
                        .U16(height)
                        .Append({0x80, 0, 0, 0, 0, 0, 255, 255, 255})
                        .Append({0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0})
                        .Append(GifPixelData(2, {1}))
                        .U8(0x3B)
                        .Get());
    files.push_back(ByteBuilder()
                        .Append({0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0})
                        .U16(width)
                        .U16(height)
                        .Append({24, 0x20})
                        .Append(Bytes(1000, 0))
                        .Get());
    // One directory: width, length, 8 bits, grey, one strip at 200, one sample, its length.
    ByteBuilder tiff;
    tiff.Append({'I', 'I', 42, 0}).U32(8).U16(7);
    // Each entry has a count of one. Writing the value as 32 bits also suits the 16-bit type 3,
    // because in little-endian order the value then fills the first two bytes.
    const auto tag = [&](WORD id, WORD type, std::uint32_t value) {
        tiff.U16(id).U16(type).U32(1).U32(value);
    };
    // TIFF wants the entries sorted by tag number, and their count has to match the 7 written
    // above.
    tag(256, 4, size.width);
    tag(257, 4, size.height);
    tag(258, 3, 8);
    tag(262, 3, 1);
    tag(273, 4, 200);
    tag(277, 3, 1);
    tag(279, 4, 100);
    // The directory ends at 8 + 2 + 7 * 12 + 4 = 98 bytes. With 300 zeros after it the file
    // reaches 398, so the strip from 200 to 300 lies inside it.
    files.push_back(tiff.U32(0).Append(Bytes(300, 0)).Get());
    return files;
}

// This backs up the test below: the files are readable at 2 x 2, so when they are refused there,
// the claimed size is the reason.
TEST_F(DamagedInput, TheSmallestFilesAreReadAtAnAllowedSize) {
    for (const Bytes& file : FilesClaiming({2, 2})) {
        const std::optional<DecodedImage> image = DecodeImage(file);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixels.Size(), CSize(2, 2));
    }
}

TEST_F(DamagedInput, NothingComesOfASizeBeyondTheLimits) {
    // Too wide; too many pixels though each side is allowed; and no pixels at all.
    for (const Size size : {Size{32768, 1}, Size{20000, 20000}, Size{0, 5}}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        for (const Bytes& file : FilesClaiming(size)) {
            // Probing has to refuse these as well, so the limits must already apply when only the
            // header is read.
            ExpectNothing(file);
        }
    }
}

TEST_F(DamagedInput, NothingComesOfAJpegClaimingTooManyPixels) {
    Bytes file = MakeFlatJpeg({200}, false);
    // The frame header's height and width follow its marker, length and precision.
    const std::array<BYTE, 2> frameMarker = {0xFF, 0xC0};
    const auto frame =
        std::search(file.begin(), file.end(), frameMarker.begin(), frameMarker.end());
    // Stops the test if the marker is not found, as the copy below would otherwise write past the
    // end.
    ASSERT_NE(frame, file.end());
    const std::array<BYTE, 4> huge = {0xFF, 0xF0, 0xFF, 0xF0};
    // Skips two bytes of marker, two of length and one of precision. Height and width then both
    // read 0xFFF0, or 65520.
    std::copy(huge.begin(), huge.end(), frame + 5);
    ExpectNothing(file);
}

TEST_F(DamagedInput, NothingComesOfAGifFrameFarLargerThanItsScreen) {
    // The 2 x 2 screen is within the limits and the frame alone is too large, so checking the
    // screen size is not enough. The data holds just four pixels.
    const Bytes file = ByteBuilder()
                           .Append("GIF89a")
                           .U16(2)
                           .U16(2)
                           .Append({0x80, 0, 0, 0, 0, 0, 255, 255, 255})
                           .Append({0x2C, 0, 0, 0, 0})
                           .U16(65535)
                           .U16(65535)
                           .U8(0)
                           .Append(GifPixelData(2, {1, 1, 1, 1}))
                           .U8(0x3B)
                           .Get();
    EXPECT_FALSE(DecodeImage(file));
}

// Everything but the height is in order: the data starts at 14 + 40 + 8 = 62, after a two-entry
// palette, and {1, 1, 0, 1} is a run of one pixel followed by the end of the bitmap. The refusal
// therefore has to come from the combination of compression and row order.
TEST_F(DamagedInput, NothingComesOfRleDataInARowOrderItCannotHave) {
    // A negative height means rows from the top, which RLE data cannot be.
    const Bytes file = ByteBuilder()
                           .Append("BM")
                           .U32(70)
                           .U32(0)
                           .U32(62)
                           .U32(40)
                           .U32(1)
                           .U32(static_cast<std::uint32_t>(-1))
                           .U16(1)
                           .U16(8)
                           .U32(1)
                           .Append(Bytes(20, 0))
                           .Append({1, 2, 3, 0, 4, 5, 6, 0})
                           .Append({1, 1, 0, 1})
                           .Get();
    ExpectNothing(file);
}

}  // namespace
}  // namespace tessarine::test
