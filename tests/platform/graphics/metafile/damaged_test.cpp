/*
 * Feeds broken WMF and EMF bytes to the loader and checks where it gives up and where it carries
 * on. Damage to the file's structure must give a picture with an error status and no width. Damage
 * inside single records must cost just those records, which is shown by a red rectangle drawn
 * last. The Red helpers supply a builder with a red brush and no outline already selected, to
 * which the tests append their records.
 */
#include "platform/graphics/metafile/metafile_builder.h"
#include "platform/graphics/metafile/metafile_fixture.h"

#include <limits>

namespace tessarine::test {
namespace {

enum WmfFunction : WORD {
    kWmfRestoreDc = 0x0127,
    kWmfSelectObject = 0x012D,
    kWmfDeleteObject = 0x01F0,
    kWmfCreatePen = 0x02FA,
    kWmfCreateBrush = 0x02FC,
    kWmfPolygon = 0x0324,
    kWmfRectangle = 0x041B,
    kWmfPolyPolygon = 0x0538,
    kWmfExtTextOut = 0x0A32,
    kWmfStretchDib = 0x0F43,
};

enum EmfRecord : DWORD {
    kEmfPolygon = 3,
    kEmfPolyPolygon = 8,
    kEmfSetWindowExtEx = 9,
    kEmfSetMapMode = 17,
    kEmfRestoreDc = 34,
    kEmfSetWorldTransform = 35,
    kEmfSelectObject = 37,
    kEmfCreateBrush = 39,
    kEmfDeleteObject = 40,
    kEmfRectangle = 43,
    kEmfCreatePen = 38,
    kEmfMoveToEx = 27,
    kEmfLineTo = 54,
    kEmfExtSelectClipRgn = 75,
    kEmfStretchDiBits = 81,
    kEmfExtTextOutW = 84,
};

// The high bit marks a stock object, which needs no create record; the cast keeps the bit pattern
// in the int values that records are built from.
constexpr int kNullPen = static_cast<int>(0x80000008U);
// An EMF frame is measured in hundredths of a millimetre, and 25.4 mm make an inch.
constexpr int kInch = 2540;
constexpr int kHuge = std::numeric_limits<int>::max();

using DamagedMetafile = MetafileTest;

// WMF objects are numbered in order of creation: the pen, of the null style, becomes 0 and the
// brush 1. A colour takes two words, low word first, so 0xFF, 0 is red.
WmfBuilder RedWmf() {
    WmfBuilder wmf;
    wmf.Record(kWmfCreatePen, {5, 0, 0, 0, 0}).Record(kWmfSelectObject, {0});
    wmf.Record(kWmfCreateBrush, {0, 0xFF, 0, 0}).Record(kWmfSelectObject, {1});
    return wmf;
}

// Unlike WMF, an EMF create record names its own handle, here 1 for the brush. The frame size can
// be changed to test bad frames.
EmfBuilder RedEmf(int right = kInch, int bottom = kInch) {
    EmfBuilder emf(0, 0, right, bottom);
    emf.Record(kEmfCreateBrush, {1, 0, 0xFF, 0}).Record(kEmfSelectObject, {1});
    emf.Record(kEmfSelectObject, {kNullPen});
    return emf;
}

TEST_F(DamagedMetafile, FilesThatCannotBeReadGiveNoPicture) {
    const std::string whole = RedEmf().Record(kEmfRectangle, {0, 0, 10, 10}).Build();
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a record beyond the end",
         WmfBuilder().RawRecord(1000, kWmfRectangle).Placeable(0, 0, 96, 96, 96)},
        {"a record of no size",
         WmfBuilder().RawRecord(0, kWmfRectangle).Placeable(0, 0, 96, 96, 96)},
        {"no units per inch",
         RedWmf().Record(kWmfRectangle, {9, 9, 0, 0}).Placeable(0, 0, 96, 96, 0)},
        {"a box too large", RedWmf().Placeable(0, 0, 32000, 32000, 1)},
        {"neither window nor painting", WmfBuilder().Plain()},
        {"a header of the wrong size", "\x01\x00\x08\x00" + WmfBuilder().Plain().substr(4)},
        {"an enhanced record of no size", RedEmf().RawRecord(kEmfRectangle, 0).Build()},
        {"an enhanced record of odd size", RedEmf().RawRecord(kEmfRectangle, 10).Build()},
        {"an enhanced record beyond the end", RedEmf().RawRecord(kEmfRectangle, 4000).Build()},
        {"an empty frame", RedEmf(0, 0).Build()},
        {"a frame too large", RedEmf(kHuge, kHuge).Build()},
        {"a file cut short", whole.substr(0, whole.size() - 30)},
    };
    for (const auto& c : cases) {
        // Even for unreadable bytes Load returns an object; the failure shows in its status and
        // its zero width.
        const auto picture = Load(c.bytes);
        EXPECT_NE(picture->GetLastStatus(), Gdiplus::Ok) << c.name;
        EXPECT_EQ(picture->GetWidth(), 0U) << c.name;
    }
}

TEST_F(DamagedMetafile, DamagedRecordsAreLeftOutAndTheRestPlays) {
    ByteString stretch;
    // The bitmap header that follows claims 30000 by 30000 pixels, but the record ends right after
    // it.
    stretch.U32(0x00CC0020).U16(0).I16(1).I16(1).I16(0).I16(0).I16(96).I16(96).I16(0).I16(0);
    stretch.U32(40).I32(30000).I32(30000).U16(1).U16(24).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    ByteString text;
    text.I16(0).I16(0).U16(60000).U16(0).Text("ab");
    WmfBuilder wmf = RedWmf();
    // Claims 30000 points and holds two.
    wmf.Record(kWmfPolygon, {30000, 0, 0, 10, 10});
    wmf.Record(kWmfPolyPolygon, {3, 30000, 30000, 30000, 0, 0});
    wmf.Record(kWmfStretchDib, stretch).Record(kWmfExtTextOut, text);
    // No state has been saved, so neither the relative nor the absolute restore has anything to
    // return to.
    wmf.Record(kWmfRestoreDc, {-100}).Record(kWmfRestoreDc, {5});
    wmf.Record(kWmfSelectObject, {60000}).Record(kWmfDeleteObject, {60000});
    // WMF stores rectangles backwards: bottom, right, top, left.
    wmf.Record(kWmfRectangle, {96, 96, 0, 0});
    const auto played = Load(wmf.Placeable(0, 0, 96, 96, 96), "damaged.wmf");
    ASSERT_EQ(played->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(At(*played, 48, 48), kRed);

    ByteString dibOutside;
    dibOutside.I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(2).I32(1);
    // In 32 bits, offset 0xFFFFFFF0 plus size 40 wraps round to 24, which would look as if it lay
    // within the record.
    dibOutside.U32(0xFFFFFFF0)
        .U32(40)
        .U32(0x7FFFFFFF)
        .U32(8)
        .U32(0)
        .I32(0x00CC0020)
        .I32(96)
        .I32(96);
    ByteString textOutside;
    textOutside.I32(0).I32(0).I32(0).I32(0).U32(1).F32(1).F32(1);
    textOutside.I32(10)
        .I32(10)
        .U32(0x7FFFFFFF)
        .U32(0xFFFFFFF0)
        .U32(0)
        .I32(0)
        .I32(0)
        .I32(0)
        .I32(0)
        .U32(12);
    // Were either this matrix or the all-zero one below adopted, the closing rectangle would not
    // cover the picture.
    ByteString notANumber;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    notANumber.F32(nan).F32(0).F32(0).F32(nan).F32(0).F32(0);
    ByteString flat;
    flat.F32(0).F32(0).F32(0).F32(0).F32(0).F32(0);
    EmfBuilder emf = RedEmf();
    emf.Record(kEmfPolygon, {0, 0, 0, 0, kHuge, 0, 0});
    emf.Record(kEmfPolyPolygon, {0, 0, 0, 0, kHuge, 2, 1, 1});
    // The counts -1 and 4 add up to the stated total of 3, so comparing the sum alone would not
    // reveal the bad one.
    emf.Record(kEmfPolyPolygon, {0, 0, 0, 0, 2, 3, -1, 4, 0, 0, 1, 1, 2, 2});
    emf.Record(kEmfStretchDiBits, dibOutside).Record(kEmfExtTextOutW, textOutside);
    // Claims a huge number of clip rectangles and supplies none. Taken as an empty clip, it would
    // hide the closing rectangle.
    emf.Record(kEmfExtSelectClipRgn, {64, 1, 32, 1, kHuge, 0, 0, 0, 0, 0});
    emf.Record(kEmfSetWorldTransform, notANumber).Record(kEmfSetWorldTransform, flat);
    // A window extent of zero would be a divisor in the scaling mode 8; the last record returns to
    // plain pixel units.
    emf.Record(kEmfSetMapMode, {8}).Record(kEmfSetWindowExtEx, {0, 0}).Record(kEmfSetMapMode, {1});
    emf.Record(kEmfRestoreDc, {-kHuge}).Record(kEmfRestoreDc, {kHuge});
    emf.Record(kEmfSelectObject, {12345}).Record(kEmfDeleteObject, {12345});
    emf.Record(kEmfRectangle, {0, 0, 96, 96});
    const auto enhanced = Load(emf.Build(), "damaged.emf");
    ASSERT_EQ(enhanced->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(At(*enhanced, 48, 48), kRed);
}

TEST_F(DamagedMetafile, FiguresFarBeyondThePictureStillCoverIt) {
    const int far = 2000000000;
    EmfBuilder emf = RedEmf();
    // Each corner fits an int, but the width of 4000000000 does not, so subtracting in int would
    // overflow.
    emf.Record(kEmfRectangle, {-far, -far, far, far});
    const auto filled = Load(emf.Build(), "filled.emf");
    ASSERT_EQ(filled->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(At(*filled, 0, 0), kRed);
    EXPECT_EQ(At(*filled, 95, 95), kRed);

    // The builder still holds the red rectangle, so the stroke is painted over it. The pen is as
    // wide as far, so a line through the middle turns even the corners blue.
    emf.Record(kEmfCreatePen, {2, 0, far, 0, 0xFF0000}).Record(kEmfSelectObject, {2});
    emf.Record(kEmfMoveToEx, {0, 48}).Record(kEmfLineTo, {96, 48});
    const auto stroked = Load(emf.Build(), "stroked.emf");
    ASSERT_EQ(stroked->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(At(*stroked, 0, 0), kBlue);
    EXPECT_EQ(At(*stroked, 95, 95), kBlue);
}

}  // namespace
}  // namespace tessarine::test
