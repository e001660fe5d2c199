/*
 * Tests reading the EXIF orientation, turning photos upright by it, and two neighbouring helpers,
 * for encoder lookup and colour conversion. Pictures with one colour per quarter are encoded,
 * given EXIF sections and written to the sandbox, then loaded back and probed, so that a turn
 * shows in the order of the colours. Malformed blocks go straight to the parser from memory,
 * without a file. The automatic turn depends on a static preference, which the fixture switches on
 * for each test and off again afterwards.
 */
#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/imaging/exif.h>
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/system/native_path.h>

#include "pictures.h"
#include "support/sandbox.h"

#include <array>
#include <memory>

namespace tessarine::test {
namespace {

// The sides differ so that a quarter turn also shows in the bitmap's size.
constexpr int kWidth = 64;
constexpr int kHeight = 32;
// JPEG is lossy, so colours come back slightly changed. The quarter colours differ by 255 in at
// least one channel, so this margin cannot confuse them.
constexpr int kJpegTolerance = 48;

struct Corners {
    RGBQUAD topLeft, topRight, bottomLeft, bottomRight;
};

/// Looks at the middle of each quarter of a bitmap.
void ExpectCorners(Gdiplus::Bitmap& bitmap, const Corners& expected) {
    const int w = static_cast<int>(bitmap.GetWidth());
    const int h = static_cast<int>(bitmap.GetHeight());
    const std::array<std::pair<CPoint, RGBQUAD>, 4> probes = {{
        {{w / 4, h / 4}, expected.topLeft},
        {{3 * w / 4, h / 4}, expected.topRight},
        {{w / 4, 3 * h / 4}, expected.bottomLeft},
        {{3 * w / 4, 3 * h / 4}, expected.bottomRight},
    }};
    for (const auto& [at, colour] : probes) {
        Gdiplus::Color read;
        ASSERT_EQ(bitmap.GetPixel(at.x, at.y, &read), Gdiplus::Ok);
        EXPECT_TRUE(Near(read, colour, kJpegTolerance))
            << "at " << at.x << "," << at.y << ": " << std::hex << read.GetValue();
    }
}

class ExifTest : public Sandbox {
protected:
    ExifTest() { Preferences::m_bAutoRotatePhoto = true; }
    // The preference is static and outlives the fixture, so it is reset here even when a test has
    // changed it.
    ~ExifTest() override { Preferences::m_bAutoRotatePhoto = false; }

    CString WriteJpeg(const char* name, const std::vector<Bytes>& sections) {
        const PixelBuffer pixels = MakePixels(
            kWidth, kHeight, [](int x, int y) { return Quadrants(x, y, kWidth, kHeight); });
        return Write(name, JpegWithApp1(pixels, sections));
    }

    SExifInfo ReadInfo(const char* name) {
        // The reader fills this object through the pointer it is given, so the object is declared
        // first and returned after the parsing.
        SExifInfo info;
        std::FILE* file = std::fopen(Native(name).c_str(), "rb");
        EXPECT_NE(file, nullptr);
        CExifReader reader(&info);
        reader.ReadJpegSections(file);
        std::fclose(file);
        return info;
    }
};

const Corners kAsDrawn{kRed, kGreen, kBlue, kWhite};

struct TurnCase {
    int orientation;
    int width, height;
    Corners corners;
};

TEST_F(ExifTest, TurnsUprightOnlyTheUnmirroredOrientations) {
    // The corners tell the direction of the turn. Orientation 6 needs a clockwise quarter turn, so
    // the blue bottom left comes to the top left and the sides swap; 8 turns the other way and
    // brings green there; 3 is a half turn. The mirrored orientations 2, 4, 5 and 7 are expected
    // back exactly as drawn.
    const TurnCase cases[] = {
        {1, kWidth, kHeight, kAsDrawn},
        {3, kWidth, kHeight, {kWhite, kBlue, kGreen, kRed}},
        {6, kHeight, kWidth, {kBlue, kRed, kWhite, kGreen}},
        {8, kHeight, kWidth, {kGreen, kWhite, kRed, kBlue}},
        {2, kWidth, kHeight, kAsDrawn},
        {4, kWidth, kHeight, kAsDrawn},
        {5, kWidth, kHeight, kAsDrawn},
        {7, kWidth, kHeight, kAsDrawn},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.orientation);
        const CString path = WriteJpeg("photo.jpg", {ExifOrientationBlock(c.orientation)});
        // The caller owns the returned bitmap. It has to end with its round, since GDI+ keeps a
        // file locked while a bitmap opened from it lives and the next round writes the same name.
        const std::unique_ptr<Gdiplus::Bitmap> bitmap(CheckExifOrientation(path));
        ASSERT_EQ(bitmap->GetWidth(), static_cast<UINT>(c.width));
        ASSERT_EQ(bitmap->GetHeight(), static_cast<UINT>(c.height));
        ExpectCorners(*bitmap, c.corners);
    }
}

TEST_F(ExifTest, FollowsThePreferenceWhenLoadingATexture) {
    // This block is in Motorola byte order, which the turning test above does not cover.
    const CString path = WriteJpeg("turned.jpg", {ExifOrientationBlock(6, true)});
    TextureObject texture;
    ASSERT_TRUE(texture.LoadImageW(path, nullptr));
    EXPECT_EQ(texture.GetBitmapWidth(), kHeight);
    EXPECT_EQ(texture.GetBitmapHeight(), kWidth);
    ExpectCorners(*texture.GetRenderBitmap(), {kBlue, kRed, kWhite, kGreen});

    // The same texture object loads the same path again, so the result must follow the preference
    // at the time of loading and not keep the earlier turn.
    Preferences::m_bAutoRotatePhoto = false;
    ASSERT_TRUE(texture.LoadImageW(path, nullptr));
    EXPECT_EQ(texture.GetBitmapWidth(), kWidth);
    ExpectCorners(*texture.GetRenderBitmap(), kAsDrawn);
    const std::unique_ptr<Gdiplus::Bitmap> plain(CheckExifOrientation(path));
    EXPECT_EQ(plain->GetWidth(), static_cast<UINT>(kWidth));
}

TEST_F(ExifTest, ReadsTheLastBlockAndKeepsAnOrientationItLacks) {
    Bytes noEntries = ExifOrientationBlock(1);
    // What stays is the 6-byte signature and the 8-byte TIFF header, whose offset of 8 points at
    // the bytes added next: a 2-byte count of zero and a 4-byte link of zero.
    noEntries.resize(6 + 8);
    noEntries.insert(noEntries.end(), {0, 0, 0, 0, 0, 0});  // no entries, no next directory

    WriteJpeg("two.jpg", {ExifOrientationBlock(6), ExifOrientationBlock(3, true)});
    SExifInfo info = ReadInfo("two.jpg");
    EXPECT_TRUE(info.IsExif);
    EXPECT_EQ(info.Orientation, 3);

    // The second block is read last but has no orientation tag, so the 6 from the first must
    // survive.
    WriteJpeg("second-bare.jpg", {ExifOrientationBlock(6), noEntries});
    info = ReadInfo("second-bare.jpg");
    EXPECT_TRUE(info.IsExif);
    EXPECT_EQ(info.Orientation, 6);

    // Orientations run from 1 to 8. A 9 is read as 0, yet the block still counts as EXIF.
    WriteJpeg("nine.jpg", {ExifOrientationBlock(9)});
    info = ReadInfo("nine.jpg");
    EXPECT_TRUE(info.IsExif);
    EXPECT_EQ(info.Orientation, 0);
}

TEST_F(ExifTest, GivesOtherFilesPlainly) {
    const PixelBuffer pixels =
        MakePixels(kWidth, kHeight, [](int x, int y) { return Quadrants(x, y, kWidth, kHeight); });
    const CString png = Write("picture.png", Encode(pixels, ImageFormat::Png));
    const std::unique_ptr<Gdiplus::Bitmap> bitmap(CheckExifOrientation(png));
    ASSERT_EQ(bitmap->GetWidth(), static_cast<UINT>(kWidth));
    ExpectCorners(*bitmap, kAsDrawn);
    EXPECT_FALSE(ReadInfo("picture.png").IsExif);

    // A file that does not exist still gives a bitmap object, and callers can tell by its width of
    // 0.
    const std::unique_ptr<Gdiplus::Bitmap> missing(CheckExifOrientation(Path("none.jpg")));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetWidth(), 0u);
}

/// A little-endian TIFF block after the EXIF signature.
class Block {
public:
    Block() : m_bytes{'E', 'x', 'i', 'f', 0, 0, 'I', 'I'} {
        // Offsets count from the byte order mark, 6 bytes into the block. The first directory is
        // therefore at 8, its first entry at 10 and, with one entry, the link to the next
        // directory at 22 and free space at 26.
        U16(42);
        U32(8);
    }
    Block& U16(unsigned value) {
        m_bytes.push_back(static_cast<BYTE>(value));
        m_bytes.push_back(static_cast<BYTE>(value >> 8));
        return *this;
    }
    Block& U32(unsigned value) { return U16(value & 0xFFFF).U16(value >> 16); }
    // An entry takes 12 bytes. A single short can be passed as a 32-bit value, because
    // little-endian order puts its two bytes first in the field, where a reader looks for them.
    Block& Entry(unsigned tag, unsigned format, unsigned count, unsigned value) {
        return U16(tag).U16(format).U32(count).U32(value);
    }
    const Bytes& bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};

struct BlockCase {
    const char* name;
    // This is a copy, which matters because bytes() refers into a temporary Block that is gone
    // once the case has been built.
    Bytes block;
    bool parsed;
    int orientation;
};

TEST(ExifBlockTest, EndsOnEveryLinkAndRefusesWhatLeavesTheBlock) {
    // The links back to 8 would loop for ever if followed blindly. The wrapping cases pass a
    // careless 32-bit check: 0xFFFFFFF8 + 16 becomes 8, and 0x20000000 rationals of 8 bytes become
    // 0 bytes. In the last case the value at offset 26 is 17 / 2, which is cut to 8.
    const BlockCase cases[] = {
        {"next directory is itself", Block().U16(1).Entry(0x0112, 3, 1, 6).U32(8).bytes(), true, 6},
        {"sub-directory is its parent",
         Block().U16(2).Entry(0x8769, 4, 1, 8).Entry(0x0112, 3, 1, 8).U32(0).bytes(), true, 8},
        {"two directories link to each other",
         Block().U16(1).Entry(0x0112, 3, 1, 3).U32(26).U16(0).U32(8).bytes(), true, 3},
        {"value offset wraps round",
         Block().U16(1).Entry(0x010F, 2, 16, 0xFFFFFFF8u).U32(0).bytes(), false, 0},
        {"value size wraps round", Block().U16(1).Entry(0x0112, 5, 0x20000000u, 8).U32(0).bytes(),
         false, 0},
        {"more entries than bytes", Block().U16(0xFFFF).Entry(0x0112, 3, 1, 6).bytes(), false, 0},
        {"next directory outside", Block().U16(0).U32(0xFFFFFFF0u).bytes(), false, 0},
        {"unknown format", Block().U16(1).Entry(0x0112, 13, 1, 6).U32(0).bytes(), false, 0},
        {"first directory too far", Bytes{'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 20, 0, 0, 0},
         false, 0},
        {"header cut short", Bytes{'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42}, false, 0},
        {"rational orientation",
         Block().U16(1).Entry(0x0112, 5, 1, 26).U32(0).U32(17).U32(2).bytes(), true, 8},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        SExifInfo info;
        CExifReader reader(&info);
        EXPECT_EQ(reader.ParseExifBlock(c.block.data(), static_cast<unsigned>(c.block.size())),
                  c.parsed);
        // A refused block must leave the orientation at 0, even where its entry holds a 6.
        EXPECT_EQ(info.Orientation, c.orientation);
    }
}

TEST(FormatEncoderTest, FindsTheEncoderOfTheExtension) {
    struct Case {
        const wchar_t* path;
        const wchar_t* mimeType;  // null: none
    };
    const Case cases[] = {
        {L"C:\\a\\photo.JPEG", L"image/jpeg"},
        {L"b.jpg", L"image/jpeg"},
        {L"c.png", L"image/png"},
        {L"d.bmp", L"image/bmp"},
        {L"e.gif", L"image/gif"},
        {L"f.tiff", L"image/tiff"},
        {L"g.emf", nullptr},
        {L"h.psd", nullptr},
        {L"C:\\folder\\noextension", nullptr},
    };
    // A recognisable starting value shows that a failed lookup leaves the caller's identifier as
    // it was.
    const GUID untouched{0x12345678, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(CString(c.path)));
        GUID clsid = untouched;
        EXPECT_EQ(GetFormatEncoder(c.path, clsid), c.mimeType != nullptr);
        GUID expected = untouched;
        // Without a matching encoder the expected value stays at the starting one, so the
        // comparison below serves both outcomes.
        if (c.mimeType) {
            ASSERT_GE(GetEncoderClsid(c.mimeType, &expected), 0);
        }
        EXPECT_EQ(clsid, expected);
    }
}

TEST(RgbToHsvTest, ConvertsInIntegers) {
    struct Case {
        int r, g, b, h, s, v;
    };
    // Hue goes once round in 256 steps, so green is 85 and blue 171. For 10, 20, 30 the value is
    // the largest channel, 30, the saturation 255 * 20 / 30 = 170, and the hue lies half a sixth
    // before blue: 171 - 21 = 150. Greys have no hue and give 0, and black must not lead to a
    // division by its zero maximum.
    const Case cases[] = {
        {255, 0, 0, 0, 255, 255},    {0, 255, 0, 85, 255, 255},    {0, 0, 255, 171, 255, 255},
        {255, 255, 0, 43, 255, 255}, {255, 0, 255, 213, 255, 255}, {200, 0, 100, 235, 255, 200},
        {10, 20, 30, 150, 170, 30},  {128, 128, 128, 0, 0, 128},   {0, 0, 0, 0, 0, 0},
        {255, 255, 255, 0, 0, 255},  {0, 255, 255, 128, 255, 255},
    };
    for (const Case& c : cases) {
        const hsv_color hsv =
            rgb_to_hsv(static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                       static_cast<unsigned char>(c.b));
        EXPECT_EQ(hsv.hue, c.h) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(hsv.saturation, c.s) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(hsv.value, c.v) << c.r << "," << c.g << "," << c.b;
    }
}

}  // namespace
}  // namespace tessarine::test
