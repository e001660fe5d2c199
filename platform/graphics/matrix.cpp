/*
 * Implements a 2D affine transform held as six floats, where x' = m0·x + m2·y + m4 and y' = m1·x +
 * m3·y + m5. Translate, Scale, Rotate, RotateAt and Shear each build a small matrix and pass it to
 * Multiply, whose order argument decides which of the two acts on a point first. Failures are
 * returned as a status and leave the elements unchanged.
 */
#include <tessarine/platform/graphics/matrix.h>
#include <tessarine/platform/system/numeric.h>

#include <cmath>
#include <numbers>

namespace Gdiplus {

namespace {

// Products are taken in double and stored in float, so that a chain of small steps does not drift.
void Product(const REAL (&first)[6], const REAL (&second)[6], REAL (&out)[6]) {
    // The result applies `first` to a point and then `second`.
    const double a[6] = {first[0], first[1], first[2], first[3], first[4], first[5]};
    const double b[6] = {second[0], second[1], second[2], second[3], second[4], second[5]};
    out[0] = static_cast<REAL>(a[0] * b[0] + a[1] * b[2]);
    out[1] = static_cast<REAL>(a[0] * b[1] + a[1] * b[3]);
    out[2] = static_cast<REAL>(a[2] * b[0] + a[3] * b[2]);
    out[3] = static_cast<REAL>(a[2] * b[1] + a[3] * b[3]);
    // The first offset passes through the second matrix before the second offset is added: a move
    // by 10 followed by a scale of 2 gives an offset of 20.
    out[4] = static_cast<REAL>(a[4] * b[0] + a[5] * b[2] + b[4]);
    out[5] = static_cast<REAL>(a[4] * b[1] + a[5] * b[3] + b[5]);
}

}  // namespace

Matrix::Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy)
    : m_{m11, m12, m21, m22, dx, dy} {}

// Maps the rectangle onto the parallelogram given by the images of its top left, top right and
// bottom left corners, so `points` must hold three entries. A null pointer or an empty side leaves
// the default elements, as the divisions below need both sides.
Matrix::Matrix(const RectF& rect, const PointF* points) {
    if (!points || rect.Width == 0 || rect.Height == 0) {
        return;
    }
    const REAL m11 = (points[1].X - points[0].X) / rect.Width;
    const REAL m12 = (points[1].Y - points[0].Y) / rect.Width;
    const REAL m21 = (points[2].X - points[0].X) / rect.Height;
    const REAL m22 = (points[2].Y - points[0].Y) / rect.Height;
    // The offset makes the rectangle's corner land on points[0]. With X = 10, width 10 and corners
    // at 5 and 25, m11 is 2 and dx is 5 - 20 = -15, so 10 maps to 5.
    SetElements(m11, m12, m21, m22, points[0].X - m11 * rect.X - m21 * rect.Y,
                points[0].Y - m12 * rect.X - m22 * rect.Y);
}

Status Matrix::GetElements(REAL* elements) const {
    if (!elements) {
        return InvalidParameter;
    }
    for (int i = 0; i < 6; ++i) {
        elements[i] = m_[i];
    }
    return Ok;
}

Status Matrix::SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) {
    *this = Matrix(m11, m12, m21, m22, dx, dy);
    return Ok;
}

Status Matrix::Reset() {
    *this = Matrix();
    return Ok;
}

// Prepending makes the argument act before this matrix, appending after it. The product goes to a
// separate array first, so passing the matrix itself works.
Status Matrix::Multiply(const Matrix* matrix, MatrixOrder order) {
    if (!matrix) {
        return InvalidParameter;
    }
    REAL out[6];
    if (order == MatrixOrderPrepend) {
        Product(matrix->m_, m_, out);
    } else {
        Product(m_, matrix->m_, out);
    }
    for (int i = 0; i < 6; ++i) {
        m_[i] = out[i];
    }
    return Ok;
}

Status Matrix::Translate(REAL offsetX, REAL offsetY, MatrixOrder order) {
    const Matrix step(1, 0, 0, 1, offsetX, offsetY);
    return Multiply(&step, order);
}

Status Matrix::Scale(REAL scaleX, REAL scaleY, MatrixOrder order) {
    const Matrix step(scaleX, 0, 0, scaleY, 0, 0);
    return Multiply(&step, order);
}

// Takes degrees. A positive angle turns the x axis towards the y axis, which is clockwise where y
// points down.
Status Matrix::Rotate(REAL angle, MatrixOrder order) {
    const double radians = static_cast<double>(angle) * std::numbers::pi / 180.0;
    const auto cosine = static_cast<REAL>(std::cos(radians));
    const auto sine = static_cast<REAL>(std::sin(radians));
    const Matrix step(cosine, sine, -sine, cosine, 0, 0);
    return Multiply(&step, order);
}

Status Matrix::RotateAt(REAL angle, const PointF& center, MatrixOrder order) {
    Matrix step;
    // The steps read backwards because the default order prepends: a point is first moved by minus
    // the centre, then turned, then moved back.
    step.Translate(center.X, center.Y);
    step.Rotate(angle);
    step.Translate(-center.X, -center.Y);
    return Multiply(&step, order);
}

Status Matrix::Shear(REAL shearX, REAL shearY, MatrixOrder order) {
    const Matrix step(1, shearY, shearX, 1, 0, 0);
    return Multiply(&step, order);
}

Status Matrix::Invert() {
    const double determinant =
        static_cast<double>(m_[0]) * m_[3] - static_cast<double>(m_[1]) * m_[2];
    // A zero or non-finite determinant has no usable inverse; the matrix is left as it was.
    if (determinant == 0 || !std::isfinite(determinant)) {
        return InvalidParameter;
    }
    const double a = m_[3] / determinant;
    const double b = -m_[1] / determinant;
    const double c = -m_[2] / determinant;
    const double d = m_[0] / determinant;
    // The new offset is the old one taken back through the inverted part. For a scale of 2 with
    // offset 10, a is 0.5 and dx is -5, so 20·0.5 - 5 returns 5, the point that had mapped to 20.
    const double dx = -(m_[4] * a + m_[5] * c);
    const double dy = -(m_[4] * b + m_[5] * d);
    return SetElements(static_cast<REAL>(a), static_cast<REAL>(b), static_cast<REAL>(c),
                       static_cast<REAL>(d), static_cast<REAL>(dx), static_cast<REAL>(dy));
}

Status Matrix::TransformPoints(PointF* points, INT count) const {
    if (!points || count <= 0) {
        return InvalidParameter;
    }
    for (INT i = 0; i < count; ++i) {
        // Both coordinates are read before either is written, since each result needs the two old
        // values.
        const double x = points[i].X;
        const double y = points[i].Y;
        points[i].X = static_cast<REAL>(m_[0] * x + m_[2] * y + m_[4]);
        points[i].Y = static_cast<REAL>(m_[1] * x + m_[3] * y + m_[5]);
    }
    return Ok;
}

Status Matrix::TransformPoints(Point* points, INT count) const {
    if (!points || count <= 0) {
        return InvalidParameter;
    }
    for (INT i = 0; i < count; ++i) {
        PointF mapped(static_cast<REAL>(points[i].X), static_cast<REAL>(points[i].Y));
        TransformPoints(&mapped);
        // Rounds to the nearest whole number with halves going up: 2.5 becomes 3 and -2.5 becomes
        // -2.
        points[i] = Point(tessarine::Truncate(std::floor(double{mapped.X} + 0.5)),
                          tessarine::Truncate(std::floor(double{mapped.Y} + 0.5)));
    }
    return Ok;
}

// Leaves out the offset, because a vector is a direction and length that moving does not change.
Status Matrix::TransformVectors(PointF* points, INT count) const {
    if (!points || count <= 0) {
        return InvalidParameter;
    }
    for (INT i = 0; i < count; ++i) {
        const double x = points[i].X;
        const double y = points[i].Y;
        points[i].X = static_cast<REAL>(m_[0] * x + m_[2] * y);
        points[i].Y = static_cast<REAL>(m_[1] * x + m_[3] * y);
    }
    return Ok;
}

BOOL Matrix::IsInvertible() const {
    // Invert overwrites its object, so the test runs on a copy.
    Matrix copy = *this;
    return copy.Invert() == Ok;
}

BOOL Matrix::IsIdentity() const {
    const Matrix identity;
    return Equals(&identity);
}

// Compares exactly, without a tolerance. A rotation and its reverse may leave tiny differences and
// so fail IsIdentity, and a NaN element makes a matrix unequal even to itself.
BOOL Matrix::Equals(const Matrix* matrix) const {
    if (!matrix) {
        return FALSE;
    }
    for (int i = 0; i < 6; ++i) {
        if (m_[i] != matrix->m_[i]) {
            return FALSE;
        }
    }
    return TRUE;
}

}  // namespace Gdiplus
