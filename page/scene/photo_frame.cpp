/*
 * Works out the area a photo's picture fills inside its border. Without a border the given
 * rectangle comes back unchanged; a frame image takes off its scaled margins and a colour band its
 * width in pixels. The render rectangle uses the band at the zoom in force, the bounding box uses
 * it unzoomed. Both take the resource lock, which the same thread may already hold, so a paint can
 * call them.
 */
#include <tessarine/foundation/rectangles.h>
#include <tessarine/page/resources/border.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/system/numeric.h>

#include <algorithm>

using tessarine::Truncate;

namespace {

/// `rect` with the frame image's margins taken off, scaled from the frame image to `size`.
CRect InsideFrameImage(SBorder& frame, const CRect& rect, CSize size) {
    if (frame.NeedUpdateTexture()) {
        frame.UpdateTexture();
    }
    const int imageWidth = frame.GetBoarderImageWidth();
    const int imageHeight = frame.GetBoarderImageHeight();
    if (imageWidth <= 0 || imageHeight <= 0) {
        return rect;
    }
    // Margins are kept in frame image pixels: a left margin of 40 in an image 400 wide becomes 20
    // on a rectangle 200 wide.
    const float horizontal = static_cast<float>(size.cx) / static_cast<float>(imageWidth);
    const float vertical = static_cast<float>(size.cy) / static_cast<float>(imageHeight);
    CRect inside = rect;
    inside.DeflateRect(Truncate(static_cast<float>(frame.m_iMarginLeft) * horizontal),
                       Truncate(static_cast<float>(frame.m_iMarginTop) * vertical),
                       Truncate(static_cast<float>(frame.m_iMarginRight) * horizontal),
                       Truncate(static_cast<float>(frame.m_iMarginBottom) * vertical));
    CheckSize(inside);
    return inside;
}

/// `rect` less a colour band of `band` pixels, with the picture running `underlap` pixels
/// under the band. A band wider than half the rectangle leaves its centre.
CRect InsideColorBand(const CRect& rect, int band, int underlap) {
    // The cap keeps an oversized band from pushing the coordinates far out. With a rectangle of
    // 100 by 40 and a band of 30, the width left is 40 but the height is -20, so the height
    // collapses onto the centre line.
    band = std::min(band, std::max({rect.Width(), rect.Height(), 0}));
    CRect inside = rect;
    inside.DeflateRect(band, band, band, band);
    const CPoint centre = rect.CenterPoint();
    if (inside.Width() < 0) {
        inside.left = inside.right = centre.x;
    }
    if (inside.Height() < 0) {
        inside.top = inside.bottom = centre.y;
    }
    inside.InflateRect(underlap, underlap);
    inside = RestrictRect(inside, rect);
    CheckSize(inside);
    return inside;
}

}  // namespace

float SPhotoObject::PageZoom() const {
    return m_pSceneGraph ? static_cast<float>(m_pSceneGraph->GetZoomRatio()) : 0.0f;
}

// A positive m_fDrawZoom stands in for the page's zoom; 0 means none is set.
float SPhotoObject::DrawZoom() const {
    return m_fDrawZoom > 0.0f ? m_fDrawZoom : PageZoom();
}

int SPhotoObject::ReferenceLength() const {
    if (!m_pSceneGraph) {
        return 0;
    }
    return (m_pSceneGraph->GetPageActualWidth() + m_pSceneGraph->GetPageActualHeight()) / 2;
}

int SPhotoObject::ColorBandWidth() const {
    return std::max(1,
                    Truncate(static_cast<double>(m_ColorBorder.GetPixelWidth(ReferenceLength()))));
}

CRect SPhotoObject::CalcPhotoRenderRectByFrameParameters(CRect frameRect) {
    const std::lock_guard lock(m_ResourceLock);
    if (!m_bBorderEnabled) {
        return frameRect;
    }
    if (m_iBorderType == BORDER_FRAME) {
        SComplexBorder* frame = GetComplexBoarderByName();
        return frame ? InsideFrameImage(*frame, frameRect, frameRect.Size()) : frameRect;
    }
    const double band = static_cast<double>(m_ColorBorder.GetPixelWidth(ReferenceLength()));
    // A band of 12 at zoom 0.25 is 3 pixels wide with 1 pixel of picture under it. At 0.05 it is
    // held at 1 pixel without underlap, since 1 pixel of underlap would take up the whole band.
    const int width = std::max(1, Truncate(band * static_cast<double>(DrawZoom())));
    return InsideColorBand(frameRect, width, width > 1 ? 1 : 0);
}

CRect SPhotoObject::CalcPhotoBoundingBoxByFrameParameters(CRect box) {
    const std::lock_guard lock(m_ResourceLock);
    if (!m_bBorderEnabled) {
        return box;
    }
    if (m_iBorderType == BORDER_FRAME) {
        SComplexBorder* frame = GetComplexBoarderByName();
        return frame ? InsideFrameImage(*frame, box, box.Size()) : box;
    }
    return InsideColorBand(box, ColorBandWidth(), 1);
}
