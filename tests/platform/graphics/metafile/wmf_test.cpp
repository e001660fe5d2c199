/*
 * Builds 16-bit Windows metafiles, loads them as pictures and checks sizes and single pixels.
 * Objects are known by the place they take in the table, so the order of create and delete records
 * decides what a later select means. Many records list their parameters last first: a rectangle is
 * bottom, right, top, left. At 96 units an inch one unit is one pixel, so expected pixels can be
 * read from the coordinates unless a window is set.
 */
#include <tessarine/platform/system/limits.h>

#include "platform/graphics/metafile/metafile_builder.h"
#include "platform/graphics/metafile/metafile_fixture.h"

namespace tessarine::test {
namespace {

enum Function : WORD {
    kSaveDc = 0x001E,
    kSetBkMode = 0x0102,
    kSetPolyFillMode = 0x0106,
    kRestoreDc = 0x0127,
    kSelectObject = 0x012D,
    kSetTextAlign = 0x012E,
    kDeleteObject = 0x01F0,
    kSetTextColor = 0x0209,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kCreatePenIndirect = 0x02FA,
    kCreateFontIndirect = 0x02FB,
    kCreateBrushIndirect = 0x02FC,
    kPolyline = 0x0325,
    kPolygon = 0x0324,
    kIntersectClipRect = 0x0416,
    kEllipse = 0x0418,
    kRectangle = 0x041B,
    kTextOut = 0x0521,
    kPolyPolygon = 0x0538,
    kPie = 0x081A,
    kChord = 0x0830,
    kStretchDib = 0x0F43,
};

constexpr int kNullPenStyle = 5;
constexpr int kTransparentMode = 1;
constexpr int kWindingMode = 2;
constexpr DWORD kSourceCopy = 0x00CC0020;

// Does not select the brush. The colour is split low word first: Rgb(0, 0, 255) is 0x00FF0000 and
// gives 0, then 0xFF.
WmfBuilder& Brush(WmfBuilder& wmf, DWORD color) {
    return wmf.Record(kCreateBrushIndirect,
                      {0, static_cast<int>(color & 0xFFFF), static_cast<int>(color >> 16), 0});
}

/// A null pen in object 0 and a solid brush of `color` in object 1, both selected.
WmfBuilder Painting(DWORD color) {
    WmfBuilder wmf;
    // The pen has to be created first to land in place 0 and leave place 1 to the brush.
    wmf.Record(kCreatePenIndirect, {kNullPenStyle, 0, 0, 0, 0}).Record(kSelectObject, {0});
    Brush(wmf, color).Record(kSelectObject, {1});
    return wmf;
}

using WmfTest = MetafileTest;

TEST_F(WmfTest, APlaceableFileIsItsBoundingBoxAtItsUnitsPerInch) {
    // 1440 units an inch: 1440 by 720 units are 96 by 48 pixels; the square fills the left half.
    WmfBuilder wmf = Painting(Rgb(255, 0, 0));
    wmf.Record(kRectangle, {720, 720, 0, 0});
    const auto picture = Load(wmf.Placeable(0, 0, 1440, 720, 1440));
    ASSERT_EQ(picture->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(picture->GetWidth(), 96U);
    EXPECT_EQ(picture->GetHeight(), 48U);
    EXPECT_EQ(At(*picture, 0, 0), kRed);
    EXPECT_EQ(At(*picture, 47, 47), kRed);
    EXPECT_TRUE(IsClear(*picture, 48, 0));
    EXPECT_TRUE(IsClear(*picture, 95, 47));
}

TEST_F(WmfTest, AnEnormousPictureIsDrawnWholeAtALowerResolution) {
    // 96 units an inch: 16000 by 8000 pixels asked for, 128 million; the cap keeps 2 : 1.
    WmfBuilder wmf = Painting(Rgb(255, 0, 0));
    wmf.Record(kRectangle, {8000, 8000, 0, 0});
    const auto picture = Load(wmf.Placeable(0, 0, 16000, 8000, 96));
    ASSERT_EQ(picture->GetLastStatus(), Gdiplus::Ok);
    const auto width = static_cast<std::int64_t>(picture->GetWidth());
    const auto height = static_cast<std::int64_t>(picture->GetHeight());
    EXPECT_LE(width * height, kMaxMetafilePixels);
    // Both sides shrink by 0.362: 5792 × 2896 is 16,773,632 pixels, and the square's 8000 units
    // end at 2896.
    EXPECT_EQ(width, 5792);
    EXPECT_EQ(height, 2896);
    EXPECT_EQ(At(*picture, 10, 10), kRed);
    EXPECT_EQ(At(*picture, 2880, 2880), kRed);
    EXPECT_TRUE(IsClear(*picture, 2910, 10));
}

TEST_F(WmfTest, TheWindowMapsOntoThePicture) {
    struct Case {
        const char* name;
        std::initializer_list<int> origin;  // y, x
        std::initializer_list<int> extent;  // y, x
        int paintedX, paintedY, clearX, clearY;
    };
    // The square covers logical 0 to 50 each way.
    const Case cases[] = {
        {"moved origin", {-50, -50}, {100, 100}, 75, 75, 25, 25},
        {"upside down", {100, 0}, {-100, 100}, 25, 75, 25, 25},
        {"half scale", {0, 0}, {200, 200}, 10, 10, 40, 40},
    };
    // A pixel is (logical - origin) × 100 / extent. Origin -50 moves the square to 50 to 100; y
    // origin 100 with extent -100 makes y into 100 - y, at the bottom; extent 200 shrinks it to 0
    // to 25.
    for (const Case& c : cases) {
        WmfBuilder wmf = Painting(Rgb(255, 0, 0));
        wmf.Record(kSetWindowOrg, c.origin).Record(kSetWindowExt, c.extent);
        wmf.Record(kRectangle, {50, 50, 0, 0});
        const auto picture = Load(wmf.Placeable(0, 0, 100, 100, 96));
        ASSERT_EQ(picture->GetLastStatus(), Gdiplus::Ok) << c.name;
        EXPECT_EQ(At(*picture, c.paintedX, c.paintedY), kRed) << c.name;
        EXPECT_TRUE(IsClear(*picture, c.clearX, c.clearY)) << c.name;
    }
}

TEST_F(WmfTest, AFileWithoutPlaceableHeaderIsItsOwnWindowOrWhatItPaints) {
    WmfBuilder windowed = Painting(Rgb(255, 0, 0));
    // Origin x 20, y 10 and an extent 60 wide, 30 high: the window alone gives the picture's size.
    windowed.Record(kSetWindowOrg, {10, 20}).Record(kSetWindowExt, {30, 60});
    // Left 20 and top 10 fall on pixel (0, 0), right 50 and bottom 40 on (30, 30).
    windowed.Record(kRectangle, {40, 50, 10, 20});
    const auto own = Load(windowed.Plain());
    ASSERT_EQ(own->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(own->GetWidth(), 60U);
    EXPECT_EQ(own->GetHeight(), 30U);
    EXPECT_EQ(At(*own, 0, 0), kRed);
    EXPECT_EQ(At(*own, 29, 29), kRed);
    EXPECT_TRUE(IsClear(*own, 30, 0));

    WmfBuilder bare = Painting(Rgb(0, 0, 255));
    // With no window either, the painted area sets the size: x from 10 to 70 and y from 30 to 90.
    bare.Record(kRectangle, {90, 70, 30, 10});
    const auto painted = Load(bare.Plain());
    ASSERT_EQ(painted->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(painted->GetWidth(), 60U);
    EXPECT_EQ(painted->GetHeight(), 60U);
    EXPECT_EQ(At(*painted, 1, 1), kBlue);
    EXPECT_EQ(At(*painted, 58, 58), kBlue);
}

TEST_F(WmfTest, ObjectsTakeTheFirstFreePlace) {
    WmfBuilder wmf = Painting(Rgb(255, 0, 0));  // places 0 and 1
    Brush(wmf, Rgb(0, 0, 255));                 // place 2
    // Place 1 becomes free while 2 stays taken, so the green brush goes to 1, not 3.
    wmf.Record(kDeleteObject, {1});
    Brush(wmf, Rgb(0, 255, 0));  // place 1 again
    // Places 7 and 300 hold no object; selecting them has to leave the green brush selected.
    wmf.Record(kSelectObject, {1}).Record(kSelectObject, {7}).Record(kSelectObject, {300});
    wmf.Record(kRectangle, {10, 10, 0, 0});
    // Placeable() writes this count into the header, so it has to be set before that call.
    wmf.objects = 3;
    const auto picture = Load(wmf.Placeable(0, 0, 10, 10, 96));
    ASSERT_EQ(picture->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(At(*picture, 5, 5), kGreen);
}

TEST_F(WmfTest, RestoringTheStateBringsBackTheBrushAndTheClip) {
    WmfBuilder wmf = Painting(Rgb(255, 0, 0));
    Brush(wmf, Rgb(0, 0, 255));  // place 2
    wmf.Record(kSaveDc, {}).Record(kSelectObject, {2}).Record(kIntersectClipRect, {100, 50, 0, 0});
    // Asks for the top half at full width, but the clip keeps only x below 50.
    wmf.Record(kRectangle, {50, 100, 0, 0});
    // The bottom half after the restore: red shows that the old brush is back, and paint at (75,
    // 75) that the clip is gone.
    wmf.Record(kRestoreDc, {-1}).Record(kRectangle, {100, 100, 50, 0});
    const auto picture = Load(wmf.Placeable(0, 0, 100, 100, 96));
    ASSERT_EQ(picture->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(At(*picture, 25, 25), kBlue);
    EXPECT_TRUE(IsClear(*picture, 75, 25));
    EXPECT_EQ(At(*picture, 75, 75), kRed);
    EXPECT_EQ(At(*picture, 25, 75), kRed);
}

TEST_F(WmfTest, PolygonsFillByTheirFillMode) {
    for (const bool winding : {false, true}) {
        WmfBuilder wmf = Painting(Rgb(255, 0, 0));
        if (winding) {
            wmf.Record(kSetPolyFillMode, {kWindingMode});
        }
        // Two polygons of four points each, as x, y pairs: a square of 100 and one of 50 inside
        // it, running the same way. The centre is enclosed twice. That is even, so the default
        // alternate mode leaves a hole; the winding number of 2 is not zero, so winding mode fills
        // it.
        wmf.Record(kPolyPolygon,
                   {2, 4, 4, 0, 0, 100, 0, 100, 100, 0, 100, 25, 25, 75, 25, 75, 75, 25, 75});
        const auto picture = Load(wmf.Placeable(0, 0, 100, 100, 96));
        ASSERT_EQ(picture->GetLastStatus(), Gdiplus::Ok);
        EXPECT_EQ(At(*picture, 10, 10), kRed);
        EXPECT_EQ(IsClear(*picture, 50, 50), !winding) << winding;
    }
}

TEST_F(WmfTest, CurvedFiguresRunCounterClockwiseFromTheirStart) {
    // From the right end of the circle to its top: the upper right quarter.
    WmfBuilder pie = Painting(Rgb(255, 0, 0));
    // End point (50, 0), start point (100, 50), then the box, each with y before x.
    pie.Record(kPie, {0, 50, 50, 100, 100, 100, 0, 0});
    const auto quarter = Load(pie.Placeable(0, 0, 100, 100, 96), "pie");
    ASSERT_EQ(quarter->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(At(*quarter, 75, 25), kRed);
    EXPECT_TRUE(IsClear(*quarter, 25, 25));
    EXPECT_TRUE(IsClear(*quarter, 25, 75));
    EXPECT_TRUE(IsClear(*quarter, 75, 75));

    WmfBuilder chord = Painting(Rgb(255, 0, 0));
    // A chord is closed by the straight line y = x - 50 between the same points. (80, 20) lies
    // beyond it, while (60, 40) lies in the part a pie would fill.
    chord.Record(kChord, {0, 50, 50, 100, 100, 100, 0, 0});
    const auto cut = Load(chord.Placeable(0, 0, 100, 100, 96), "chord");
    EXPECT_EQ(At(*cut, 80, 20), kRed);
    EXPECT_TRUE(IsClear(*cut, 60, 40));

    WmfBuilder ellipse = Painting(Rgb(255, 0, 0));
    ellipse.Record(kEllipse, {100, 100, 0, 0});
    const auto round = Load(ellipse.Placeable(0, 0, 100, 100, 96), "ellipse");
    EXPECT_EQ(At(*round, 50, 50), kRed);
    EXPECT_TRUE(IsClear(*round, 5, 5));
}

TEST_F(WmfTest, LinesUseTheSelectedPenWidthInLogicalUnits) {
    WmfBuilder wmf;
    // A pen 20 units wide on a window of 200 units over 100 pixels: 10 pixels.
    wmf.Record(kSetWindowExt, {200, 200});
    wmf.Record(kCreatePenIndirect, {0, 20, 0, 0xFF, 0}).Record(kSelectObject, {0});
    // The line from (0, 100) to (200, 100) centres on pixel row 50, so its 10 pixels cover about
    // 45 to 55.
    wmf.Record(kPolyline, {2, 0, 100, 200, 100});
    const auto picture = Load(wmf.Placeable(0, 0, 100, 100, 96));
    ASSERT_EQ(picture->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(At(*picture, 50, 46), kRed);
    EXPECT_EQ(At(*picture, 50, 53), kRed);
    EXPECT_TRUE(IsClear(*picture, 50, 43));
    EXPECT_TRUE(IsClear(*picture, 50, 57));
}

TEST_F(WmfTest, StretchedBitmapsKeepTheirRowOrder) {
    // Two rows stored bottom first: blue and green below, red and white above.
    ByteString dib;
    dib.U32(40).I32(2).I32(2).U16(1).U16(24).U32(0).U32(16).I32(0).I32(0).U32(0).U32(0);
    // Three bytes a pixel, blue first. Two pixels take 6 bytes, and two zeros fill the row to a
    // multiple of four, which makes the header's 16 bytes for two rows.
    dib.U8(255).U8(0).U8(0).U8(0).U8(255).U8(0).U16(0);
    dib.U8(0).U8(0).U8(255).U8(255).U8(255).U8(255).U16(0);
    ByteString params;
    // After the raster operation and colour usage come height, width, y and x, first of the
    // source, then of the destination.
    params.U32(kSourceCopy).U16(0).I16(2).I16(2).I16(0).I16(0).I16(100).I16(100).I16(0).I16(0);
    params.Append(dib);
    WmfBuilder wmf;
    wmf.Record(kStretchDib, params);
    const auto picture = Load(wmf.Placeable(0, 0, 100, 100, 96));
    ASSERT_EQ(picture->GetLastStatus(), Gdiplus::Ok);
    // Near the corners each pixel shows one of the bitmap's alone.
    EXPECT_EQ(At(*picture, 10, 10), kRed);
    EXPECT_EQ(At(*picture, 90, 10), kWhite);
    EXPECT_EQ(At(*picture, 10, 90), kBlue);
    EXPECT_EQ(At(*picture, 90, 90), kGreen);
}

TEST_F(WmfTest, TextIsDrawnInTheSelectedFontAndColour) {
    ByteString font;
    font.I16(-40).I16(0).I16(0).I16(0).I16(400).U32(0).U32(0).Text("Liberation Sans").U8(0);
    ByteString text;
    // The length, the letters, then y and x. Two letters fill a word, so no padding is needed
    // before the position.
    text.U16(2).Text("HH").I16(10).I16(10);
    WmfBuilder wmf;
    wmf.Record(kCreateFontIndirect, font).Record(kSelectObject, {0});
    wmf.Record(kSetTextColor, {0xFF, 0}).Record(kSetBkMode, {kTransparentMode});
    // Alignment 0 makes (10, 10) the upper left corner of the text, where the box checked below
    // begins.
    wmf.Record(kSetTextAlign, {0}).Record(kTextOut, text);
    const auto picture = Load(wmf.Placeable(0, 0, 200, 100, 96));
    ASSERT_EQ(picture->GetLastStatus(), Gdiplus::Ok);
    int inked = 0;
    int astray = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            const bool inside = x >= 10 && x < 80 && y >= 10 && y < 60;
            const bool red = At(*picture, x, y) == kRed;
            inked += inside && red ? 1 : 0;
            astray += !inside && !IsClear(*picture, x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 200);
    EXPECT_EQ(astray, 0);
}

}  // namespace
}  // namespace tessarine::test
