/*
 * Creates picture files for tests by asking a colour function for each pixel and saving the result
 * with the encoder of the requested MIME type.
 */
#pragma once

#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/gdiplus_types.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/native_path.h>

#include <filesystem>

#include <gtest/gtest.h>

namespace tessarine::test {

/// Writes a picture whose pixel (x, y) is `colorAt(x, y)` in the format of the MIME type,
/// creating its folders.
template <typename ColorAt>
void WriteImage(const CString& path, int width, int height, ColorAt colorAt,
                const wchar_t* mimeType = L"image/png") {
    std::filesystem::create_directories(ToNativePath(path).parent_path());
    Gdiplus::Bitmap bitmap(width, height, Gdiplus::PixelFormat32bppARGB);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.SetPixel(x, y, colorAt(x, y));
        }
    }
    CLSID encoder{};
    // A negative result means that no encoder was found, and Save would have no valid class id to
    // work with.
    ASSERT_GE(GetEncoderClsid(mimeType, &encoder), 0);
    ASSERT_EQ(bitmap.Save(path, &encoder), Gdiplus::Ok) << path;
}

// The capturing lambda cannot convert to a Color, so the inner call resolves to the template and
// does not recurse.
inline void WriteImage(const CString& path, int width, int height, Gdiplus::Color color) {
    WriteImage(path, width, height, [color](int, int) { return color; });
}

}  // namespace tessarine::test
