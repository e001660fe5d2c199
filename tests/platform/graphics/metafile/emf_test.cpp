/*
 * Builds small enhanced metafiles record by record, loads them as pictures and checks single
 * pixels. Where figures are filled, Painting() first selects a brush and no outline; Record() then
 * appends state and drawing records, and Build() closes the file for Load(). Order matters, since
 * a record acts on the state left by those before it.
 */
#include "platform/graphics/metafile/metafile_builder.h"
#include "platform/graphics/metafile/metafile_fixture.h"

namespace tessarine::test {
namespace {

enum Record : DWORD {
    kPolygon16 = 86,
    kSetWindowExtEx = 9,
    kSetViewportExtEx = 11,
    kSetMapMode = 17,
    kSetBkMode = 18,
    kSetTextColor = 24,
    kMoveToEx = 27,
    kSaveDc = 33,
    kRestoreDc = 34,
    kSetWorldTransform = 35,
    kModifyWorldTransform = 36,
    kSelectObject = 37,
    kCreatePen = 38,
    kCreateBrushIndirect = 39,
    kLineTo = 54,
    kArcTo = 55,
    kRectangle = 43,
    kBeginPath = 59,
    kEndPath = 60,
    kFillPath = 62,
    kSelectClipPath = 67,
    kGdiComment = 70,
    kExtSelectClipRgn = 75,
    kStretchDiBits = 81,
    kExtCreateFontIndirectW = 82,
    kExtTextOutW = 84,
};

// Stock objects carry the high bit in place of a table index, so they are selected without a
// create record.
constexpr int kBlackBrush = static_cast<int>(0x80000004U);
constexpr int kNullPen = static_cast<int>(0x80000008U);
constexpr int kAnisotropic = 8;
constexpr int kLoMetric = 2;
constexpr int kLeftMultiply = 2;
constexpr int kRightMultiply = 3;
constexpr int kCopyClip = 5;
constexpr int kTransparentMode = 1;
constexpr int kSourceCopy = 0x00CC0020;

// An inch a side: 96 by 96 pixels, one logical unit a pixel.
constexpr int kInch = 2540;

/// A solid brush of `color` as object 1 and the null pen, selected.
EmfBuilder Painting(DWORD color, int width = kInch, int height = kInch) {
    EmfBuilder emf(0, 0, width, height);
    // The values are index, style, colour and hatch. Without the null pen, a default black outline
    // would cover edge pixels such as (0, 0).
    emf.Record(kCreateBrushIndirect, {1, 0, static_cast<int>(color), 0});
    emf.Record(kSelectObject, {1}).Record(kSelectObject, {kNullPen});
    return emf;
}

// Packs the matrix that maps x to m11 x + m21 y + dx and y to m12 x + m22 y + dy.
// kModifyWorldTransform also needs a multiply mode appended.
ByteString Transform(float m11, float m12, float m21, float m22, float dx, float dy) {
    ByteString bytes;
    bytes.F32(m11).F32(m12).F32(m21).F32(m22).F32(dx).F32(dy);
    return bytes;
}

using EmfTest = MetafileTest;

TEST_F(EmfTest, TheFrameInHundredthsOfAMillimetreIsThePictureAt96Dpi) {
    EmfBuilder emf = Painting(Rgb(255, 0, 0), kInch, kInch / 2);
    ByteString comment;
    // The data length, 8, then bytes that start like EMF+ data but hold no valid record. These and
    // the unknown type 999 must be passed over without losing the rectangle.
    comment.U32(8).Text("EMF+junk");
    emf.Record(kGdiComment, comment).Record(999, {1, 2, 3});
    emf.Record(kRectangle, {0, 0, 48, 48});
    const auto picture = Load(emf.Build());
    ASSERT_EQ(picture->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(picture->GetWidth(), 96U);
    EXPECT_EQ(picture->GetHeight(), 48U);
    EXPECT_EQ(At(*picture, 0, 0), kRed);
    EXPECT_EQ(At(*picture, 47, 47), kRed);
    EXPECT_TRUE(IsClear(*picture, 48, 0));
    EXPECT_TRUE(IsClear(*picture, 95, 47));
}

TEST_F(EmfTest, WorldTransformsAndMappingModesPlaceFigures) {
    struct Case {
        const char* name;
        std::vector<std::pair<DWORD, ByteString>> records;
        std::initializer_list<int> rectangle;
        int paintedX, paintedY;
        std::vector<std::pair<int, int>> clear;
    };
    ByteString modeLoMetric;
    modeLoMetric.I32(kLoMetric);
    ByteString modeAnisotropic;
    modeAnisotropic.I32(kAnisotropic);
    ByteString window;
    window.I32(200).I32(200);
    ByteString viewport;
    viewport.I32(96).I32(96);
    // Scaling on the left acts before the move: x becomes 0.5x + 48, so 0 to 96 lands on 48 to 96.
    ByteString halveFirst = Transform(0.5F, 0, 0, 0.5F, 0, 0);
    halveFirst.I32(kLeftMultiply);
    // Scaling on the right acts after it: x becomes 0.5(x + 48), so 0 to 96 lands on 24 to 72.
    ByteString halveAfter = Transform(0.5F, 0, 0, 0.5F, 0, 0);
    halveAfter.I32(kRightMultiply);
    // In the last two cases, 127 tenths of a millimetre are half an inch, 48 pixels, with y
    // running upwards, hence the bottom edge at -127. A window of 200 on a viewport of 96 turns
    // 100 units into 48 pixels; the mode is set first because the fixed modes ignore extents.
    const Case cases[] = {
        {"moved",
         {{kSetWorldTransform, Transform(1, 0, 0, 1, 48, 0)}},
         {0, 0, 48, 48},
         72,
         24,
         {{24, 24}, {72, 72}}},
        {"doubled",
         {{kSetWorldTransform, Transform(2, 0, 0, 2, 0, 0)}},
         {0, 0, 24, 24},
         40,
         40,
         {{60, 60}}},
        {"scaled before the move",
         {{kSetWorldTransform, Transform(1, 0, 0, 1, 48, 0)}, {kModifyWorldTransform, halveFirst}},
         {0, 0, 96, 96},
         72,
         24,
         {{24, 24}, {72, 72}}},
        {"scaled after the move",
         {{kSetWorldTransform, Transform(1, 0, 0, 1, 48, 0)}, {kModifyWorldTransform, halveAfter}},
         {0, 0, 96, 96},
         48,
         24,
         {{10, 24}, {85, 24}, {48, 72}}},
        {"tenths of a millimetre upwards",
         {{kSetMapMode, modeLoMetric}},
         {0, 0, 127, -127},
         24,
         24,
         {{72, 72}, {24, 72}}},
        {"window onto viewport",
         {{kSetMapMode, modeAnisotropic}, {kSetWindowExtEx, window}, {kSetViewportExtEx, viewport}},
         {0, 0, 100, 100},
         24,
         24,
         {{72, 72}}},
    };
    for (const Case& c : cases) {
        EmfBuilder emf = Painting(Rgb(255, 0, 0));
        for (const auto& [type, params] : c.records) {
            emf.Record(type, params);
        }
        emf.Record(kRectangle, c.rectangle);
        const auto picture = Load(emf.Build());
        ASSERT_EQ(picture->GetLastStatus(), Gdiplus::Ok) << c.name;
        EXPECT_EQ(At(*picture, c.paintedX, c.paintedY), kRed) << c.name;
        for (const auto& [x, y] : c.clear) {
            EXPECT_TRUE(IsClear(*picture, x, y)) << c.name << " at " << x << ", " << y;
        }
    }
}

TEST_F(EmfTest, RestoringTheStateBringsBackTheTransform) {
    EmfBuilder emf = Painting(Rgb(255, 0, 0));
    emf.Record(kSaveDc, {}).Record(kSetWorldTransform, Transform(1, 0, 0, 1, 48, 48));
    // -1 names the most recently saved state, not a fixed level.
    emf.Record(kRestoreDc, {-1}).Record(kRectangle, {0, 0, 48, 48});
    const auto picture = Load(emf.Build());
    ASSERT_EQ(picture->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(At(*picture, 24, 24), kRed);
    EXPECT_TRUE(IsClear(*picture, 72, 72));
}

TEST_F(EmfTest, AnArcToJoinsTheCurrentPositionAndMovesIt) {
    EmfBuilder emf(0, 0, kInch, kInch);
    emf.Record(kCreatePen, {2, 0, 4, 0, static_cast<int>(Rgb(255, 0, 0))})
        .Record(kSelectObject, {2});
    // After the box come a point for the start, (96, 48), and one for the end, (48, 0). Running
    // counter-clockwise, the arc covers the upper right quarter.
    emf.Record(kMoveToEx, {0, 0}).Record(kArcTo, {0, 0, 96, 96, 96, 48, 48, 0});
    // The line leaves from (48, 0) only if the arc moved the current position; from (0, 0) it
    // would miss (24, 48).
    emf.Record(kLineTo, {0, 96});
    const auto picture = Load(emf.Build());
    ASSERT_EQ(picture->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(At(*picture, 48, 24), kRed);  // the line to the arc's start
    EXPECT_EQ(At(*picture, 82, 14), kRed);  // the arc, half way round
    EXPECT_EQ(At(*picture, 24, 48), kRed);  // the line from the arc's end
    EXPECT_TRUE(IsClear(*picture, 24, 72));
    EXPECT_TRUE(IsClear(*picture, 20, 20));
}

TEST_F(EmfTest, PathsFillAndClip) {
    // Bounds, the point count, then points with x in the low half and y in the high: (0, 0), (96,
    // 0), (0, 96).
    const std::initializer_list<int> triangle = {0,           0, 0, 0, 3, 0 | 0 << 16, 96 | 0 << 16,
                                                 0 | 96 << 16};
    EmfBuilder filled = Painting(Rgb(255, 0, 0));
    filled.Record(kBeginPath, {}).Record(kPolygon16, triangle).Record(kEndPath, {});
    filled.Record(kFillPath, {0, 0, 0, 0});
    const auto triangleFilled = Load(filled.Build(), "filled");
    ASSERT_EQ(triangleFilled->GetLastStatus(), Gdiplus::Ok);
    // The slanted side runs along x + y = 96, so 20 + 20 is inside and 70 + 70 outside.
    EXPECT_EQ(At(*triangleFilled, 20, 20), kRed);
    EXPECT_TRUE(IsClear(*triangleFilled, 70, 70));

    EmfBuilder clipped = Painting(Rgb(255, 0, 0));
    clipped.Record(kBeginPath, {}).Record(kRectangle, {0, 0, 48, 96}).Record(kEndPath, {});
    clipped.Record(kSelectClipPath, {kCopyClip}).Record(kRectangle, {0, 0, 96, 48});
    // A region of zero bytes with the copy mode removes the clip; paint at (72, 72), right of the
    // old edge, shows it.
    clipped.Record(kExtSelectClipRgn, {0, kCopyClip});
    clipped.Record(kSelectObject, {kBlackBrush}).Record(kRectangle, {0, 48, 96, 96});
    const auto halves = Load(clipped.Build(), "clipped");
    ASSERT_EQ(halves->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(At(*halves, 24, 24), kRed);
    EXPECT_TRUE(IsClear(*halves, 72, 24));
    EXPECT_EQ(At(*halves, 72, 72), kBlack);
}

TEST_F(EmfTest, StretchedBitmapsTopDownAndWithUnusedAlphaAreOpaque) {
    ByteString params;
    params.I32(0).I32(0).I32(0).I32(0);                // bounds
    params.I32(0).I32(0).I32(0).I32(0).I32(2).I32(1);  // destination corner, source
    // Offsets count from the start of the record: 8 bytes of type and size plus 72 of fixed fields
    // put the bitmap header at 80, and its 40 bytes put the pixels at 120.
    params.U32(80).U32(40).U32(120).U32(8).U32(0).I32(kSourceCopy).I32(96).I32(96);
    params.U32(40).I32(2).I32(-1).U16(1).U16(32).U32(0).U32(8).I32(0).I32(0).U32(0).U32(0);
    // The fourth byte of a pixel is zero here and must not be read as alpha, or both pixels would
    // be transparent.
    params.U8(0).U8(0).U8(255).U8(0).U8(255).U8(0).U8(0).U8(0);  // red, blue
    EmfBuilder emf(0, 0, kInch, kInch);
    emf.Record(kStretchDiBits, params);
    const auto picture = Load(emf.Build());
    ASSERT_EQ(picture->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(At(*picture, 10, 48), kRed);
    EXPECT_EQ(At(*picture, 86, 48), kBlue);
}

TEST_F(EmfTest, TextIsDrawnInTheCreatedFont) {
    ByteString font;
    // Object index 1, then the font. A negative height asks for characters of 40 units, not a cell
    // of 40.
    font.U32(1).I32(-40).I32(0).I32(0).I32(0).I32(400).U32(0).U32(0);
    const std::u16string face = u"Liberation Sans";
    for (int i = 0; i < 32; ++i) {
        font.U16(i < static_cast<int>(face.size()) ? face[static_cast<std::size_t>(i)] : 0);
    }
    ByteString text;
    text.I32(0).I32(0).I32(0).I32(0).U32(1).F32(1).F32(1);
    // The string offset 76 is 8 bytes of type and size, 28 from the line before and 40 from this
    // one.
    text.I32(10).I32(10).U32(2).U32(76).U32(0).I32(0).I32(0).I32(0).I32(0).U32(0);
    text.U16('H').U16('H');
    EmfBuilder emf(0, 0, 2 * kInch, kInch);
    emf.Record(kExtCreateFontIndirectW, font).Record(kSelectObject, {1});
    emf.Record(kSetTextColor, {static_cast<int>(Rgb(0, 0, 255))})
        .Record(kSetBkMode, {kTransparentMode});
    emf.Record(kExtTextOutW, text);
    const auto picture = Load(emf.Build());
    ASSERT_EQ(picture->GetLastStatus(), Gdiplus::Ok);
    int inked = 0;
    int astray = 0;
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 192; ++x) {
            const bool inside = x >= 10 && x < 80 && y >= 10 && y < 60;
            // Ink has to be exactly opaque blue, but even a faint pixel outside the box counts as
            // astray.
            inked += inside && At(*picture, x, y) == kBlue ? 1 : 0;
            astray += !inside && !IsClear(*picture, x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 200);
    EXPECT_EQ(astray, 0);
}

}  // namespace
}  // namespace tessarine::test
