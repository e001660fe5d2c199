/*
 * Checks three GDI+ helpers against GDI+ itself: mapping a point back through a matrix, looking up
 * an image encoder by MIME type, and creating a bitmap that the caller owns. Failing input is
 * covered for each of them.
 */
#include <tessarine/foundation/gdiplus_helpers.h>

#include "support/printers.h"

#include <memory>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(TransformPoint, MapsByTheInverseAndLeavesTheMatrix) {
    // This matrix maps x to 2x + 10 and y to 2y + 20, so going back from (30, 40) gives (10, 10).
    // For x = 21 the result is 5.5, which is rounded to 6.
    Gdiplus::Matrix scaled(2, 0, 0, 2, 10, 20);
    EXPECT_EQ(TransformPoint(scaled, {30, 40}), CPoint(10, 10));
    EXPECT_EQ(TransformPoint(scaled, {21, 20}), CPoint(6, 0));
    Gdiplus::REAL elements[6];
    scaled.GetElements(elements);
    EXPECT_EQ(std::vector<float>(elements, elements + 6), (std::vector<float>{2, 0, 0, 2, 10, 20}));

    Gdiplus::Matrix turned;
    // A quarter turn takes (5, 0) to (0, 5), and the inverse takes it back.
    turned.Rotate(90);
    EXPECT_EQ(TransformPoint(turned, {0, 5}), CPoint(5, 0));

    // The y scale is 0, so there is no inverse, and the point is returned as it came.
    Gdiplus::Matrix flat(1, 0, 0, 0, 3, 3);
    EXPECT_EQ(TransformPoint(flat, {7, 8}), CPoint(7, 8));
}

TEST(GetEncoderClsid, FindsAnEncoderByItsExactMimeType) {
    UINT count = 0;
    UINT size = 0;
    ASSERT_EQ(Gdiplus::GetImageEncodersSize(&count, &size), Gdiplus::Ok);
    // `size` is in bytes and covers the strings the entries point to as well as the entries. The
    // element type gives the alignment, and the extra element makes up for the division rounding
    // down.
    std::vector<std::max_align_t> storage(size / sizeof(std::max_align_t) + 1);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(storage.data());
    ASSERT_EQ(Gdiplus::GetImageEncoders(count, size, encoders), Gdiplus::Ok);

    for (const wchar_t* mime : {L"image/jpeg", L"image/png", L"image/bmp"}) {
        CLSID clsid{};
        const int index = GetEncoderClsid(mime, &clsid);
        ASSERT_GE(index, 0) << CString(mime);
        ASSERT_LT(index, static_cast<int>(count));
        EXPECT_EQ(std::wstring_view(encoders[index].MimeType), mime);
        EXPECT_EQ(clsid, encoders[index].Clsid);
    }
    // A recognisable value, to show that failed lookups do not write to the output.
    const CLSID untouched = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    CLSID clsid = untouched;
    EXPECT_EQ(GetEncoderClsid(L"IMAGE/JPEG", &clsid), -1);
    EXPECT_EQ(GetEncoderClsid(L"image/none", &clsid), -1);
    EXPECT_EQ(GetEncoderClsid(nullptr, &clsid), -1);
    EXPECT_EQ(clsid, untouched);
    // The output pointer may be null when only the index is wanted.
    EXPECT_NE(GetEncoderClsid(L"image/jpeg", nullptr), GetEncoderClsid(L"image/png", nullptr));
}

TEST(CreateBitmap, GivesTheCallerABitmapOfThatSize) {
    const std::unique_ptr<Gdiplus::Bitmap> bitmap(
        CreateBitmap(30, 20, Gdiplus::PixelFormat32bppARGB));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(bitmap->GetWidth(), 30U);
    EXPECT_EQ(bitmap->GetHeight(), 20U);
    EXPECT_EQ(bitmap->GetPixelFormat(), Gdiplus::PixelFormat32bppARGB);

    const std::unique_ptr<Gdiplus::Bitmap> failed(
        CreateBitmap(0, 20, Gdiplus::PixelFormat32bppARGB));
    // A width of 0 still yields an object, so callers have to look at its status and not just for
    // null.
    ASSERT_NE(failed, nullptr);
    EXPECT_NE(failed->GetLastStatus(), Gdiplus::Ok);
}

}  // namespace
