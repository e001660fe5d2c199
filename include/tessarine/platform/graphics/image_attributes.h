#pragma once

#include <tessarine/platform/graphics/gdiplus_types.h>
#include <tessarine/platform/system/export.h>

#include <optional>

// Colour adjustments applied to an image as it is drawn.

namespace Gdiplus {

/// Maps a colour as a row (red, green, blue, alpha, 1), channels from 0 to 1, to the row times
/// the matrix: m[3][3] scales alpha, so it is the opacity of the image.
struct ColorMatrix {
    REAL m[5][5];
};

enum ColorMatrixFlags {
    ColorMatrixFlagsDefault = 0,
    ColorMatrixFlagsSkipGrays = 1,  ///< leaves pixels whose red, green and blue are equal
};

enum ColorAdjustType {
    ColorAdjustTypeDefault = 0,
    ColorAdjustTypeBitmap = 1,
    ColorAdjustTypeBrush = 2,
};

/// The matrix applies to whatever the attributes are given to; `ColorAdjustType` is not told apart.
/// The attributes keep their own copy of the matrix; a null one gives `InvalidParameter` and
/// leaves the matrix in force as it was.
class TESSARINE_API ImageAttributes {
public:
    ImageAttributes() = default;

    /// A copy, which the caller owns.
    ImageAttributes* Clone() const { return new ImageAttributes(*this); }

    Status SetColorMatrix(const ColorMatrix* matrix,
                          ColorMatrixFlags flags = ColorMatrixFlagsDefault,
                          ColorAdjustType type = ColorAdjustTypeDefault);
    Status ClearColorMatrix(ColorAdjustType type = ColorAdjustTypeDefault);

    /// The matrix in force, if any, and its flags.
    const std::optional<ColorMatrix>& GetColorMatrix() const { return m_matrix; }
    ColorMatrixFlags GetColorMatrixFlags() const { return m_flags; }

    Status GetLastStatus() const { return Ok; }

private:
    std::optional<ColorMatrix> m_matrix;
    ColorMatrixFlags m_flags = ColorMatrixFlagsDefault;
};

}  // namespace Gdiplus
