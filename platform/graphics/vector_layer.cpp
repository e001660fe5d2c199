#include "platform/graphics/vector_layer.h"

#include <algorithm>
#include <cmath>

namespace tessarine {

namespace {

// Our drawing interface puts integer coordinates on pixel centres and cairo puts them on pixel
// edges: pixel (x, y) spans (x - 0.5, y - 0.5) to (x + 0.5, y + 0.5) for the one and (x, y) to
// (x + 1, y + 1) for the other. Moving the device origin by half a pixel makes a one-pixel line
// at y = 5 cover exactly the row from 5 to 6.
constexpr double kCentreOffset = 0.5;

// Anti-aliased edges reach one pixel further than the geometry.
constexpr int kEdgePixels = 2;

}  // namespace

double DeviceScale(const Gdiplus::Matrix& toDevice) {
    Gdiplus::REAL m[6];
    toDevice.GetElements(m);
    return std::sqrt(std::abs(double{m[0]} * m[3] - double{m[1]} * m[2]));
}

CRect DeviceReach(const Gdiplus::Matrix& toDevice, double x0, double y0, double x1, double y1,
                  double margin) {
    Gdiplus::PointF corners[] = {
        {static_cast<Gdiplus::REAL>(x0 - margin), static_cast<Gdiplus::REAL>(y0 - margin)},
        {static_cast<Gdiplus::REAL>(x1 + margin), static_cast<Gdiplus::REAL>(y0 - margin)},
        {static_cast<Gdiplus::REAL>(x1 + margin), static_cast<Gdiplus::REAL>(y1 + margin)},
        {static_cast<Gdiplus::REAL>(x0 - margin), static_cast<Gdiplus::REAL>(y1 + margin)}};
    toDevice.TransformPoints(corners, 4);
    double left = corners[0].X;
    double right = left;
    double top = corners[0].Y;
    double bottom = top;
    for (const Gdiplus::PointF& corner : corners) {
        if (!std::isfinite(corner.X) || !std::isfinite(corner.Y)) {
            return {};
        }
        left = std::min<double>(left, corner.X);
        right = std::max<double>(right, corner.X);
        top = std::min<double>(top, corner.Y);
        bottom = std::max<double>(bottom, corner.Y);
    }
    return {SaturatingSubtract(Truncate(std::floor(left)), kEdgePixels),
            SaturatingSubtract(Truncate(std::floor(top)), kEdgePixels),
            SaturatingAdd(Truncate(std::ceil(right)), kEdgePixels),
            SaturatingAdd(Truncate(std::ceil(bottom)), kEdgePixels)};
}

bool PaintLayer(PixelBuffer& target, const DeviceClip& clip, const CRect& reach,
                const VectorStyle& style, cairo_pattern_t* source,
                const std::function<void(cairo_t*)>& draw) {
    const CRect area = clip.Bounds() & reach;
    if (area.IsRectEmpty()) {
        return true;
    }
    CairoSurface layer(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.Width(), area.Height()));
    if (cairo_surface_status(layer.get()) != CAIRO_STATUS_SUCCESS) {
        return false;
    }
    CairoContext cr(cairo_create(layer.get()));
    const cairo_matrix_t toDevice = ToCairo(style.toDevice);
    if (source) {
        // The source keeps the transform in force when it is set: the one without the offset.
        cairo_translate(cr.get(), -area.left, -area.top);
        cairo_transform(cr.get(), &toDevice);
        cairo_set_source(cr.get(), source);
        cairo_identity_matrix(cr.get());
    }
    cairo_translate(cr.get(), -area.left, -area.top);
    if (style.onPixelCentres) {
        cairo_translate(cr.get(), kCentreOffset, kCentreOffset);
    }
    cairo_transform(cr.get(), &toDevice);
    cairo_set_antialias(cr.get(), style.antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        return true;  // a transform that flattens the plane draws nothing
    }
    draw(cr.get());
    cairo_surface_flush(layer.get());
    raster::CompositePremultiplied(target, clip.View(), area.TopLeft(), area.Size(),
                                   cairo_image_surface_get_data(layer.get()),
                                   cairo_image_surface_get_stride(layer.get()));
    return true;
}

}  // namespace tessarine
