/*
 * Small conversions from GDI colours and logical rectangles to what the graphics draws with, and a
 * test value for mirroring matrices.
 */
#pragma once

#include <tessarine/platform/graphics/graphics_path.h>
#include <tessarine/platform/graphics/matrix.h>

#include <cmath>
#include <numbers>

// What the parts of the device share.

namespace tessarine::metafile {

inline constexpr Gdiplus::REAL kDegreesPerRadian =
    static_cast<Gdiplus::REAL>(180.0 / std::numbers::pi);
inline constexpr Gdiplus::REAL kDefaultTextPixels = 16;

inline Gdiplus::Color ColorOf(COLORREF color) {
    return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

// Below zero when the matrix mirrors, which AddArc uses to tell that clockwise has turned round; a
// scale of (1, -1) gives -1.
inline Gdiplus::REAL Determinant(const Gdiplus::Matrix& matrix) {
    Gdiplus::REAL e[6];
    matrix.GetElements(e);
    return e[0] * e[3] - e[1] * e[2];
}

inline Gdiplus::GraphicsPath RectanglePath(const Gdiplus::RectF& box) {
    Gdiplus::GraphicsPath path;
    // A negative size needs no special case: X = 10 with Width = -4 runs from 10 to 6.
    const Gdiplus::PointF corners[] = {{box.X, box.Y},
                                       {box.X + box.Width, box.Y},
                                       {box.X + box.Width, box.Y + box.Height},
                                       {box.X, box.Y + box.Height}};
    path.AddPolygon(corners, 4);
    return path;
}

}  // namespace tessarine::metafile
