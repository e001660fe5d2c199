/*
 * Builds a small metafile as a byte string, writes it into the sandbox and loads it through
 * FCObjImage. The test then checks the size, the 32-bit depth and one pixel on either side of the
 * painted edge.
 */
#include <tessarine/platform/kit/image.h>
#include <tessarine/platform/system/code_page.h>

#include "support/sandbox.h"

#include <string>

namespace tessarine::test {
namespace {

// Low byte first: 0x02FA becomes FA 02.
std::string Le16(unsigned value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

std::string Le32(unsigned value) {
    return Le16(value & 0xFFFF) + Le16(value >> 16);
}

/// A placeable metafile of 20 by 10 pixels whose left half is a green rectangle.
std::string HalfGreenMetafile() {
    std::string records;
    // A record's leading size counts 16-bit words and includes itself: 2 for the size, 1 for the
    // function and 5 for the arguments make 8.
    records += Le32(8) + Le16(0x02FA) + Le16(5) + Le16(0) + Le16(0) + Le32(0);  // null pen
    records += Le32(4) + Le16(0x012D) + Le16(0);
    records += Le32(7) + Le16(0x02FC) + Le16(0) + Le32(0x00FF00) + Le16(0);  // green brush
    records += Le32(4) + Le16(0x012D) + Le16(1);
    // The corners come in reverse order: bottom 10, right 10, top 0, left 0.
    records += Le32(7) + Le16(0x041B) + Le16(10) + Le16(10) + Le16(0) + Le16(0);
    records += Le32(3) + Le16(0);
    std::string file = Le32(0x9AC6CDD7) + Le16(0) + Le16(0) + Le16(0) + Le16(20) + Le16(10) +
                       Le16(96) + Le32(0) + Le16(0);
    // The header's 9 words plus 33 words of records give 42.
    const unsigned words = 9 + static_cast<unsigned>(records.size() / 2);
    file += Le16(1) + Le16(9) + Le16(0x0300) + Le32(words) + Le16(2) + Le32(8) + Le16(0);
    return file + records;
}

using KitMetafile = Sandbox;

TEST_F(KitMetafile, AnImageLoadsAMetafileWithItsTransparency) {
    Write("half.wmf", HalfGreenMetafile());
    FCObjImage image;
    ASSERT_TRUE(image.Load(ToAnsi(Path("half.wmf").GetString()).c_str()));
    EXPECT_EQ(image.Width(), 20);
    EXPECT_EQ(image.Height(), 10);
    ASSERT_EQ(image.ColorBits(), 32);
    // Bytes run blue, green, red, alpha.
    const BYTE* painted = image.GetBits(5, 5);
    EXPECT_EQ(painted[0], 0);
    EXPECT_EQ(painted[1], 255);
    EXPECT_EQ(painted[2], 0);
    EXPECT_EQ(painted[3], 255);
    EXPECT_EQ(image.GetBits(15, 5)[3], 0);
}

}  // namespace
}  // namespace tessarine::test
