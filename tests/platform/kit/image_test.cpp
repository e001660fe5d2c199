/*
 * Checks the image class from its pixel memory up to its files: creation, copying, depth
 * conversion, growing the frame, exchange with Gdiplus bitmaps, and saving and loading. Images are
 * painted with known bytes and read back through PixelAt and AllPixels, which give 0 for bytes
 * that a depth lacks. Several tests also make a call fail and then check that the image still
 * holds its former size and pixels. The file tests work on paths that the Sandbox fixture gives
 * them.
 */
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/kit/image.h>
#include <tessarine/platform/system/code_page.h>
#include <tessarine/platform/system/limits.h>

#include "platform/kit/kit_images.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

using ::testing::Each;

TEST(FCObjImage, CreatesZeroedPixelsOfTheKnownDepthsWithinTheLimits) {
    for (const int bits : {8, 24, 32}) {
        FCObjImage image;
        ASSERT_TRUE(image.Create(3, 2, bits));
        EXPECT_EQ(image.ColorBits(), bits);
        // Rows follow each other without padding: three pixels at 24 bits take 9 bytes, not the 12
        // that a Windows bitmap row would.
        EXPECT_EQ(image.GetPitch(), 3 * bits / 8);
        // One row down and one pixel to the right, which at 24 bits is 9 + 3 = 12 bytes. Rows are
        // therefore stored from the top down.
        EXPECT_EQ(image.GetBits(1, 1) - image.GetBits(0, 0), image.GetPitch() + bits / 8);
        EXPECT_THAT(AllPixels(image), Each(Pixel{}));
        // A position outside the image gives null, both past the last column and above the first
        // row.
        EXPECT_EQ(image.GetBits(3, 0), nullptr);
        EXPECT_EQ(image.GetBits(0, -1), nullptr);
    }
    FCObjImage image = FlatImage(2, 2, 24, {1, 2, 3});
    // An unknown depth, a side over the limit and a side of zero are each refused before the
    // existing pixels are given up.
    EXPECT_FALSE(image.Create(4, 4, 16));
    EXPECT_FALSE(image.Create(kMaxBitmapSide + 1, 1, 32));
    EXPECT_FALSE(image.Create(0, 5, 32));
    EXPECT_EQ(image.Width(), 2);
    EXPECT_EQ(PixelAt(image, 1, 1), (Pixel{1, 2, 3}));
}

TEST(FCObjImage, CopiesAreDeepAndCarryThePosition) {
    FCObjImage image = FlatImage(2, 1, 32, {1, 2, 3, 4});
    image.SetPosition({-5, 7});
    FCObjImage copy(image);
    // Changes the original after the copy was made; with shared pixels the copy would show 99 too.
    image.GetBits(0, 0)[0] = 99;
    EXPECT_EQ(PixelAt(copy, 0, 0), (Pixel{1, 2, 3, 4}));
    EXPECT_EQ(copy.GetPosition(), CPoint(-5, 7));
}

TEST(FCObjImage, ConvertsBetweenDepths) {
    FCObjImage gray = FlatImage(1, 1, 8, {77});
    ASSERT_TRUE(gray.ConvertTo32Bit());
    // Grey goes into all three colours, and the alpha it never had becomes opaque.
    EXPECT_EQ(PixelAt(gray, 0, 0), (Pixel{77, 77, 77, 255}));

    FCObjImage color = FlatImage(1, 1, 32, {10, 20, 30, 40});
    ASSERT_TRUE(color.ConvertTo24Bit());
    EXPECT_EQ(color.ColorBits(), 24);
    EXPECT_EQ(PixelAt(color, 0, 0), (Pixel{10, 20, 30, 0}));
    ASSERT_TRUE(color.ConvertTo32Bit());
    // The alpha of 40 is lost at 24 bits, so going back to 32 gives 255 and not the former value.
    EXPECT_EQ(PixelAt(color, 0, 0), (Pixel{10, 20, 30, 255}));

    FCObjImage empty;
    EXPECT_FALSE(empty.ConvertTo24Bit());
}

TEST(FCObjImage, ExpandsItsFrameByCopyingTheEdgeOrWithTransparentBlack) {
    const FCObjImage source = PaintedImage(2, 2, 32, Distinct);
    FCObjImage copied = source;
    // The frame sizes are left, top, right and bottom: 2 + 2 + 0 = 4 wide and 2 + 1 + 3 = 6 high.
    ASSERT_TRUE(copied.ExpandFrame(true, 2, 1, 0, 3));
    ASSERT_EQ(copied.Width(), 4);
    ASSERT_EQ(copied.Height(), 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Clamping finds the nearest source pixel. Pixel (3, 5) gives x = 1 and y = 4, cut to
            // 1, so it repeats the source's bottom-right corner.
            EXPECT_EQ(PixelAt(copied, x, y),
                      Distinct(std::clamp(x - 2, 0, 1), std::clamp(y - 1, 0, 1)))
                << x << ", " << y;
        }
    }
    FCObjImage cleared = source;
    ASSERT_TRUE(cleared.ExpandFrame(false, 1, 1, 1, 1));
    EXPECT_EQ(PixelAt(cleared, 0, 0), Pixel{});
    EXPECT_EQ(PixelAt(cleared, 3, 2), Pixel{});
    // With one pixel added on each side the source starts at (1, 1), so its last pixel is now at
    // (2, 2).
    EXPECT_EQ(PixelAt(cleared, 2, 2), Distinct(1, 1));

    // A negative frame or one that takes a side over the limit fails and leaves the image 4 wide.
    EXPECT_FALSE(cleared.ExpandFrame(true, -1, 0, 0, 0));
    EXPECT_FALSE(cleared.ExpandFrame(true, kMaxBitmapSide, 0, 0, 0));
    EXPECT_EQ(cleared.Width(), 4);
}

class FCObjImageBitmap : public ::testing::TestWithParam<int> {};

TEST_P(FCObjImageBitmap, RoundTripKeepsPixelsAndDepth) {
    const int bits = GetParam();
    const FCObjImage source = PaintedImage(3, 2, bits, Distinct);
    const std::unique_ptr<Gdiplus::Bitmap> bitmap = source.CreateBitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetPixelFormat(),
              bits == 32 ? Gdiplus::PixelFormat32bppARGB : Gdiplus::PixelFormat24bppRGB);
    Gdiplus::Color color;
    ASSERT_EQ(bitmap->GetPixel(2, 1, &color), Gdiplus::Ok);
    const Pixel expected = Distinct(2, 1);
    // Bytes are stored blue, green, red, alpha. Distinct(2, 1) is 18, 2, 1, 202, so blue is 18 and
    // red is 1; at 24 bits the bitmap reports full alpha.
    EXPECT_EQ(color.GetB(), expected[0]);
    EXPECT_EQ(color.GetR(), expected[2]);
    EXPECT_EQ(color.GetA(), bits == 32 ? expected[3] : 255);

    FCObjImage back;
    ASSERT_TRUE(back.FromBitmap(*bitmap));
    EXPECT_EQ(back.ColorBits(), bits);
    EXPECT_EQ(AllPixels(back), AllPixels(source));
}

INSTANTIATE_TEST_SUITE_P(Depths, FCObjImageBitmap, ::testing::Values(24, 32));

TEST(FCObjImage, GreyBecomesAnRgbBitmap) {
    const FCObjImage gray = FlatImage(2, 1, 8, {90});
    const std::unique_ptr<Gdiplus::Bitmap> bitmap = gray.CreateBitmap();
    ASSERT_NE(bitmap, nullptr);
    // Grey has no bitmap of its own depth here, so it is widened to 24 bits with the same value in
    // each colour.
    EXPECT_EQ(bitmap->GetPixelFormat(), Gdiplus::PixelFormat24bppRGB);
    Gdiplus::Color color;
    ASSERT_EQ(bitmap->GetPixel(1, 0, &color), Gdiplus::Ok);
    EXPECT_EQ(color.GetValue(), Gdiplus::Color(255, 90, 90, 90).GetValue());
    EXPECT_EQ(FCObjImage().CreateBitmap(), nullptr);
}

using FCObjImageFiles = Sandbox;

TEST_F(FCObjImageFiles, SavesByExtensionAndLoadsBack) {
    const FCObjImage opaque = PaintedImage(4, 3, 24, Distinct);
    const FCObjImage translucent = PaintedImage(4, 3, 32, Distinct);
    struct Case {
        const char* name;
        // A reference, so the images must outlive the table of cases, as the two locals above do.
        const FCObjImage& image;
    };
    // The upper-case extension shows that the format is chosen without regard to case.
    for (const Case& c : {Case{"a.bmp", opaque}, Case{"b.PNG", translucent},
                          Case{"c.tga", translucent}, Case{"d.tga", opaque}}) {
        const std::string path = ToAnsi(Path(c.name));
        ASSERT_TRUE(c.image.Save(path.c_str())) << c.name;
        FCObjImage loaded;
        ASSERT_TRUE(loaded.Load(path.c_str())) << c.name;
        if (c.image.ColorBits() == 32) {
            EXPECT_EQ(loaded.ColorBits(), 32) << c.name;
        } else {
            // An opaque picture may be loaded at another depth, so it is brought to 24 bits before
            // its pixels are compared. For the translucent ones the depth itself must survive, or
            // the alpha would be lost.
            ASSERT_TRUE(loaded.ConvertTo24Bit());
        }
        EXPECT_EQ(AllPixels(loaded), AllPixels(c.image)) << c.name;
    }
}

TEST_F(FCObjImageFiles, JpegIsLossyButClose) {
    // A single flat colour has no edges for the compression to blur, so a tolerance of 3 for each
    // colour is enough.
    const FCObjImage flat = FlatImage(16, 16, 24, {40, 120, 200});
    const std::string path = ToAnsi(Path("photo.jpg"));
    ASSERT_TRUE(flat.Save(path.c_str()));
    FCObjImage loaded;
    ASSERT_TRUE(loaded.Load(path.c_str()));
    EXPECT_EQ(loaded.ColorBits(), 24);
    const Pixel centre = PixelAt(loaded, 8, 8);
    EXPECT_NEAR(centre[0], 40, 3);
    EXPECT_NEAR(centre[1], 120, 3);
    EXPECT_NEAR(centre[2], 200, 3);
}

TEST_F(FCObjImageFiles, PathsAreInTheAnsiCodePage) {
    ASSERT_TRUE(SetAnsiCodePage(1252));
    // Path takes the name in UTF-8, where the accented letter is two bytes, and code page 1252
    // makes it the single byte E9. The last five bytes are then that byte and the extension.
    const std::string path = ToAnsi(Path("caf\xC3\xA9.bmp"));
    ASSERT_EQ(path.substr(path.size() - 5), "\xE9.bmp");
    const FCObjImage image = FlatImage(2, 2, 24, {1, 2, 3});
    ASSERT_TRUE(image.Save(path.c_str()));
    EXPECT_TRUE(Exists("caf\xC3\xA9.bmp"));
    FCObjImage loaded;
    ASSERT_TRUE(loaded.Load(path.c_str()));
    // The fourth byte depends on the depth that loading chose: opaque at 32 bits, absent and so 0
    // at 24.
    EXPECT_EQ(PixelAt(loaded, 1, 1), (Pixel{1, 2, 3, BYTE(loaded.ColorBits() == 32 ? 255 : 0)}));
}

TEST_F(FCObjImageFiles, FailuresAreReportedAndChangeNothing) {
    FCObjImage image = FlatImage(2, 2, 24, {5, 6, 7});
    Write("broken.png", "not a picture");
    for (const char* name : {"missing.png", "broken.png"}) {
        EXPECT_FALSE(image.Load(ToAnsi(Path(name)).c_str())) << name;
    }
    EXPECT_FALSE(image.Load(""));
    EXPECT_EQ(image.Width(), 2);
    EXPECT_EQ(PixelAt(image, 1, 1), (Pixel{5, 6, 7}));

    // An unknown extension, none at all, and a dot that belongs to the folder before the backslash
    // and not to the file's name.
    for (const char* name : {"picture.xyz", "picture", "folder.png\\picture"}) {
        EXPECT_FALSE(image.Save(ToAnsi(Path(name)).c_str())) << name;
    }
    EXPECT_FALSE(image.Save(ToAnsi(Path("no-folder/picture.png")).c_str()));
    EXPECT_FALSE(FCObjImage().Save(ToAnsi(Path("empty.png")).c_str()));
    // A refused save must not leave an empty file behind.
    EXPECT_FALSE(Exists("empty.png"));
    EXPECT_FALSE(Exists("picture.xyz"));
}

}  // namespace
}  // namespace tessarine::test
