/*
 * Checks bitmaps from single pixels up to files: what each format does with alpha, locked areas,
 * shared copies, rotation, and saving and loading in the sandbox. Colours are compared as alpha,
 * red, green, blue, while bytes in memory run blue, green, red, alpha. Changes made in a locked
 * buffer are checked after UnlockBits, which carries them into the bitmap. The file tests look up
 * an encoder by its MIME type and pass its identifier to Save.
 */
#include <tessarine/platform/graphics/bitmap.h>

#include "support/sandbox.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace {

using namespace Gdiplus;
using tessarine::test::Sandbox;

// Alpha comes first. At 200 it is neither clear nor opaque, so a format without alpha shows up:
// 0xC80A788C turns into 0xFF0A788C.
constexpr Color kTeal(200, 10, 120, 140);

// Asks for the size in bytes first, then fills a buffer of that size. The identifier is returned
// by value, so it outlives the buffer.
CLSID EncoderFor(const wchar_t* mime) {
    UINT count = 0;
    UINT size = 0;
    GetImageEncodersSize(&count, &size);
    std::vector<BYTE> storage(size);
    auto* encoders = reinterpret_cast<ImageCodecInfo*>(storage.data());
    GetImageEncoders(count, size, encoders);
    for (UINT i = 0; i < count; ++i) {
        if (std::wstring(encoders[i].MimeType) == mime) {
            return encoders[i].Clsid;
        }
    }
    // Fails the test but does not leave the function, which has to return a value and so cannot
    // use a fatal assertion.
    ADD_FAILURE() << "no encoder";
    return {};
}

Color PixelAt(const Bitmap& bitmap, int x, int y) {
    Color color;
    EXPECT_EQ(bitmap.GetPixel(x, y, &color), Ok);
    return color;
}

TEST(Encoders, ListTheFiveWritableFormats) {
    UINT count = 0;
    UINT size = 0;
    ASSERT_EQ(GetImageEncodersSize(&count, &size), Ok);
    std::vector<BYTE> storage(size);
    auto* encoders = reinterpret_cast<ImageCodecInfo*>(storage.data());
    // One byte too few is refused; the full size then works with the same buffer.
    EXPECT_EQ(GetImageEncoders(count, size - 1, encoders), InsufficientBuffer);
    ASSERT_EQ(GetImageEncoders(count, size, encoders), Ok);
    std::vector<std::wstring> mimes;
    for (UINT i = 0; i < count; ++i) {
        mimes.emplace_back(encoders[i].MimeType);
    }
    EXPECT_THAT(mimes, ::testing::ElementsAre(L"image/bmp", L"image/jpeg", L"image/gif",
                                              L"image/tiff", L"image/png"));
}

TEST(BitmapPixels, FormatsWithoutAlphaStayOpaque) {
    Bitmap argb(3, 2);
    Bitmap rgb(3, 2, PixelFormat24bppRGB);
    // A new bitmap is all zero bits: clear where the format has alpha, opaque black where it has
    // none.
    EXPECT_EQ(PixelAt(argb, 2, 1).GetValue(), 0x00000000u);
    EXPECT_EQ(PixelAt(rgb, 2, 1).GetValue(), 0xFF000000u);
    ASSERT_EQ(rgb.SetPixel(1, 1, kTeal), Ok);
    EXPECT_EQ(PixelAt(rgb, 1, 1).GetValue(), 0xFF0A788Cu);
    ASSERT_EQ(argb.SetPixel(1, 1, kTeal), Ok);
    EXPECT_EQ(PixelAt(argb, 1, 1), kTeal);
    Color untouched(1, 2, 3, 4);
    // x = 3 is one past the last column. The failed read after it must leave the caller's colour
    // as it was.
    EXPECT_EQ(argb.SetPixel(3, 0, kTeal), InvalidParameter);
    EXPECT_EQ(argb.GetPixel(0, -1, &untouched), InvalidParameter);
    EXPECT_EQ(untouched, Color(1, 2, 3, 4));
}

TEST(BitmapPixels, ImpossibleSizesGiveEmptyBitmaps) {
    Bitmap wide(40000, 1);
    Bitmap none(0, 5);
    EXPECT_EQ(wide.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(none.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(wide.GetWidth(), 0u);
}

TEST(BitmapLock, WritesReachTheBitmapAtUnlock) {
    Bitmap bitmap(4, 3);
    const Rect part(1, 1, 2, 2);
    BitmapData data;
    ASSERT_EQ(bitmap.LockBits(&part, ImageLockModeWrite, PixelFormat24bppRGB, &data), Ok);
    EXPECT_EQ(data.Stride, 8);  // six bytes padded to four
    // Only one lock at a time. The refused call gets the same `data`, which must stay intact
    // because the writing and the unlocking below still use it.
    EXPECT_EQ(bitmap.LockBits(nullptr, ImageLockModeRead, PixelFormat32bppARGB, &data), WrongState);
    auto* row = static_cast<BYTE*>(data.Scan0) + data.Stride;
    row[3] = 30;  // the second pixel of the second row: blue, green, red
    row[4] = 20;
    row[5] = 10;
    ASSERT_EQ(bitmap.UnlockBits(&data), Ok);
    // Row 1, pixel 1 of the part is (2, 2) in the bitmap, since the part starts at (1, 1).
    EXPECT_EQ(PixelAt(bitmap, 2, 2).GetValue(), 0xFF0A141Eu);
    // Inside the part but not written: the buffer's format has no alpha, so the pixel comes back
    // opaque black. The next one, at x = 3, lies outside and stays clear.
    EXPECT_EQ(PixelAt(bitmap, 1, 1).GetValue(), 0xFF000000u);
    EXPECT_EQ(PixelAt(bitmap, 3, 2).GetValue(), 0x00000000u);
}

TEST(BitmapLock, PremultipliedRoundTrip) {
    Bitmap bitmap(1, 1);
    bitmap.SetPixel(0, 0, Color(128, 255, 100, 0));
    BitmapData data;
    ASSERT_EQ(bitmap.LockBits(nullptr, ImageLockModeRead | ImageLockModeWrite,
                              PixelFormat32bppPARGB, &data),
              Ok);
    auto* pixel = static_cast<BYTE*>(data.Scan0);
    // 255 * 128 / 255 = 128 and 100 * 128 / 255 = 50.2
    EXPECT_EQ(std::vector<int>(pixel, pixel + 4), (std::vector<int>{0, 50, 128, 128}));
    pixel[1] = 64;  // green premultiplied by half: 127 straight
    ASSERT_EQ(bitmap.UnlockBits(&data), Ok);
    // Undoing the multiplication gives 64 * 255 / 128 = 127.5 for green, rounded up to 128, and
    // 128 * 255 / 128 = 255 for red.
    EXPECT_EQ(PixelAt(bitmap, 0, 0), Color(128, 255, 128, 0));
}

TEST(BitmapLock, TheCallersBufferIsReadAndWritten) {
    Bitmap bitmap(2, 1, PixelFormat32bppRGB);
    bitmap.SetPixel(0, 0, Color(255, 1, 2, 3));
    std::vector<DWORD> buffer(2, 0x12345678);
    BitmapData data;
    // With ImageLockModeUserInputBuf the caller sets the address and the stride before locking:
    // two pixels of four bytes make 8.
    data.Scan0 = buffer.data();
    data.Stride = 8;
    ASSERT_EQ(
        bitmap.LockBits(nullptr, ImageLockModeRead | ImageLockModeWrite | ImageLockModeUserInputBuf,
                        PixelFormat32bppARGB, &data),
        Ok);
    // Locking for reading fills the buffer, replacing the pattern it started with.
    EXPECT_EQ(buffer[0], 0xFF010203u);
    buffer[1] = 0x00A0B0C0;  // transparent, in a bitmap that cannot be
    ASSERT_EQ(bitmap.UnlockBits(&data), Ok);
    EXPECT_EQ(PixelAt(bitmap, 1, 0).GetValue(), 0xFFA0B0C0u);
}

TEST(BitmapClone, SharesUntilWrittenThenSeparates) {
    Bitmap original(5, 5);
    original.SetPixel(2, 2, kTeal);
    std::unique_ptr<Bitmap> copy(original.Clone());
    EXPECT_TRUE(tessarine::PixelsOf(*copy).SharesPixelsWith(tessarine::PixelsOf(original)));
    // The first write gives the copy pixels of its own, so the original keeps its colour.
    copy->SetPixel(2, 2, Color(Color::Red));
    EXPECT_FALSE(tessarine::PixelsOf(*copy).SharesPixelsWith(tessarine::PixelsOf(original)));
    EXPECT_EQ(PixelAt(original, 2, 2), kTeal);
    EXPECT_EQ(PixelAt(*copy, 2, 2).GetValue(), Color::Red);
}

TEST(BitmapClone, PartsConvertAndStayInside) {
    Bitmap original(5, 4);
    original.SetPixel(3, 2, kTeal);
    std::unique_ptr<Bitmap> part(original.Clone(Rect(2, 1, 3, 3), PixelFormat24bppRGB));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetWidth(), 3u);
    EXPECT_EQ(part->GetPixelFormat(), PixelFormat24bppRGB);
    // The part starts at (2, 1), so (3, 2) of the original is (1, 1) here; its alpha of 200 is
    // lost with the format.
    EXPECT_EQ(PixelAt(*part, 1, 1), Color(255, 10, 120, 140));
    EXPECT_EQ(PixelAt(*part, 0, 0).GetValue(), 0xFF000000u);
    // 3 + 3 = 6 columns would pass the width of 5; such a part is refused, not cut down.
    EXPECT_EQ(original.Clone(Rect(3, 1, 3, 3), PixelFormat32bppARGB), nullptr);
    EXPECT_EQ(original.Clone(-1, 0, 2, 2, PixelFormat32bppARGB), nullptr);
}

TEST(BitmapRotate, TurnsClockwiseThenMirrors) {
    // a b c
    // d e f
    const std::vector<DWORD> letters = {0xFF00000A, 0xFF00000B, 0xFF00000C,
                                        0xFF00000D, 0xFF00000E, 0xFF00000F};
    const auto turned = [&](RotateFlipType type) {
        // Each call starts from the unturned letters; a row is 3 pixels of 4 bytes, hence 12. The
        // blue values 10 to 15 stand for a to f.
        Bitmap bitmap(3, 2, 12, PixelFormat32bppARGB,
                      reinterpret_cast<const BYTE*>(letters.data()));
        bitmap.RotateFlip(type);
        std::vector<int> order;
        for (UINT y = 0; y < bitmap.GetHeight(); ++y) {
            for (UINT x = 0; x < bitmap.GetWidth(); ++x) {
                order.push_back(PixelAt(bitmap, x, y).GetB());
            }
        }
        return order;
    };
    // Clockwise, the left column read from the bottom becomes the top row: d a, e b, f c.
    EXPECT_EQ(turned(Rotate90FlipNone), (std::vector<int>{13, 10, 14, 11, 15, 12}));
    EXPECT_EQ(turned(Rotate180FlipNone), (std::vector<int>{15, 14, 13, 12, 11, 10}));
    EXPECT_EQ(turned(Rotate270FlipNone), (std::vector<int>{12, 15, 11, 14, 10, 13}));
    EXPECT_EQ(turned(RotateNoneFlipX), (std::vector<int>{12, 11, 10, 15, 14, 13}));
    // Mirroring d a, e b, f c gives a d, b e, c f. Mirroring before turning would give f c, e b, d
    // a, so this case fixes the order.
    EXPECT_EQ(turned(Rotate90FlipX), (std::vector<int>{10, 13, 11, 14, 12, 15}));
    EXPECT_EQ(turned(RotateNoneFlipY), (std::vector<int>{13, 14, 15, 10, 11, 12}));
}

class BitmapFile : public Sandbox {};

TEST_F(BitmapFile, SavedPngLoadsBackExactly) {
    Bitmap bitmap(3, 2);
    bitmap.SetPixel(0, 0, kTeal);
    bitmap.SetPixel(2, 1, Color(255, 1, 2, 3));
    const CLSID png = EncoderFor(L"image/png");
    ASSERT_EQ(bitmap.Save(Path("out.png"), &png), Ok);
    Bitmap loaded(Path("out.png"));
    ASSERT_EQ(loaded.GetLastStatus(), Ok);
    EXPECT_EQ(loaded.GetPixelFormat(), PixelFormat32bppARGB);
    EXPECT_EQ(PixelAt(loaded, 0, 0), kTeal);
    EXPECT_EQ(PixelAt(loaded, 2, 1), Color(255, 1, 2, 3));
    EXPECT_EQ(PixelAt(loaded, 1, 0).GetA(), 0);
}

TEST_F(BitmapFile, JpegQualityComesFromTheParameter) {
    Bitmap bitmap(64, 64, PixelFormat24bppRGB);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The products wrap at 256, so x = 7 gives 259 - 256 = 3. Such abrupt changes between
            // neighbours make the file size depend strongly on the quality.
            bitmap.SetPixel(x, y, Color(255, BYTE(x * 37), BYTE(y * 53), BYTE(x * y)));
        }
    }
    const CLSID jpeg = EncoderFor(L"image/jpeg");
    const auto saveAt = [&](DWORD quality, const char* name) {
        // The parameter holds the address of `quality`, which has to stay alive until Save
        // returns.
        EncoderParameters parameters{
            1, {{EncoderQuality, 1, EncoderParameterValueTypeLong, &quality}}};
        EXPECT_EQ(bitmap.Save(Path(name), &jpeg, &parameters), Ok);
        return Read(name).size();
    };
    EXPECT_LT(saveAt(10, "low.jpg"), saveAt(95, "high.jpg") / 2);
    Bitmap loaded(Path("low.jpg"));
    EXPECT_EQ(loaded.GetPixelFormat(), PixelFormat24bppRGB);
    EXPECT_EQ(loaded.GetWidth(), 64u);
}

TEST_F(BitmapFile, AFailedSaveLeavesTheOldFile) {
    Bitmap bitmap(2, 2);
    Write("kept.png", "old content");
    const CLSID unknown = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    // An identifier that no encoder has fails the save before the old content is touched.
    EXPECT_NE(bitmap.Save(Path("kept.png"), &unknown), Ok);
    const CLSID png = EncoderFor(L"image/png");
    // Without write permission the save must fail even with a known encoder.
    ASSERT_EQ(chmod(Native("kept.png").c_str(), 0444), 0);
    EXPECT_NE(bitmap.Save(Path("kept.png"), &png), Ok);
    EXPECT_NE(bitmap.GetLastStatus(), Ok);
    EXPECT_EQ(Read("kept.png"), "old content");
    // A save does not create the folder it is missing.
    EXPECT_NE(Bitmap(1, 1).Save(Path("missing/x.png"), &png), Ok);
    EXPECT_FALSE(Exists("missing"));
}

TEST_F(BitmapFile, DocumentsAndUnreadableFilesLoadNothing) {
    Write("page.pdf", "%PDF-1.4\n1 0 obj << >> endobj\n");
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end.
    Write("layers.psd", std::string("8BPS\0\1", 6) + std::string(40, '\0'));
    for (const char* name : {"page.pdf", "layers.psd", "absent.png"}) {
        // A failed load still gives an object; the failure shows in its status and its width of 0.
        std::unique_ptr<Bitmap> bitmap(Bitmap::FromFile(Path(name)));
        EXPECT_NE(bitmap->GetLastStatus(), Ok) << name;
        EXPECT_EQ(bitmap->GetWidth(), 0u) << name;
        const CLSID png = EncoderFor(L"image/png");
        // A bitmap that loaded nothing cannot be saved, and the attempt must not leave a file
        // behind.
        EXPECT_NE(bitmap->Save(Path("copy.png"), &png), Ok) << name;
    }
    EXPECT_FALSE(Exists("copy.png"));
}

}  // namespace
