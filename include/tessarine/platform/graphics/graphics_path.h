#pragma once

#include <tessarine/platform/graphics/gdiplus_types.h>
#include <tessarine/platform/system/export.h>

#include <vector>

// Outlines made of figures of lines and cubic Bézier curves.

namespace Gdiplus {

class Matrix;
class Pen;

/// Which points a self-crossing outline encloses.
enum FillMode {
    FillModeAlternate = 0,  ///< an odd number of crossings
    FillModeWinding = 1,    ///< a non-zero winding number
};

/// The kind of each point of a path.
enum PathPointType {
    PathPointTypeStart = 0,
    PathPointTypeLine = 1,
    PathPointTypeBezier = 3,
    PathPointTypePathTypeMask = 0x07,
    PathPointTypeCloseSubpath = 0x80,
};

/// A sequence of figures. Lines and curves added to an open figure continue it from its last
/// point; rectangles, ellipses and polygons are figures of their own.
/// The path holds its own points, copied from what it is given. A call that gives
/// `InvalidParameter` (a null or too short array, an arc of an empty rectangle) adds nothing.
class TESSARINE_API GraphicsPath {
public:
    explicit GraphicsPath(FillMode fillMode = FillModeAlternate) : m_fillMode(fillMode) {}

    /// A copy, which the caller owns.
    GraphicsPath* Clone() const { return new GraphicsPath(*this); }

    Status Reset();
    FillMode GetFillMode() const { return m_fillMode; }
    Status SetFillMode(FillMode fillMode);

    Status StartFigure();
    Status CloseFigure();
    Status CloseAllFigures();

    Status AddLine(const PointF& from, const PointF& to);
    Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
    Status AddLine(INT x1, INT y1, INT x2, INT y2);
    Status AddLines(const PointF* points, INT count);
    Status AddLines(const Point* points, INT count);

    /// An arc of the ellipse inscribed in the rectangle, from `startAngle` over `sweepAngle`
    /// degrees, clockwise; an angle is that of the ray from the centre to the point.
    Status AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle);
    Status AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
    Status AddArc(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle);

    Status AddBezier(const PointF& p1, const PointF& p2, const PointF& p3, const PointF& p4);
    Status AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4);
    /// Curves through 1 + 3n points, each curve starting where the last ended.
    Status AddBeziers(const PointF* points, INT count);

    Status AddRectangle(const RectF& rect);
    Status AddRectangle(const Rect& rect);
    Status AddRectangles(const RectF* rects, INT count);
    Status AddEllipse(const RectF& rect);
    Status AddEllipse(REAL x, REAL y, REAL width, REAL height);
    Status AddEllipse(INT x, INT y, INT width, INT height);
    Status AddPolygon(const PointF* points, INT count);
    Status AddPolygon(const Point* points, INT count);

    /// Appends the figures of `path`; with `connect`, its first figure continues the open one.
    Status AddPath(const GraphicsPath* path, BOOL connect);

    /// Maps every point; a null matrix changes nothing.
    Status Transform(const Matrix* matrix);

    /// The smallest rectangle that holds the path mapped by `matrix`, widened by half the width
    /// of `pen`; both may be null.
    Status GetBounds(RectF* bounds, const Matrix* matrix = nullptr, const Pen* pen = nullptr) const;
    Status GetBounds(Rect* bounds, const Matrix* matrix = nullptr, const Pen* pen = nullptr) const;

    INT GetPointCount() const { return static_cast<INT>(m_points.size()); }
    Status GetPathPoints(PointF* points, INT count) const;
    Status GetPathTypes(BYTE* types, INT count) const;
    Status GetLastPoint(PointF* point) const;

    /// Whether the filled path holds the point.
    BOOL IsVisible(REAL x, REAL y) const;
    BOOL IsVisible(const PointF& point) const { return IsVisible(point.X, point.Y); }
    BOOL IsVisible(INT x, INT y) const { return IsVisible(REAL(x), REAL(y)); }

    Status GetLastStatus() const { return Ok; }

    /// The points and their kinds (`PathPointType`), for whoever draws the path.
    const std::vector<PointF>& Points() const { return m_points; }
    const std::vector<BYTE>& Types() const { return m_types; }

private:
    void MoveOrLineTo(const PointF& point);
    void Append(const PointF& point, BYTE type) {
        m_points.push_back(point);
        m_types.push_back(type);
    }

    std::vector<PointF> m_points;
    std::vector<BYTE> m_types;
    FillMode m_fillMode;
    bool m_figureOpen = false;
};

}  // namespace Gdiplus
