/*
 * Draws one shape, filled first and outlined on top. `RenderShapes` works out the pen width,
 * shrinks the rectangle to make room for it, has the figure built in what is left, and then paints
 * and strokes that one path with the same alpha.
 */
#include <tessarine/page/imaging/shapes.h>
#include <tessarine/platform/graphics/graphics_path.h>
#include <tessarine/platform/graphics/pen.h>
#include <tessarine/platform/system/numeric.h>

#include "page/imaging/fill_paint.h"
#include "page/imaging/shape_figure.h"

namespace {

constexpr double kFullAlpha = 255.0;

/// `rect` shrunk so that an outline of `penWidth` centred on the figure stays inside it.
CRect InsideOutline(const CRect& rect, int penWidth) {
    if (penWidth <= 0) {
        return rect;
    }
    // Half the pen, rounded up: a width of 5 reaches 2.5 pixels to each side and gives an inset of
    // 3.
    const int inset = penWidth / 2 + penWidth % 2;
    return {rect.left + inset, rect.top + inset, rect.right - inset, rect.bottom - inset};
}

Gdiplus::Pen OutlinePen(const SShapeData& shape, BYTE alpha, int width) {
    const COLORREF color = shape.m_crLineColor;
    Gdiplus::Pen pen(Gdiplus::Color(alpha, GetRValue(color), GetGValue(color), GetBValue(color)),
                     static_cast<Gdiplus::REAL>(width));
    pen.SetDashStyle(static_cast<Gdiplus::DashStyle>(shape.m_iLineType));
    // The line runs from top left to bottom right, so the head sits at the bottom right end.
    if (shape.m_eShapeType == SHAPE_ARROW_LINE) {
        pen.SetStartCap(Gdiplus::LineCapFlat);
        pen.SetEndCap(Gdiplus::LineCapArrowAnchor);
    }
    return pen;
}

}  // namespace

void RenderShapes(SShapeData& shape, Gdiplus::Graphics& graphics, const CRect& rect, double opacity,
                  double zoom, int referenceLength) {
    using tessarine::Truncate;
    // The fraction is dropped again after zooming: 1 percent of 350 is 3, and at a zoom of 1.5 the
    // 4.5 becomes 4. A result of 0 draws no outline and shrinks nothing.
    const int penWidth = Truncate(shape.GetRenderLineWidth(referenceLength) * zoom);
    const BYTE alpha = tessarine::ClampToByte(Truncate(opacity * kFullAlpha));

    // The mode belongs to the caller's graphics, so it is put back at the end.
    const Gdiplus::SmoothingMode smoothing = graphics.GetSmoothingMode();
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);

    Gdiplus::GraphicsPath path(Gdiplus::FillModeAlternate);
    const CRect bounds = InsideOutline(rect, penWidth);
    tessarine::shapes::AddFigure(path, shape.m_eShapeType, bounds);
    if (path.GetPointCount() > 0) {
        tessarine::fill::PaintPath(shape.m_FillPattern, graphics, bounds, path,
                                   static_cast<float>(zoom), true, alpha);
        if (penWidth > 0) {
            const Gdiplus::Pen pen = OutlinePen(shape, alpha, penWidth);
            graphics.DrawPath(&pen, &path);
        }
    }
    graphics.SetSmoothingMode(smoothing);
}
