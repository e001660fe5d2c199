/*
 * Gives the metafile tests a common way to write bytes to a sandbox file, open it as a bitmap and
 * compare pixels with opaque colours.
 */
#pragma once

#include <tessarine/platform/graphics/bitmap.h>

#include "support/sandbox.h"

#include <memory>
#include <string>

namespace tessarine::test {

/// Loads metafiles written into the sandbox, as any picture file is loaded.
class MetafileTest : public Sandbox {
protected:
    // A failed load still returns a bitmap object, so callers can ask it for GetLastStatus().
    std::unique_ptr<Gdiplus::Bitmap> Load(const std::string& bytes,
                                          std::string_view name = "picture") {
        return std::make_unique<Gdiplus::Bitmap>(Write(name, bytes).GetString());
    }

    static Gdiplus::ARGB At(Gdiplus::Bitmap& bitmap, int x, int y) {
        Gdiplus::Color color(0);
        // EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(bitmap.GetPixel(x, y, &color), Gdiplus::Ok) << x << ", " << y;
        return color.GetValue();
    }

    static bool IsClear(Gdiplus::Bitmap& bitmap, int x, int y) {
        return At(bitmap, x, y) >> 24 == 0;
    }
};

// Alpha is in the top byte, so equality also demands full opacity.
inline constexpr Gdiplus::ARGB kRed = 0xFFFF0000;
inline constexpr Gdiplus::ARGB kGreen = 0xFF00FF00;
inline constexpr Gdiplus::ARGB kBlue = 0xFF0000FF;
inline constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;
inline constexpr Gdiplus::ARGB kBlack = 0xFF000000;

}  // namespace tessarine::test
