/*
 * Holds the state of solid and linear gradient brushes; nothing is painted here. The gradient
 * constructors all reduce their input to a start point, an end point and two colours, and since
 * they cannot return a Status they record bad geometry in m_status. The setters change the
 * colours, the wrap mode and a transform that is kept apart from the two points.
 */
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/brush.h>

#include <cmath>
#include <numbers>

namespace Gdiplus {

Brush::~Brush() = default;

Status SolidBrush::GetColor(Color* color) const {
    if (!color) {
        return InvalidParameter;
    }
    *color = m_color;
    return Ok;
}

Status SolidBrush::SetColor(const Color& color) {
    m_color = color;
    return Ok;
}

namespace {

PointF ToFloat(const Point& point) {
    return {REAL(point.X), REAL(point.Y)};
}

RectF ToFloat(const Rect& rect) {
    return {REAL(rect.X), REAL(rect.Y), REAL(rect.Width), REAL(rect.Height)};
}

}  // namespace

LinearGradientBrush::LinearGradientBrush(const PointF& start, const PointF& end,
                                         const Color& startColor, const Color& endColor)
    : Brush(BrushTypeLinearGradient), m_start(start), m_end(end), m_colors{startColor, endColor} {
    // Equal points give the gradient no direction. The brush still exists, but with a failed
    // status.
    if (start == end) {
        m_status = OutOfMemory;
    }
}

LinearGradientBrush::LinearGradientBrush(const Point& start, const Point& end,
                                         const Color& startColor, const Color& endColor)
    : LinearGradientBrush(ToFloat(start), ToFloat(end), startColor, endColor) {}

// Each mode is turned into an angle for the constructor that does the work; a value outside the
// named modes counts as horizontal, 0 degrees.
LinearGradientBrush::LinearGradientBrush(const RectF& rect, const Color& startColor,
                                         const Color& endColor, LinearGradientMode mode)
    : LinearGradientBrush(rect, startColor, endColor,
                          mode == LinearGradientModeVertical           ? 90.0f
                          : mode == LinearGradientModeForwardDiagonal  ? 45.0f
                          : mode == LinearGradientModeBackwardDiagonal ? 135.0f
                                                                       : 0.0f) {}

LinearGradientBrush::LinearGradientBrush(const Rect& rect, const Color& startColor,
                                         const Color& endColor, LinearGradientMode mode)
    : LinearGradientBrush(ToFloat(rect), startColor, endColor, mode) {}

// Angles are in degrees and turn from the x axis towards the y axis, so 90 runs from top to bottom
// where y grows downwards. The last argument is ignored.
LinearGradientBrush::LinearGradientBrush(const RectF& rect, const Color& startColor,
                                         const Color& endColor, REAL angle, BOOL)
    : Brush(BrushTypeLinearGradient), m_colors{startColor, endColor} {
    // An empty rectangle has no extent to span. The colours are already set by then, but the end
    // points keep their defaults.
    if (rect.Width <= 0 || rect.Height <= 0) {
        m_status = OutOfMemory;
        return;
    }
    // The gradient spans the rectangle: its lines of equal colour pass through the two corners
    // that lie furthest back and furthest along the direction.
    const double radians = static_cast<double>(angle) * std::numbers::pi / 180.0;
    const double dx = std::cos(radians);
    const double dy = std::sin(radians);
    const double cx = rect.X + rect.Width / 2.0;
    const double cy = rect.Y + rect.Height / 2.0;
    // Half the length of the rectangle's projection on the direction. For 100 by 50 at the origin
    // and 45 degrees it is 0.7071 * 150 / 2 = 53.03, so the line runs from (12.5, -12.5) to (87.5,
    // 62.5), with the centre (50, 25) in the middle.
    const double reach = (std::abs(dx) * rect.Width + std::abs(dy) * rect.Height) / 2.0;
    m_start = PointF(static_cast<REAL>(cx - dx * reach), static_cast<REAL>(cy - dy * reach));
    m_end = PointF(static_cast<REAL>(cx + dx * reach), static_cast<REAL>(cy + dy * reach));
}

// The caller must provide room for two colours, start first.
Status LinearGradientBrush::GetLinearColors(Color* colors) const {
    if (!colors) {
        return InvalidParameter;
    }
    colors[0] = m_colors[0];
    colors[1] = m_colors[1];
    return Ok;
}

Status LinearGradientBrush::SetLinearColors(const Color& startColor, const Color& endColor) {
    m_colors[0] = startColor;
    m_colors[1] = endColor;
    return Ok;
}

Status LinearGradientBrush::GetRectangle(RectF* rect) const {
    if (!rect) {
        return InvalidParameter;
    }
    // The box is rebuilt from the end points, which may run in either direction, hence the minimum
    // and the absolute difference. A gradient at 0 degrees gives a height of 0.
    const REAL left = std::min(m_start.X, m_end.X);
    const REAL top = std::min(m_start.Y, m_end.Y);
    *rect = RectF(left, top, std::abs(m_end.X - m_start.X), std::abs(m_end.Y - m_start.Y));
    return Ok;
}

Status LinearGradientBrush::SetWrapMode(WrapMode mode) {
    // Only the tiling modes are accepted, and a refused mode leaves m_wrap as it was.
    // GradientPattern relies on this: it has no case for clamping.
    if (mode == WrapModeClamp || mode < WrapModeTile || mode > WrapModeClamp) {
        return InvalidParameter;
    }
    m_wrap = mode;
    return Ok;
}

// Invertibility is not checked here; a singular matrix is stored, and GradientPattern then yields
// no pattern.
Status LinearGradientBrush::SetTransform(const Matrix* matrix) {
    if (!matrix) {
        return InvalidParameter;
    }
    m_transform = *matrix;
    return Ok;
}

Status LinearGradientBrush::GetTransform(Matrix* matrix) const {
    if (!matrix) {
        return InvalidParameter;
    }
    *matrix = m_transform;
    return Ok;
}

Status LinearGradientBrush::ResetTransform() {
    return m_transform.Reset();
}

// The order decides whether the new step is applied before or after the transform already held, as
// in the three methods below.
Status LinearGradientBrush::MultiplyTransform(const Matrix* matrix, MatrixOrder order) {
    return m_transform.Multiply(matrix, order);
}

Status LinearGradientBrush::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
    return m_transform.Translate(dx, dy, order);
}

Status LinearGradientBrush::ScaleTransform(REAL sx, REAL sy, MatrixOrder order) {
    return m_transform.Scale(sx, sy, order);
}

Status LinearGradientBrush::RotateTransform(REAL angle, MatrixOrder order) {
    return m_transform.Rotate(angle, order);
}

}  // namespace Gdiplus
