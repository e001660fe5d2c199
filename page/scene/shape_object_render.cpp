/*
 * Draws shapes to the screen, to a bitmap of their own and to a thumbnail, each through the same
 * RenderShapes call with its own rectangle and zoom. The screen path adds the rotation, the
 * selection marks and the swap mark; the other two draw the shape upright and without marks. The
 * reference length comes from the page in each case, not from the size of the output.
 */
#include <tessarine/foundation/rectangles.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/shape_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/graphics.h>

#include <memory>

namespace {

constexpr double kUnscaled = 1.0;
const Gdiplus::Color kOpaqueWhite{255, 255, 255, 255};

/// The length that outline widths in per cent refer to: the mean of the page's sides.
int ReferenceLength(const SceneGraph* page) {
    if (page == nullptr) {
        return 0;
    }
    // A page of 2000 by 1000 gives 1500. The length is in page pixels, and the zoom is passed
    // separately.
    return (page->GetSceneGraphWidth() + page->GetSceneGraphHeight()) / 2;
}

/// Puts the page in release mode for the time it lives.
class ReleaseRender {
public:
    explicit ReleaseRender(SceneGraph* page) : m_page(page) {
        if (m_page != nullptr) {
            m_saved = m_page->GetRenderMode();
            m_page->SetRenderMode(SceneGraph::RENDER_RELEASE);
        }
    }
    // A copy would set the saved mode a second time at its own end, so copying is ruled out.
    ReleaseRender(const ReleaseRender&) = delete;
    ReleaseRender& operator=(const ReleaseRender&) = delete;
    ~ReleaseRender() {
        if (m_page != nullptr) {
            m_page->SetRenderMode(m_saved);
        }
    }

private:
    SceneGraph* m_page;
    SceneGraph::ERenderMode m_saved = SceneGraph::RENDER_RELEASE;
};

}  // namespace

void SShapeObject::RenderGdiPlus(Gdiplus::Graphics& g, const CRect& rect, bool /*highQuality*/) {
    // Lives until the method returns, so the selection and the swap mark are drawn with the same
    // rotation as the shape.
    const RotatedRender rotated(*this, g, rect);
    const double zoom = m_pSceneGraph != nullptr ? m_pSceneGraph->GetZoomRatio() : kUnscaled;
    RenderShapes(m_ShapeData, g, rect, m_dTransparent, zoom, ReferenceLength(m_pSceneGraph));
    RenderSelection(g);
    RenderOverObj(g);
}

Gdiplus::Bitmap* SShapeObject::RenderToTexture(int width, int height) {
    // The box gives the size unless both sides are asked for; 300 by 0 falls back to the box.
    CSize size = m_rcBoundingBox.Size();
    if (width != 0 && height != 0) {
        size = CSize(width, height);
    }
    auto bitmap =
        std::make_unique<Gdiplus::Bitmap>(size.cx, size.cy, Gdiplus::PixelFormat32bppARGB);
    if (bitmap->GetLastStatus() != Gdiplus::Ok) {
        return nullptr;
    }
    Gdiplus::Graphics graphics(bitmap.get());
    if (graphics.GetLastStatus() != Gdiplus::Ok) {
        return nullptr;
    }
    graphics.Clear(kOpaqueWhite);
    // Restores the page's mode on leaving the method, also when the drawing throws.
    const ReleaseRender release(m_pSceneGraph);
    // Drawn from the origin at zoom 1, whatever zoom the page has on screen.
    RenderShapes(m_ShapeData, graphics, CRect(CPoint(0, 0), size), m_dTransparent, kUnscaled,
                 ReferenceLength(m_pSceneGraph));
    // Ownership passes to the caller here; on the failure paths above, the unique_ptr frees the
    // bitmap.
    return bitmap.release();
}

void SShapeObject::RenderToLayerThumbnail(Gdiplus::Graphics* g, int width, int height) {
    if (g == nullptr) {
        return;
    }
    double scale = 0.0;
    // ZoomRect also reports the scale of the fit, which takes the place of the page's zoom in the
    // drawing below.
    const CRect fitted = ZoomRect(m_rcBoundingBox, CRect(0, 0, width, height), scale);
    RenderShapes(m_ShapeData, *g, fitted, m_dTransparent, scale, ReferenceLength(m_pSceneGraph));
}
