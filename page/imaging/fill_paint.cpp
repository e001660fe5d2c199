/*
 * Paints the colour and tile fills of a FillPattern with GDI+. PaintPath chooses by fill type: a
 * colour gets a brush built for that one call, while tiles use the brush that the pattern keeps.
 * Both FillWithTiles overloads share one template, in which the FillArea overloads settle whether
 * a path or a rectangle is filled. Where there is no usable brush, nothing is painted.
 */
#include "page/imaging/fill_paint.h"

namespace tessarine::fill {

namespace {

// A COLORREF carries no alpha and stores red in its lowest byte, unlike a GDI+ colour, so the
// channels are taken out one by one.
Gdiplus::Color WithAlpha(COLORREF color, BYTE alpha) {
    return {alpha, GetRValue(color), GetGValue(color), GetBValue(color)};
}

void FillArea(Gdiplus::Graphics& graphics, const Gdiplus::Brush& brush,
              const Gdiplus::GraphicsPath& path) {
    graphics.FillPath(&brush, &path);
}

void FillArea(Gdiplus::Graphics& graphics, const Gdiplus::Brush& brush, const CRect& rect) {
    graphics.FillRectangle(&brush, rect.left, rect.top, rect.Width(), rect.Height());
}

template <typename Area>
void FillWithScaledTiles(FillPattern& fill, Gdiplus::Graphics& graphics, const Area& area,
                         float zoom) {
    Gdiplus::TextureBrush* brush = fill.m_pTileBrush.get();
    if (!brush) {
        return;
    }
    // Zoom 2 with a tile factor of 0.5 gives scale 1, the tile at its own size.
    const float scale = zoom * fill.m_fTextureBrushZoomFactor;
    brush->ScaleTransform(scale, scale);
    FillArea(graphics, *brush, area);
    // The brush outlives this call and ScaleTransform multiplies into its current transform, so
    // without the reset the scales of successive paints would pile up.
    brush->ResetTransform();
}

}  // namespace

std::unique_ptr<Gdiplus::Brush> MakeColorBrush(const FillPattern& fill, const CRect& rect,
                                               BYTE alpha) {
    const Gdiplus::Color first = WithAlpha(fill.m_crSolidColor, alpha);
    const Gdiplus::Color second = WithAlpha(fill.m_crSolidColor2, alpha);
    const Gdiplus::Point topLeft(rect.left, rect.top);
    std::unique_ptr<Gdiplus::Brush> brush;
    switch (fill.m_eColorFillType) {
        case FILL_COLOR_SOLID:
            brush = std::make_unique<Gdiplus::SolidBrush>(first);
            break;
        case FILL_COLOR_VERTICAL_GRADIENT:
            // The gradient runs from the top edge of the rectangle to its bottom, even if the path
            // filled with it is smaller.
            brush = std::make_unique<Gdiplus::LinearGradientBrush>(
                topLeft, Gdiplus::Point(rect.left, rect.bottom), first, second);
            break;
        case FILL_COLOR_HORIZONTAL_GRADIENT:
            brush = std::make_unique<Gdiplus::LinearGradientBrush>(
                topLeft, Gdiplus::Point(rect.right, rect.top), first, second);
            break;
        default:
            return nullptr;
    }
    // GDI+ constructors report failure through the status, not by an exception, so a brush must be
    // checked before it is handed out.
    if (brush->GetLastStatus() != Gdiplus::Ok) {
        return nullptr;
    }
    return brush;
}

// The modes stay set on the graphics object after the call and affect later drawing on it.
void SetImageQuality(Gdiplus::Graphics& graphics, bool highQuality) {
    graphics.SetInterpolationMode(highQuality ? Gdiplus::InterpolationModeHighQualityBicubic
                                              : Gdiplus::InterpolationModeDefault);
    graphics.SetSmoothingMode(highQuality ? Gdiplus::SmoothingModeAntiAlias
                                          : Gdiplus::SmoothingModeDefault);
}

void FillWithTiles(FillPattern& fill, Gdiplus::Graphics& graphics,
                   const Gdiplus::GraphicsPath& path, float zoom) {
    FillWithScaledTiles(fill, graphics, path, zoom);
}

void FillWithTiles(FillPattern& fill, Gdiplus::Graphics& graphics, const CRect& rect, float zoom) {
    FillWithScaledTiles(fill, graphics, rect, zoom);
}

void PaintPath(FillPattern& fill, Gdiplus::Graphics& graphics, const CRect& rect,
               const Gdiplus::GraphicsPath& path, float zoom, bool highQuality, BYTE colorAlpha) {
    switch (fill.m_eFillType) {
        case FILL_COLOR:
            if (const auto brush = MakeColorBrush(fill, rect, colorAlpha)) {
                graphics.FillPath(brush.get(), &path);
            }
            break;
        case FILL_IMAGE:
            SetImageQuality(graphics, highQuality);
            // Along a path only tiles are painted; the other image modes draw nothing here.
            if (fill.m_eImageType == FILL_IMAGE_TILE) {
                FillWithTiles(fill, graphics, path, zoom);
            }
            break;
    }
}

}  // namespace tessarine::fill
