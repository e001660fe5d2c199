/*
 * Draws a FillPattern into a rectangle or along a path. Render paints a colour fill with a fresh
 * brush and sends an image fill to RenderImage, which either tiles the rectangle or works out a
 * target for DrawTexture. RenderPath leaves everything to PaintPath. Both use opaque fill colours;
 * an image's opacity comes from the pattern.
 */
#include <tessarine/foundation/rectangles.h>
#include <tessarine/page/imaging/fill_pattern.h>
#include <tessarine/platform/system/numeric.h>

#include "page/imaging/fill_paint.h"

namespace {

constexpr BYTE kOpaque = 255;

/// The image's rectangle at the view's zoom, from the origin.
CRect ZoomedImage(const TextureObject& texture, float zoom) {
    // An image 3 pixels wide at zoom 0.3 comes to 0.9, which is cut to 0 and makes the rectangle
    // empty.
    return {0, 0, tessarine::Truncate(static_cast<float>(texture.GetWidth()) * zoom),
            tessarine::Truncate(static_cast<float>(texture.GetHeight()) * zoom)};
}

// An image without pixels, or zoomed below one, fits or covers nothing; the cache then stays.
void DrawTexture(FillPattern& fill, Gdiplus::Graphics& graphics, const CRect& target) {
    if (target.IsRectEmpty() || !fill.m_Texture.GetRenderBitmap()) {
        return;
    }
    // The opacity is handed over at every draw, so these modes follow a change without a reload,
    // unlike the tile brush.
    fill.m_Texture.SetTransparency(fill.m_dTextureTransparent);
    fill.m_Texture.Draw(graphics, target, false);
}

void RenderImage(FillPattern& fill, Gdiplus::Graphics& graphics, const CRect& rect, float zoom) {
    // The two fitting functions take this as an argument; nothing here reads it afterwards.
    float scale = 1.0f;
    switch (fill.m_eImageType) {
        case FILL_IMAGE_TILE:
            tessarine::fill::FillWithTiles(fill, graphics, rect, zoom);
            break;
        case FILL_IMAGE_FIT:
            DrawTexture(fill, graphics, ResizeRect(ZoomedImage(fill.m_Texture, zoom), rect, scale));
            break;
        case FILL_IMAGE_STRETCH:
            // Stretching uses the rectangle as it is, so the zoom plays no part.
            DrawTexture(fill, graphics, rect);
            break;
        case FILL_IMAGE_COVER:
            DrawTexture(fill, graphics,
                        CalcBestClip(ZoomedImage(fill.m_Texture, zoom), rect, scale));
            break;
    }
}

}  // namespace

void FillPattern::Render(Gdiplus::Graphics& graphics, const CRect& rect, float zoom,
                         bool highQuality) {
    switch (m_eFillType) {
        case FILL_COLOR:
            if (const auto brush = tessarine::fill::MakeColorBrush(*this, rect, kOpaque)) {
                graphics.FillRectangle(brush.get(), rect.left, rect.top, rect.Width(),
                                       rect.Height());
            }
            break;
        case FILL_IMAGE:
            // Must come before the drawing, which uses the modes set on the graphics object.
            tessarine::fill::SetImageQuality(graphics, highQuality);
            RenderImage(*this, graphics, rect, zoom);
            break;
    }
}

void FillPattern::RenderPath(Gdiplus::Graphics& graphics, const CRect& rect,
                             Gdiplus::GraphicsPath& path, float zoom, bool highQuality) {
    // The rectangle only gives a gradient its span; the path decides which pixels are painted.
    tessarine::fill::PaintPath(*this, graphics, rect, path, zoom, highQuality, kOpaque);
}
