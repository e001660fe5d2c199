/*
 * Turns figures in logical coordinates into paths. Standalone figures go to Emit with flags for
 * fill and stroke. Lines that carry on from the current position go through Continue, which
 * transforms them and either joins them to the open path or strokes them at once. The position in
 * m_state links one call to the next, so the methods that draw from it use its old value before
 * they store the new end.
 */
#include "platform/graphics/metafile/device.h"
#include "platform/graphics/metafile/device_support.h"

#include <algorithm>
#include <cmath>

namespace tessarine::metafile {

using Gdiplus::GraphicsPath;
using Gdiplus::INT;
using Gdiplus::Matrix;
using Gdiplus::PointF;
using Gdiplus::REAL;
using Gdiplus::RectF;

namespace {

constexpr REAL kFullTurn = 360;

// Gives degrees from -180 to 180. Where y grows downwards the angle runs clockwise, as GDI+
// measures arcs: a point straight below the centre gives atan2(1, 0), which is 90.
REAL AngleOf(PointF centre, PointF point) {
    return std::atan2(point.Y - centre.Y, point.X - centre.X) * kDegreesPerRadian;
}

}  // namespace

void Device::MoveTo(PointF point) {
    m_state.position = point;
    // A move inside an open path begins a new figure; without this the next line would be joined
    // to the previous one.
    if (m_openPath) {
        m_openPath->StartFigure();
    }
}

void Device::LineTo(PointF point) {
    PolylineTo({&point, 1});
}

void Device::Polyline(std::span<const PointF> points) {
    if (points.size() < 2) {
        return;
    }
    GraphicsPath path;
    path.AddLines(points.data(), static_cast<INT>(points.size()));
    Emit(path, false, true);
}

void Device::PolylineTo(std::span<const PointF> points) {
    if (points.empty()) {
        return;
    }
    // The old position is the line's first point, so it is copied before the position moves on to
    // the last point.
    std::vector<PointF> line{m_state.position};
    line.insert(line.end(), points.begin(), points.end());
    m_state.position = points.back();
    GraphicsPath path;
    path.AddLines(line.data(), static_cast<INT>(line.size()));
    Continue(path);
}

void Device::PolyBezier(std::span<const PointF> points) {
    if (points.size() < 4) {
        return;
    }
    GraphicsPath path;
    // A Bezier run has one start point and three more for each curve, so points past the last
    // whole curve are dropped: 9 points give 9 - 8 % 3 = 7, which is two curves.
    path.AddBeziers(points.data(), static_cast<INT>(points.size() - (points.size() - 1) % 3));
    Emit(path, false, true);
}

void Device::PolyBezierTo(std::span<const PointF> points) {
    if (points.size() < 3) {
        return;
    }
    std::vector<PointF> curve{m_state.position};
    // The position serves as the start point here, so whole groups of three are taken: of 8 points
    // 8 % 3 = 2 are dropped, and the position ends on the sixth.
    curve.insert(curve.end(), points.begin(),
                 points.end() - static_cast<std::ptrdiff_t>(points.size() % 3));
    m_state.position = curve.back();
    GraphicsPath path;
    path.AddBeziers(curve.data(), static_cast<INT>(curve.size()));
    Continue(path);
}

void Device::Polygon(std::span<const PointF> points) {
    const DWORD count = static_cast<DWORD>(points.size());
    PolyPolygon(points, {&count, 1});
}

void Device::PolyPolygon(std::span<const PointF> points, std::span<const DWORD> counts) {
    GraphicsPath path;
    std::size_t first = 0;
    for (const DWORD count : counts) {
        // `first` never passes points.size(), so the subtraction cannot wrap. A count larger than
        // what is left ends the call before any of the figures is emitted.
        if (count > points.size() - first) {
            return;
        }
        if (count >= 2) {
            path.AddPolygon(points.data() + first, static_cast<INT>(count));
        }
        first += count;
    }
    Emit(path, true, true);
}

void Device::PolyPolyline(std::span<const PointF> points, std::span<const DWORD> counts) {
    std::size_t first = 0;
    for (const DWORD count : counts) {
        // Polylines before a count that overruns have already been emitted at this point, unlike
        // the figures of PolyPolygon.
        if (count > points.size() - first) {
            return;
        }
        Polyline(points.subspan(first, count));
        first += count;
    }
}

void Device::Rectangle(const RectF& box) {
    GraphicsPath path = RectanglePath(box);
    Emit(path, true, true);
}

void Device::RoundRect(const RectF& box, Gdiplus::SizeF corner) {
    // The corner ellipse is held to the size of the box: a corner 50 wide on a box 30 wide gives w
    // = 30, and the arcs then meet with no straight edge between them.
    const REAL w = std::min(std::fabs(corner.Width), std::fabs(box.Width));
    const REAL h = std::min(std::fabs(corner.Height), std::fabs(box.Height));
    if (w <= 0 || h <= 0) {
        Rectangle(box);
        return;
    }
    const REAL right = box.X + box.Width - w;
    const REAL bottom = box.Y + box.Height - h;
    GraphicsPath path;
    // The arcs go clockwise from the left edge. AddArc joins each to the end of the one before,
    // which makes the straight sides, and closing the figure adds the last.
    path.AddArc(box.X, box.Y, w, h, 180, 90);
    path.AddArc(right, box.Y, w, h, 270, 90);
    path.AddArc(right, bottom, w, h, 0, 90);
    path.AddArc(box.X, bottom, w, h, 90, 90);
    path.CloseFigure();
    Emit(path, true, true);
}

void Device::Ellipse(const RectF& box) {
    GraphicsPath path;
    path.AddEllipse(box);
    Emit(path, true, true);
}

void Device::AddArc(GraphicsPath& path, const RectF& box, PointF start, PointF end) const {
    const PointF centre(box.X + box.Width / 2, box.Y + box.Height / 2);
    const REAL from = AngleOf(centre, start);
    const REAL to = AngleOf(centre, end);
    // The direction is that seen on the device, which a mirroring mapping turns round.
    const bool clockwise = m_state.clockwiseArcs != (Determinant(Transform()) < 0);
    // The sweep is brought above 0 and up to 360, so equal start and end angles give the whole
    // ellipse and not an empty arc. From 90 to 0 clockwise, -90 becomes 270; the other way it is
    // 90 and is passed on as -90.
    REAL sweep = clockwise ? to - from : from - to;
    while (sweep <= 0) {
        sweep += kFullTurn;
    }
    while (sweep > kFullTurn) {
        sweep -= kFullTurn;
    }
    path.AddArc(box, from, clockwise ? sweep : -sweep);
}

void Device::Continue(GraphicsPath& line) {
    const Matrix transform = Transform();
    // The open path is kept in output pixels, so the line has to be transformed before it is
    // added.
    line.Transform(&transform);
    if (m_openPath) {
        m_openPath->AddPath(&line, TRUE);
        return;
    }
    Paint(line, false, true);
}

void Device::Arc(ArcKind kind, const RectF& box, PointF start, PointF end) {
    if (box.Width == 0 || box.Height == 0) {
        return;
    }
    GraphicsPath path;
    AddArc(path, box, start, end);
    if (kind == ArcKind::ArcTo && !path.Points().empty()) {
        GraphicsPath line;
        // The given start and end only set directions and may lie off the ellipse, so the joining
        // line and the new position use the arc's own end points.
        line.AddLine(m_state.position, path.Points().front());
        line.AddPath(&path, TRUE);
        m_state.position = path.Points().back();
        Continue(line);
        return;
    }
    if (kind == ArcKind::Pie) {
        PointF last;
        path.GetLastPoint(&last);
        path.AddLine(last, PointF(box.X + box.Width / 2, box.Y + box.Height / 2));
        // Closing draws the second straight edge, from the centre back to the start of the arc.
        path.CloseFigure();
    } else if (kind == ArcKind::Chord) {
        path.CloseFigure();
    }
    Emit(path, kind != ArcKind::Arc, true);
}

void Device::AngleArc(PointF centre, REAL radius, REAL start, REAL sweep) {
    // The angles run counter-clockwise, so the sines are subtracted and AddArc gets both angles
    // negated. With centre (0, 0), radius 10, start 0 and sweep 90 the position ends at (0, -10).
    const REAL to = (start + sweep) / kDegreesPerRadian;
    const PointF first(centre.X + radius * std::cos(start / kDegreesPerRadian),
                       centre.Y - radius * std::sin(start / kDegreesPerRadian));
    GraphicsPath path;
    path.AddLine(m_state.position, first);
    if (radius > 0) {
        path.AddArc(centre.X - radius, centre.Y - radius, 2 * radius, 2 * radius, -start, -sweep);
    }
    m_state.position = PointF(centre.X + radius * std::cos(to), centre.Y - radius * std::sin(to));
    Continue(path);
}

void Device::SetPixel(PointF point, COLORREF color) {
    FillWithColor(RectF(point.X, point.Y, 1, 1), color);
}

void Device::FillWithBrush(const RectF& box) {
    GraphicsPath path = RectanglePath(box);
    Emit(path, true, false);
}

void Device::FillWithColor(const RectF& box, COLORREF color) {
    // Filling takes its colour from the selected brush, so that brush is replaced for one call and
    // then put back.
    const LogBrush brush = m_state.brush;
    m_state.brush = {kBrushSolid, color, 0, nullptr};
    FillWithBrush(box);
    m_state.brush = brush;
}

}  // namespace tessarine::metafile
