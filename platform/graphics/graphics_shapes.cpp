/*
 * Draws shapes, regions and solid clears onto the surface behind a Graphics object. The public
 * overloads narrow down to a float version, which usually builds a GraphicsPath and hands it to
 * Impl::Fill or Impl::Stroke. Those two check their tool and the object's state, lease the
 * surface, work out the device area the shape can reach, and let PaintLayer run a cairo callback
 * under the current clip. Solid rectangles that cover whole pixels skip cairo and write or
 * composite the pixels directly. Clear and FillRegion take their shape from a clip instead of a
 * path.
 */
#include <tessarine/platform/graphics/graphics.h>

#include "platform/graphics/brush_pattern.h"
#include "platform/graphics/cairo_path.h"
#include "platform/graphics/graphics_impl.h"
#include "platform/graphics/raster/raster.h"
#include "platform/graphics/stroke.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Gdiplus {

namespace {

constexpr double kFillMargin = 1;

// Solid rectangles are composited in bands of this many rows, whatever their size.
constexpr int kBandRows = 64;
constexpr BYTE kOpaqueAlpha = 255;

/// The device pixels that a solid fill of `rect` covers wholly, when it covers no pixel in part:
/// an axis-aligned rectangle whose edges land on pixel edges, or any axis-aligned rectangle
/// without anti-aliasing, where a pixel is taken when its centre is inside.
std::optional<CRect> WholePixelsOf(const RectF& rect, const tessarine::VectorStyle& style) {
    REAL m[6];
    style.toDevice.GetElements(m);
    // Elements 1 and 2 carry rotation and shear. With either set, the edges may slant, so the
    // rectangle is left to the general path fill; a quarter turn goes that way too.
    if (m[1] != 0 || m[2] != 0) {
        return std::nullopt;
    }
    const double offset = style.onPixelCentres ? 0.5 : 0.0;
    // The sums are taken in double, so the far edge is not rounded to float before it is tested
    // against the pixel grid.
    double x0 = double{rect.X} * m[0] + m[4] + offset;
    double x1 = (double{rect.X} + rect.Width) * m[0] + m[4] + offset;
    double y0 = double{rect.Y} * m[3] + m[5] + offset;
    double y1 = (double{rect.Y} + rect.Height) * m[3] + m[5] + offset;
    // A negative width or a mirroring scale puts the edges in reverse order. They are swapped so
    // that the result runs from low to high.
    if (x1 < x0) {
        std::swap(x0, x1);
    }
    if (y1 < y0) {
        std::swap(y0, y1);
    }
    const auto onEdges = [](double value) { return value == std::floor(value); };
    if (style.antialias && !(onEdges(x0) && onEdges(x1) && onEdges(y0) && onEdges(y1))) {
        return std::nullopt;
    }
    // Gives the first pixel whose centre is at or past the edge. Pixel 2 has its centre at 2.5: a
    // left edge at 2.5 gives ceil(2.0) = 2 and takes the pixel, while a right edge at 2.5 also
    // gives 2 and, being exclusive, leaves it out. Rectangles that share an edge therefore neither
    // overlap nor leave a gap.
    const auto edge = [](double value) { return tessarine::Truncate(std::ceil(value - 0.5)); };
    return CRect(edge(x0), edge(y0), edge(x1), edge(y1));
}

// REAL holds whole numbers exactly only up to 16,777,216; larger coordinates are rounded here.
RectF ToFloat(const Rect& rect) {
    return {REAL(rect.X), REAL(rect.Y), REAL(rect.Width), REAL(rect.Height)};
}

// Reads `count` points without testing the pointer, so callers must rule out null first.
std::vector<PointF> ToFloat(const Point* points, INT count) {
    std::vector<PointF> out;
    // A negative count would turn into a huge size in the cast, so it is raised to zero and the
    // result is empty.
    out.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (INT i = 0; i < count; ++i) {
        out.emplace_back(REAL(points[i].X), REAL(points[i].Y));
    }
    return out;
}

GraphicsPath RectanglePath(const RectF& rect) {
    GraphicsPath path;
    path.AddRectangle(rect);
    return path;
}

GraphicsPath EllipsePath(const RectF& rect) {
    GraphicsPath path;
    path.AddEllipse(rect);
    return path;
}

}  // namespace

// Common end of the filled shapes. A missing brush or one that yields no pattern is
// InvalidParameter, a status from Ready is passed on as it came, and a layer that cannot be
// painted is OutOfMemory.
Status Graphics::Impl::Fill(const Brush* brush, const GraphicsPath& path) {
    if (!brush) {
        return Fail(InvalidParameter);
    }
    if (const Status ready = Ready(); ready != Ok) {
        return ready;
    }
    RectF bounds;
    path.GetBounds(&bounds);
    // An empty path succeeds and paints nothing. This comes before the pattern is made, so a brush
    // that gives no pattern goes unreported here.
    if (path.GetPointCount() == 0) {
        return Ok;
    }
    tessarine::CairoPattern pattern = tessarine::PatternOf(*brush, state.interpolation);
    if (!pattern) {
        return Fail(InvalidParameter);
    }
    const tessarine::VectorStyle style = Style();
    // The lease stays alive to the end of the function, because both the clip size and the
    // painting below use its pixels.
    tessarine::SurfaceLease lease(*surface);
    // The path's bounds are in logical units; the style's transform takes them to device pixels,
    // which limits the layer to the area the fill can touch.
    const CRect reach = tessarine::DeviceReach(style.toDevice, bounds.X, bounds.Y,
                                               bounds.GetRight(), bounds.GetBottom(), kFillMargin);
    const bool painted = tessarine::PaintLayer(
        lease.Pixels(), Clip(lease.Pixels().Size()), reach, style, pattern.get(), [&](cairo_t* cr) {
            tessarine::cairo_path::Trace(cr, path);
            // The path's own fill mode decides whether overlapping parts stay filled. It has to be
            // set before cairo_fill, which uses the rule and then clears the traced path.
            cairo_set_fill_rule(cr, tessarine::cairo_path::FillRuleOf(path.GetFillMode()));
            cairo_fill(cr);
        });
    return painted ? Ok : Fail(OutOfMemory);
}

// Takes a shortcut for solid brushes over whole pixels and falls back to Fill for the rest. A null
// brush also goes to Fill, which reports it.
Status Graphics::Impl::FillRectangle(const Brush* brush, const RectF& rect) {
    if (!brush || brush->GetType() != BrushTypeSolidColor) {
        return Fill(brush, RectanglePath(rect));
    }
    if (const Status ready = Ready(); ready != Ok) {
        return ready;
    }
    const tessarine::VectorStyle style = Style();
    const std::optional<CRect> whole = WholePixelsOf(rect, style);
    // The rectangle is turned or has edges inside pixels under anti-aliasing, so it needs the
    // partial coverage that the path fill gives.
    if (!whole) {
        return Fill(brush, RectanglePath(rect));
    }
    Color color;
    // The cast relies on the brush type tested at the top of the method.
    static_cast<const SolidBrush*>(brush)->GetColor(&color);
    tessarine::SurfaceLease lease(*surface);
    tessarine::PixelBuffer& pixels = lease.Pixels();
    const tessarine::DeviceClip& clip = Clip(pixels.Size());
    // Cutting the area to the clip's bounds, made for this buffer's size, is what keeps the row
    // offsets below inside the pixels.
    const CRect area = *whole & clip.Bounds();
    if (area.IsRectEmpty()) {
        return Ok;
    }
    const RGBQUAD straight{color.GetB(), color.GetG(), color.GetR(), color.GetA()};
    // Both tests are needed: a translucent colour must be mixed with what is already there, and a
    // clip with a coverage mask must be applied pixel by pixel. Either case goes on to the
    // compositing below.
    if (color.GetA() == kOpaqueAlpha && clip.View().coverage.empty()) {
        // An opaque colour over whole pixels is the colour itself.
        const std::span<RGBQUAD> out = pixels.MutablePixels();
        for (int y = area.top; y < area.bottom && !out.empty(); ++y) {
            RGBQUAD* row = out.data() + static_cast<std::size_t>(y) * pixels.Width();
            std::fill(row + area.left, row + area.right, straight);
        }
        return Ok;
    }
    // The band is never taller than the area, and at least one row high because the area is not
    // empty, so the loop below moves forward each time.
    const int rows = std::min(area.Height(), kBandRows);
    std::uint32_t premultiplied = 0;
    // The colour is the same everywhere, so one pixel is premultiplied and then copied over the
    // whole band.
    tessarine::raster::Premultiply({&straight, 1}, {&premultiplied, 1});
    const std::vector<std::uint32_t> band(static_cast<std::size_t>(area.Width()) * rows,
                                          premultiplied);
    // One band buffer serves each step, which bounds the memory by the width and not the height.
    // An area 200 rows high is composited as 64, 64, 64 and 8 rows; the last step simply reads
    // fewer rows of the band.
    for (int top = area.top; top < area.bottom; top += rows) {
        const int height = std::min(rows, area.bottom - top);
        // The row stride is the area's width times 4, the bytes in one premultiplied pixel.
        tessarine::raster::CompositePremultiplied(
            pixels, clip.View(), CPoint(area.left, top), CSize(area.Width(), height),
            reinterpret_cast<const BYTE*>(band.data()), area.Width() * 4);
    }
    return Ok;
}

// Common end of the outlined shapes. It follows the same order of checks as Fill, so an empty path
// succeeds before the pen's brush or status is looked at.
Status Graphics::Impl::Stroke(const Pen* pen, const GraphicsPath& path) {
    if (!pen) {
        return Fail(InvalidParameter);
    }
    if (const Status ready = Ready(); ready != Ok) {
        return ready;
    }
    if (path.GetPointCount() == 0) {
        return Ok;
    }
    // A pen with a brush paints with that brush; otherwise the pattern is made from the pen's
    // plain colour.
    tessarine::CairoPattern pattern =
        pen->GetBrush() ? tessarine::PatternOf(*pen->GetBrush(), state.interpolation) : nullptr;
    if (!pen->GetBrush()) {
        Color color;
        pen->GetColor(&color);
        pattern = tessarine::PatternOf(color);
    }
    if (!pattern || pen->GetLastStatus() != Ok) {
        return Fail(InvalidParameter);
    }
    const tessarine::VectorStyle style = Style();
    // The same scale goes to StrokeReach and to StrokePath, so the reserved area and the drawn
    // line are worked out from one value.
    const double scale = tessarine::DeviceScale(style.toDevice);
    RectF bounds;
    path.GetBounds(&bounds);
    tessarine::SurfaceLease lease(*surface);
    // A stroke lies partly outside the bounds of its path, so the reach is widened by an amount
    // taken from the pen. Without it the outer part of the line could be cut off.
    const CRect reach =
        tessarine::DeviceReach(style.toDevice, bounds.X, bounds.Y, bounds.GetRight(),
                               bounds.GetBottom(), tessarine::StrokeReach(*pen, scale));
    const bool painted = tessarine::PaintLayer(
        lease.Pixels(), Clip(lease.Pixels().Size()), reach, style, pattern.get(),
        [&](cairo_t* cr) { tessarine::StrokePath(cr, path, *pen, scale); });
    return painted ? Ok : Fail(OutOfMemory);
}

// Replaces the pixels inside the clip instead of blending over them, so a transparent colour
// erases where the surface keeps alpha.
Status Graphics::Clear(const Color& color) {
    if (const Status ready = m_impl->Ready(); ready != Ok) {
        return ready;
    }
    tessarine::SurfaceLease lease(*m_impl->surface);
    tessarine::PixelBuffer& pixels = lease.Pixels();
    const tessarine::DeviceClip& clip = m_impl->Clip(pixels.Size());
    if (clip.IsEmpty()) {
        return Ok;
    }
    const std::span<RGBQUAD> out = pixels.MutablePixels();
    if (out.empty()) {
        return m_impl->Fail(OutOfMemory);
    }
    // An opaque format keeps the colour as it would show over black.
    const auto shown = [&](BYTE channel) {
        // Adding 127 before the division rounds to the nearest value. Channel 200 at alpha 128
        // gives (25600 + 127) / 255 = 100. The product is at most 65025, well within int.
        return m_impl->surface->KeepsAlpha()
                   ? channel
                   : static_cast<BYTE>((channel * color.GetA() + 127) / 255);
    };
    // RGBQUAD is filled in the order blue, green, red, alpha. A surface that does not keep alpha
    // is given 255, since the colour is already scaled for black behind it.
    const RGBQUAD value{shown(color.GetB()), shown(color.GetG()), shown(color.GetR()),
                        m_impl->surface->KeepsAlpha() ? color.GetA() : BYTE{255}};
    const CRect& bounds = clip.Bounds();
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        // The row offset is computed in ptrdiff_t, so it does not overflow int on a very large
        // image.
        RGBQUAD* row = out.data() + static_cast<std::ptrdiff_t>(y) * pixels.Width();
        for (int x = bounds.left; x < bounds.right; ++x) {
            // Any coverage other than zero counts as inside: a pixel that the clip covers in part
            // gets the full colour, with no mixing at the edge.
            if (clip.CoverageAt(x, y)) {
                row[x] = value;
            }
        }
    }
    return Ok;
}

Status Graphics::FillRectangle(const Brush* brush, const RectF& rect) {
    return m_impl->FillRectangle(brush, rect);
}

Status Graphics::FillRectangle(const Brush* brush, const Rect& rect) {
    return FillRectangle(brush, ToFloat(rect));
}

Status Graphics::FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height) {
    return FillRectangle(brush, RectF(x, y, width, height));
}

Status Graphics::FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height) {
    return FillRectangle(brush, Rect(x, y, width, height));
}

// Puts the rectangles into a single path, so a translucent brush is laid once where they overlap.
// Winding mode keeps such overlaps filled, where alternate mode would leave holes.
Status Graphics::FillRectangles(const Brush* brush, const RectF* rects, INT count) {
    if (!rects || count <= 0) {
        return m_impl->Fail(InvalidParameter);
    }
    GraphicsPath path(FillModeWinding);
    path.AddRectangles(rects, count);
    return m_impl->Fill(brush, path);
}

// Outlines go through the path stroke even when the edges lie on whole pixels; the shortcut exists
// for fills only.
Status Graphics::DrawRectangle(const Pen* pen, const RectF& rect) {
    return m_impl->Stroke(pen, RectanglePath(rect));
}

Status Graphics::DrawRectangle(const Pen* pen, const Rect& rect) {
    return DrawRectangle(pen, ToFloat(rect));
}

Status Graphics::DrawRectangle(const Pen* pen, REAL x, REAL y, REAL width, REAL height) {
    return DrawRectangle(pen, RectF(x, y, width, height));
}

Status Graphics::DrawRectangle(const Pen* pen, INT x, INT y, INT width, INT height) {
    return DrawRectangle(pen, Rect(x, y, width, height));
}

Status Graphics::FillEllipse(const Brush* brush, const RectF& rect) {
    return m_impl->Fill(brush, EllipsePath(rect));
}

Status Graphics::FillEllipse(const Brush* brush, const Rect& rect) {
    return FillEllipse(brush, ToFloat(rect));
}

Status Graphics::FillEllipse(const Brush* brush, REAL x, REAL y, REAL width, REAL height) {
    return FillEllipse(brush, RectF(x, y, width, height));
}

Status Graphics::FillEllipse(const Brush* brush, INT x, INT y, INT width, INT height) {
    return FillEllipse(brush, Rect(x, y, width, height));
}

Status Graphics::DrawEllipse(const Pen* pen, const RectF& rect) {
    return m_impl->Stroke(pen, EllipsePath(rect));
}

Status Graphics::DrawEllipse(const Pen* pen, const Rect& rect) {
    return DrawEllipse(pen, ToFloat(rect));
}

Status Graphics::DrawEllipse(const Pen* pen, REAL x, REAL y, REAL width, REAL height) {
    return DrawEllipse(pen, RectF(x, y, width, height));
}

Status Graphics::DrawEllipse(const Pen* pen, INT x, INT y, INT width, INT height) {
    return DrawEllipse(pen, Rect(x, y, width, height));
}

Status Graphics::DrawLine(const Pen* pen, const PointF& from, const PointF& to) {
    GraphicsPath path;
    path.AddLine(from, to);
    return m_impl->Stroke(pen, path);
}

Status Graphics::DrawLine(const Pen* pen, const Point& from, const Point& to) {
    return DrawLine(pen, PointF(REAL(from.X), REAL(from.Y)), PointF(REAL(to.X), REAL(to.Y)));
}

Status Graphics::DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
    return DrawLine(pen, PointF(x1, y1), PointF(x2, y2));
}

Status Graphics::DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2) {
    return DrawLine(pen, Point(x1, y1), Point(x2, y2));
}

// A line needs two points, so a shorter array is an error and not an empty drawing.
Status Graphics::DrawLines(const Pen* pen, const PointF* points, INT count) {
    if (!points || count < 2) {
        return m_impl->Fail(InvalidParameter);
    }
    GraphicsPath path;
    path.AddLines(points, count);
    return m_impl->Stroke(pen, path);
}

Status Graphics::DrawLines(const Pen* pen, const Point* points, INT count) {
    // The test is repeated here because ToFloat reads the array before the float overload can
    // check it.
    if (!points || count < 2) {
        return m_impl->Fail(InvalidParameter);
    }
    // The converted points live in this vector until the call below has returned, so the pointer
    // passed on stays valid.
    const std::vector<PointF> floats = ToFloat(points, count);
    return DrawLines(pen, floats.data(), count);
}

Status Graphics::DrawArc(const Pen* pen, const RectF& rect, REAL startAngle, REAL sweepAngle) {
    GraphicsPath path;
    // An arc that the path refuses is reported as InvalidParameter, whatever the path's own status
    // was. The pen is checked only afterwards, in Stroke.
    if (path.AddArc(rect, startAngle, sweepAngle) != Ok) {
        return m_impl->Fail(InvalidParameter);
    }
    return m_impl->Stroke(pen, path);
}

Status Graphics::DrawArc(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                         REAL sweepAngle) {
    return DrawArc(pen, RectF(x, y, width, height), startAngle, sweepAngle);
}

Status Graphics::DrawArc(const Pen* pen, INT x, INT y, INT width, INT height, REAL startAngle,
                         REAL sweepAngle) {
    return DrawArc(pen, RectF(REAL(x), REAL(y), REAL(width), REAL(height)), startAngle, sweepAngle);
}

// The curve runs from p1 to p4; p2 and p3 are its control points.
Status Graphics::DrawBezier(const Pen* pen, const PointF& p1, const PointF& p2, const PointF& p3,
                            const PointF& p4) {
    GraphicsPath path;
    path.AddBezier(p1, p2, p3, p4);
    return m_impl->Stroke(pen, path);
}

Status Graphics::DrawPolygon(const Pen* pen, const PointF* points, INT count) {
    GraphicsPath path;
    // The null and count checks are left to AddPolygon, whose failure becomes InvalidParameter.
    if (path.AddPolygon(points, count) != Ok) {
        return m_impl->Fail(InvalidParameter);
    }
    return m_impl->Stroke(pen, path);
}

Status Graphics::DrawPolygon(const Pen* pen, const Point* points, INT count) {
    // ToFloat would read through a null pointer, so the integer version tests its own input; three
    // points are the least that enclose an area.
    if (!points || count < 3) {
        return m_impl->Fail(InvalidParameter);
    }
    const std::vector<PointF> floats = ToFloat(points, count);
    return DrawPolygon(pen, floats.data(), count);
}

Status Graphics::FillPolygon(const Brush* brush, const PointF* points, INT count, FillMode mode) {
    // The mode travels with the path, and Fill turns it into the cairo fill rule. It matters for
    // outlines that cross themselves, such as a five-pointed star, whose middle is empty in
    // alternate mode and filled in winding mode.
    GraphicsPath path(mode);
    if (path.AddPolygon(points, count) != Ok) {
        return m_impl->Fail(InvalidParameter);
    }
    return m_impl->Fill(brush, path);
}

Status Graphics::FillPolygon(const Brush* brush, const Point* points, INT count, FillMode mode) {
    if (!points || count < 3) {
        return m_impl->Fail(InvalidParameter);
    }
    const std::vector<PointF> floats = ToFloat(points, count);
    return FillPolygon(brush, floats.data(), count, mode);
}

Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path) {
    // Stroke takes a reference, so null has to be stopped before the pointer is dereferenced.
    if (!path) {
        return m_impl->Fail(InvalidParameter);
    }
    return m_impl->Stroke(pen, *path);
}

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path) {
    if (!path) {
        return m_impl->Fail(InvalidParameter);
    }
    return m_impl->Fill(brush, *path);
}

// Uses the region as the clip and paints the whole layer through it, so no cairo path is traced.
Status Graphics::FillRegion(const Brush* brush, const Region* region) {
    if (!brush || !region) {
        return m_impl->Fail(InvalidParameter);
    }
    if (const Status ready = m_impl->Ready(); ready != Ok) {
        return ready;
    }
    tessarine::CairoPattern pattern = tessarine::PatternOf(*brush, m_impl->state.interpolation);
    if (!pattern) {
        return m_impl->Fail(InvalidParameter);
    }
    // Transform and Intersect change the region, so they work on a copy and the caller's stays as
    // it was.
    Region area = *region;
    const tessarine::VectorStyle style = m_impl->Style();
    // The region has to reach device space before the next step, because the state's clip is
    // combined without any transform of its own. Swapping the two would mix logical and device
    // coordinates.
    area.Transform(&style.toDevice);
    area.Intersect(&m_impl->state.clip);
    tessarine::SurfaceLease lease(*m_impl->surface);
    const tessarine::DeviceClip inside(area, lease.Pixels().Size());
    // The callback paints without limits; the shape comes from `inside`, which serves as the clip
    // and, by its bounds, as the reach.
    const bool painted = tessarine::PaintLayer(lease.Pixels(), inside, inside.Bounds(), style,
                                               pattern.get(), [](cairo_t* cr) { cairo_paint(cr); });
    return painted ? Ok : m_impl->Fail(OutOfMemory);
}

}  // namespace Gdiplus
