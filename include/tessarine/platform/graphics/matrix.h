#pragma once

#include <tessarine/platform/graphics/gdiplus_types.h>
#include <tessarine/platform/system/export.h>

// Affine transforms of the plane. A point (x, y) maps to (m11 x + m21 y + dx, m12 x + m22 y + dy);
// the elements are listed in the order m11, m12, m21, m22, dx, dy.

namespace Gdiplus {

/// Where a new transform goes: `MatrixOrderPrepend` applies it before the matrix, `Append` after.
enum MatrixOrder {
    MatrixOrderPrepend = 0,
    MatrixOrderAppend = 1,
};

/// A plain value, copied whole. A call given a null pointer, or no points, gives
/// `InvalidParameter` and changes nothing; the constructor from a rectangle gives the identity
/// for null points or a rectangle without width or height.
class TESSARINE_API Matrix {
public:
    /// The identity.
    Matrix() = default;
    Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);

    /// The matrix that maps `rect` onto the parallelogram with corners `points[0]` (top left),
    /// `points[1]` (top right) and `points[2]` (bottom left).
    Matrix(const RectF& rect, const PointF* points);

    /// A copy, which the caller owns.
    Matrix* Clone() const { return new Matrix(*this); }

    Status GetElements(REAL* elements) const;
    Status SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
    REAL OffsetX() const { return m_[4]; }
    REAL OffsetY() const { return m_[5]; }

    Status Reset();
    Status Multiply(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
    Status Translate(REAL offsetX, REAL offsetY, MatrixOrder order = MatrixOrderPrepend);
    Status Scale(REAL scaleX, REAL scaleY, MatrixOrder order = MatrixOrderPrepend);
    /// Turns by `angle` degrees, clockwise on a screen whose y axis points down.
    Status Rotate(REAL angle, MatrixOrder order = MatrixOrderPrepend);
    Status RotateAt(REAL angle, const PointF& center, MatrixOrder order = MatrixOrderPrepend);
    Status Shear(REAL shearX, REAL shearY, MatrixOrder order = MatrixOrderPrepend);

    /// Replaces the matrix with its inverse; `InvalidParameter`, leaving it, when it has none.
    Status Invert();

    Status TransformPoints(PointF* points, INT count = 1) const;
    /// Maps integer points; halves round up.
    Status TransformPoints(Point* points, INT count = 1) const;
    /// Maps distances: the translation is left out.
    Status TransformVectors(PointF* points, INT count = 1) const;

    BOOL IsInvertible() const;
    BOOL IsIdentity() const;
    BOOL Equals(const Matrix* matrix) const;

    Status GetLastStatus() const { return Ok; }

private:
    REAL m_[6] = {1, 0, 0, 1, 0, 0};
};

}  // namespace Gdiplus
