/*
 * Keeps an optional colour matrix with its flags; a null matrix is refused and leaves the earlier
 * one in place, and the adjust type is ignored.
 */
#include <tessarine/platform/graphics/image_attributes.h>

namespace Gdiplus {

Status ImageAttributes::SetColorMatrix(const ColorMatrix* matrix, ColorMatrixFlags flags,
                                       ColorAdjustType) {
    if (!matrix) {
        return InvalidParameter;
    }
    m_matrix = *matrix;
    m_flags = flags;
    return Ok;
}

Status ImageAttributes::ClearColorMatrix(ColorAdjustType) {
    m_matrix.reset();
    m_flags = ColorMatrixFlagsDefault;
    return Ok;
}

}  // namespace Gdiplus
