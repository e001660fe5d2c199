/*
 * Draws what the kinds of page object have in common: rotation, selection marks, guide lines, the
 * position label and images for use off the screen. RotatedRender turns the graphics for as long
 * as it lives and leaves the combined matrix in the object, where the label finds it later.
 * Drawing to a texture runs the object's own RenderGdiPlus on a new bitmap, and puts back the
 * matrix and the page's render mode afterwards. Painting therefore changes state in the object and
 * not just on the graphics.
 */
#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/foundation/rectangles.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/font.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/graphics/pen.h>
#include <tessarine/platform/graphics/region.h>

#include <vector>

namespace {

// The guide lines reach this far beyond the page, whatever the zoom.
constexpr int kGuideReach = 4000;
// How far the label is lifted above the corner it belongs to, in the units of the graphics.
constexpr int kLabelRise = 20;
constexpr Gdiplus::REAL kLabelPoints = 10;
constexpr wchar_t kLabelFace[] = L"Tahoma";

}  // namespace

// Rotates about the centre of the rectangle. Each transform call is applied in front of the
// earlier ones, so a point is first moved by minus the centre, then turned, then moved back. With
// centre (100, 50) and 90 degrees, (110, 50) becomes (10, 0), then (0, 10), then (100, 60).
SSceneObject::RotatedRender::RotatedRender(SSceneObject& object, Gdiplus::Graphics& g,
                                           const CRect& rect)
    : m_Graphics(g) {
    g.GetTransform(&m_Saved);
    const CPoint centre = rect.CenterPoint();
    const auto x = static_cast<Gdiplus::REAL>(centre.x);
    const auto y = static_cast<Gdiplus::REAL>(centre.y);
    g.TranslateTransform(x, y);
    g.RotateTransform(static_cast<Gdiplus::REAL>(object.m_iAngle));
    g.TranslateTransform(-x, -y);
    // Read back after the last step, so it also holds any transform that the graphics had before
    // the rotation.
    g.GetTransform(&object.m_RenderMatrix);
}

// Restores the transform at the end of the scope, on early returns as well, so the next object
// does not inherit the rotation.
SSceneObject::RotatedRender::~RotatedRender() {
    m_Graphics.SetTransform(&m_Saved);
}

void SSceneObject::RenderSelection(Gdiplus::Graphics& g) {
    if (!m_bSelected || !m_pSceneGraph || !m_pSceneGraph->IsEditMode()) {
        return;
    }
    std::vector<SSceneObject*> selected;
    m_pSceneGraph->GetSelectedSceneObjList(selected, SceneGraph::SELECT_ALL);
    // Guide lines appear for a lone selected object; with several selected, just the trackers are
    // drawn. The tracker comes last and so lies over the lines.
    if (Preferences::m_bShowAlignLine && selected.size() == 1) {
        RenderGuideLines(g);
    }
    m_pTracker->DrawTracker(g, CustomTracker::TRACKER_SELECTED, this);
}

void SSceneObject::RenderOverObj(Gdiplus::Graphics& g) {
    if (m_bSwapOver) {
        m_pTracker->DrawTracker2(g, CustomTracker::TRACKER_SWAP_OVER, this);
    }
}

// True during a drag, unless the page is in release mode. An object without a page counts as not
// being in release mode.
bool SSceneObject::StretchesLastCache() const {
    return m_bDragMoving && !(m_pSceneGraph && m_pSceneGraph->IsReleaseMode());
}

// Extends the four edges of the render rectangle across the page and beyond. The page must exist,
// which RenderSelection has checked. The lines follow the current transform, so within a
// RotatedRender they turn with the object.
void SSceneObject::RenderGuideLines(Gdiplus::Graphics& g) {
    const Gdiplus::Pen pen(Gdiplus::Color(255, 0, 255, 0), 1.0f);
    const CRect page = m_pSceneGraph->GetBackGroundDrawRect();
    const int left = page.left - kGuideReach;
    const int right = page.right + kGuideReach;
    const int top = page.top - kGuideReach;
    const int bottom = page.bottom + kGuideReach;
    g.DrawLine(&pen, left, m_rcRender.top, right, m_rcRender.top);
    g.DrawLine(&pen, left, m_rcRender.bottom, right, m_rcRender.bottom);
    g.DrawLine(&pen, m_rcRender.left, top, m_rcRender.left, bottom);
    g.DrawLine(&pen, m_rcRender.right, top, m_rcRender.right, bottom);
}

void SSceneObject::RenderPositionText(Gdiplus::Graphics& g, const CRect& rect) {
    if (!Preferences::m_bShowPositionText || !m_bSelected) {
        return;
    }
    Gdiplus::Point anchor(rect.left, rect.top);
    // Moves the corner to where the last rotated painting put it. Just this one point is
    // transformed, so the step shifts the label without turning its text.
    m_RenderMatrix.TransformPoints(&anchor);

    Gdiplus::Region clip;
    g.GetClip(&clip);
    // The label may lie outside the area being painted, so clipping is lifted for it. The saved
    // clip is put back at the end for the drawing that follows.
    g.ResetClip();
    // The label gives the position in page pixels, which does not change with the zoom.
    const CString label = tessarine::Format(L"%d, %d", m_rcBoundingBox.left, m_rcBoundingBox.top);
    const Gdiplus::Font font(kLabelFace, kLabelPoints, Gdiplus::FontStyleRegular);
    const Gdiplus::SolidBrush black(Gdiplus::Color(255, 0, 0, 0));
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentNear);
    const Gdiplus::RectF layout(
        static_cast<Gdiplus::REAL>(anchor.X), static_cast<Gdiplus::REAL>(anchor.Y - kLabelRise),
        static_cast<Gdiplus::REAL>(rect.Width()), static_cast<Gdiplus::REAL>(rect.Height()));
    g.DrawString(label, -1, &font, layout, &format, &black);
    g.SetClip(&clip);
}

// Returns a bitmap that the caller owns, or null if there is no usable size or the bitmap cannot
// be made.
Gdiplus::Bitmap* SSceneObject::RenderToTexture(int width, int height) {
    // A photo still loading is drawn with its picture, as every output off the screen is.
    if (const SPhotoObject* photo = CheckPhotoType()) {
        photo->m_ResourceLock.WaitForLoad();
    }
    // One missing side discards the other as well: a request for 300 by 0 is drawn at the full
    // size of the image.
    if (width == 0 || height == 0) {
        width = GetImageWidth();
        height = GetImageHeight();
    }
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    Gdiplus::Bitmap* bitmap = CreateBitmap(width, height, Gdiplus::PixelFormat32bppARGB);
    if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok) {
        delete bitmap;
        return nullptr;
    }
    Gdiplus::Graphics g(bitmap);
    // The background is opaque white, so the result shows no transparency in spite of its alpha
    // channel.
    g.Clear(Gdiplus::Color(255, 255, 255, 255));
    // Hit tests go on mapping view points through the transform of the last paint on screen.
    const Gdiplus::Matrix viewTransform = m_RenderMatrix;
    if (!m_pSceneGraph) {
        RenderGdiPlus(g, CRect(0, 0, width, height), true);
    } else {
        // The render mode belongs to the page and is shared by its objects, so it is changed for
        // this one drawing and then set back.
        const SceneGraph::ERenderMode mode = m_pSceneGraph->GetRenderMode();
        m_pSceneGraph->SetRenderMode(SceneGraph::RENDER_RELEASE);
        RenderGdiPlus(g, CRect(0, 0, width, height), true);
        m_pSceneGraph->SetRenderMode(mode);
    }
    // RenderGdiPlus may have replaced the matrix with one for the bitmap's coordinates.
    m_RenderMatrix = viewTransform;
    return bitmap;
}

void SSceneObject::RenderToLayerThumbnail(Gdiplus::Graphics* g, int width, int height) {
    Gdiplus::Bitmap* image = m_Texture.GetRenderBitmap();
    if (!g || !image) {
        return;
    }
    // A cropped picture is shown by its cropped part alone. Its size then sets the proportions,
    // while its corner is used just as the source offset in DrawImage.
    const CRect source = m_Texture.IsCropEnabled()
                             ? m_Texture.GetCropRect()
                             : CRect(0, 0, static_cast<int>(image->GetWidth()),
                                     static_cast<int>(image->GetHeight()));
    double scale = 1.0;
    const CRect target =
        ZoomRect(CRect(0, 0, source.Width(), source.Height()), CRect(0, 0, width, height), scale);
    // Nothing is drawn when the fitted size comes to nothing, for instance with an empty crop.
    if (target.IsRectEmpty()) {
        return;
    }
    // The graphics belongs to the caller, so its interpolation mode is put back after the drawing.
    const Gdiplus::InterpolationMode previous = g->GetInterpolationMode();
    g->SetInterpolationMode(Gdiplus::InterpolationModeBilinear);
    g->DrawImage(image, Gdiplus::Rect(target.left, target.top, target.Width(), target.Height()),
                 source.left, source.top, source.Width(), source.Height(), Gdiplus::UnitPixel);
    g->SetInterpolationMode(previous);
}
