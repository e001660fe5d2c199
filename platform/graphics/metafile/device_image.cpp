/*
 * Draws part of a bitmap onto a logical rectangle through three transformed corners, so that
 * rotation and shear carry over. The source is first cut to the image and cloned as a bitmap of
 * its own. While measuring, the area covered goes to Widen instead, and while a path is open
 * nothing is drawn.
 */
#include "platform/graphics/metafile/device.h"
#include "platform/graphics/metafile/device_support.h"
#include "platform/graphics/metafile/reach.h"

#include <algorithm>

namespace tessarine::metafile {

using Gdiplus::GraphicsPath;
using Gdiplus::INT;
using Gdiplus::Matrix;
using Gdiplus::PointF;
using Gdiplus::REAL;
using Gdiplus::RectF;

void Device::Image(const Gdiplus::Bitmap& image, const RectF& dest, const RectF& source) {
    const auto width = static_cast<REAL>(image.GetWidth());
    const auto height = static_cast<REAL>(image.GetHeight());
    // A source of negative width or height is put in order and then held to the image: X = 10 with
    // Width = -20 spans -10 to 10, of which 0 to 10 is left.
    const REAL left = std::clamp<REAL>(std::min(source.X, source.X + source.Width), 0, width);
    const REAL top = std::clamp<REAL>(std::min(source.Y, source.Y + source.Height), 0, height);
    const REAL right = std::clamp<REAL>(std::max(source.X, source.X + source.Width), 0, width);
    const REAL bottom = std::clamp<REAL>(std::max(source.Y, source.Y + source.Height), 0, height);
    const Gdiplus::Rect part(static_cast<INT>(left), static_cast<INT>(top),
                             static_cast<INT>(right - left), static_cast<INT>(bottom - top));
    if (part.IsEmptyArea()) {
        return;
    }
    const std::unique_ptr<Gdiplus::Bitmap> piece(image.Clone(part, Gdiplus::PixelFormat32bppARGB));
    if (!piece) {
        return;
    }
    // DrawImage expects top left, top right and bottom left, in this order.
    PointF corners[] = {
        {dest.X, dest.Y}, {dest.X + dest.Width, dest.Y}, {dest.X, dest.Y + dest.Height}};
    const Matrix transform = Transform();
    transform.TransformPoints(corners, 3);
    if (!std::all_of(std::begin(corners), std::end(corners),
                     [](PointF p) { return IsWithinReach(p.X) && IsWithinReach(p.Y); })) {
        return;
    }
    if (m_measuring) {
        // The transform keeps the rectangle a parallelogram, so the last corner follows from the
        // others: (0, 0), (4, 1) and (-1, 3) give (3, 4).
        const PointF fourth(corners[1].X + corners[2].X - corners[0].X,
                            corners[1].Y + corners[2].Y - corners[0].Y);
        GraphicsPath outline;
        const PointF all[] = {corners[0], corners[1], fourth, corners[2]};
        outline.AddPolygon(all, 4);
        RectF area;
        outline.GetBounds(&area);
        Widen(area);
        return;
    }
    if (m_openPath == std::nullopt) {
        PrepareToDraw();
        m_graphics.DrawImage(piece.get(), corners, 3);
    }
}

}  // namespace tessarine::metafile
