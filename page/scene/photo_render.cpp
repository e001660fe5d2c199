/*
 * Paints a photo with its mask, border and shadow, and can prepare these ahead of a paint.
 * RenderGdiPlus and ReadyToDraw both take the lock as shown, set the draw zoom and run
 * UpdateDecoration, whose result says whether the shadow has to be made again. Drawing then goes
 * from shadow to photo, selection and overlays, with the edit-mode texts last. The draw zoom is
 * shared with the border calculations, which read it through DrawZoom.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/foundation/rectangles.h>
#include <tessarine/page/resources/resource_chunk.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/device_context.h>
#include <tessarine/platform/graphics/gdi_objects.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/graphics/matrix.h>
#include <tessarine/platform/graphics/pen.h>
#include <tessarine/platform/system/numeric.h>

#include "page/imaging/shared_drawings.h"

#include <cmath>
#include <memory>

using tessarine::Truncate;

namespace {

constexpr wchar_t kDropPhotoText[] = L"Drop Photo Here";
constexpr UINT kDropPhotoFormat = DT_CENTER | DT_VCENTER | DT_WORDBREAK;

// The page keeps its photo-shadow switch for its hosts, which may clear it; photos only read it.
bool PhotoShadowsOn(const SceneGraph* page) {
    // Without a page there is no switch to read, which counts as on.
    return !page || page->m_bRenderPhotoShadow;
}

/// For the time it lives, the photo's decoration is sized for `rect` rather than for the view.
class DrawScale {
public:
    DrawScale(float& zoom, const CRect& rect, const CRect& render, const CRect& box)
        : m_Zoom(zoom) {
        const bool asInView = rect.Size() == render.Size();
        // 0 makes DrawZoom fall back to the page's zoom, as for a rectangle of the view's own
        // size. A photo whose box is 300 wide, drawn 1200 wide, gets 4.0.
        m_Zoom = asInView || box.Width() <= 0
                     ? 0.0f
                     : static_cast<float>(rect.Width()) / static_cast<float>(box.Width());
    }
    DrawScale(const DrawScale&) = delete;
    DrawScale& operator=(const DrawScale&) = delete;
    ~DrawScale() { m_Zoom = 0.0f; }

private:
    float& m_Zoom;
};

/// Whether `g` takes its pixels to whole device pixels, by an unscaled shift at most.
bool DrawsAtWholePixels(const Gdiplus::Graphics& g) {
    Gdiplus::Matrix world;
    Gdiplus::REAL m[6] = {};
    if (g.GetTransform(&world) != Gdiplus::Ok || world.GetElements(m) != Gdiplus::Ok) {
        return false;
    }
    // A shift of 12 and -3 passes; a shift of 12.5, a scale of 2 or a quarter turn does not.
    return g.GetPageUnit() == Gdiplus::UnitPixel && g.GetPageScale() == 1 && m[0] == 1 &&
           m[1] == 0 && m[2] == 0 && m[3] == 1 && std::floor(m[4]) == m[4] &&
           std::floor(m[5]) == m[5];
}

}  // namespace

void SPhotoObject::RenderGdiPlus(Gdiplus::Graphics& g, const CRect& rect, bool highQuality) {
    // A photo still loading shows what it had; its loader has the views painted again.
    const SPhotoResourceLock::AsShown lock(m_ResourceLock);
    // Declared after the lock, so the zoom is back to 0 before another thread can take the photo.
    const DrawScale scale(m_fDrawZoom, rect, m_rcRender, m_rcBoundingBox);
    const bool changed = UpdateDecoration(g, rect);
    {
        // Made once the decoration is up to date; the scope closes before the edit-mode texts,
        // which are drawn without it.
        const RotatedRender rotated(*this, g, rect);
        DrawShadow(g, rect, changed);

        g.SetInterpolationMode(highQuality ? Gdiplus::InterpolationModeHighQualityBicubic
                                           : Gdiplus::InterpolationModeDefault);
        g.SetSmoothingMode(highQuality ? Gdiplus::SmoothingModeAntiAlias
                                       : Gdiplus::SmoothingModeDefault);
        m_Texture.SetTransparency(m_dTransparent);
        m_Texture.DrawPhoto(this, g, rect, StretchesLastCache());

        RenderSelection(g);
        RenderOverObj(g);
        RenderDragOverTag(g);
        if (!m_bBorderEnabled && !m_bAlphaMaskEnabled && IsNullPhoto()) {
            const CRect picture = CalcPhotoRenderRectByFrameParameters(rect);
            const Gdiplus::Pen outline(Gdiplus::Color(255, 0, 0, 0), 1.0f);
            g.DrawRectangle(&outline, picture.left, picture.top, picture.Width(), picture.Height());
        }
    }
    if (m_pSceneGraph && m_pSceneGraph->IsEditMode()) {
        if (IsNullPhoto()) {
            RenderNullPhotoText(g, rect);
        }
        RenderPositionText(g, rect);
    }
}

bool SPhotoObject::UpdateDecoration(Gdiplus::Graphics& g, const CRect& rect) {
    // A pending crop is settled first, so that the cache is refreshed after it and not before.
    if (m_bPendingAutoCrop) {
        AutoCropRect();
        m_bPendingAutoCrop = false;
    }
    const CRect picture = CalcPhotoRenderRectByFrameParameters(rect);
    // While the last cache is being stretched no refresh is tried, and the mask and border are
    // redone only if marked dirty.
    const bool rebuilt =
        !StretchesLastCache() && m_Texture.RefreshPhotoCache(this, &g, picture, rect);
    // A rebuilt cache gets an enabled mask and border applied again even when neither is marked
    // dirty.
    const bool maskDue = m_bAlphaMaskDirty || (rebuilt && m_bAlphaMaskEnabled);
    if (maskDue) {
        UpdateAlphaMask();
        m_bAlphaMaskDirty = false;
    }
    const bool borderDue = m_bBorderEnabled && (m_bBorderDirty || rebuilt);
    if (borderDue) {
        UpdateBoarder();
    }
    // Cleared with the border off as well, since there is nothing to redraw then.
    m_bBorderDirty = false;
    return rebuilt || maskDue || borderDue;
}

// A colour band does not count against the photo; a frame image or a mask does. Unlike
// ReadyToDraw, this waits for a load that is due.
bool SPhotoObject::ReadiesAlone() const {
    const std::lock_guard lock(m_ResourceLock);
    return !(m_bBorderEnabled && m_iBorderType == BORDER_FRAME) && !m_bAlphaMaskEnabled;
}

void SPhotoObject::ReadyToDraw(Gdiplus::Graphics& g, const CRect& rect) {
    const SPhotoResourceLock::AsShown lock(m_ResourceLock);
    const DrawScale scale(m_fDrawZoom, rect, m_rcRender, m_rcBoundingBox);
    // The decoration is updated first, as its result tells UpdateShadow whether to rebuild.
    UpdateShadow(rect, UpdateDecoration(g, rect));
}

void SPhotoObject::UpdateShadow(const CRect& rect, bool cacheChanged) {
    // With shadows switched off the dirty flag stays set, so the shadow is made once they are on
    // again.
    if (PhotoShadowsOn(m_pSceneGraph) && (cacheChanged || m_bShadowDirty)) {
        CRect shadowRect = rect;
        CheckShadowRect(shadowRect);
        PrepareShadow(shadowRect, shadowRect);
        m_bShadowDirty = false;
    }
}

void SPhotoObject::DrawShadow(Gdiplus::Graphics& g, const CRect& rect, bool cacheChanged) {
    if (!PhotoShadowsOn(m_pSceneGraph)) {
        return;
    }
    UpdateShadow(rect, cacheChanged);
    if (!m_bShadowEnabled || !m_pShadowBitmap) {
        return;
    }
    CSize margin = m_ShadowMargin;
    // At zoom 0.5 a margin of 12 becomes 6, so a rectangle 100 wide gets a shadow 112 wide.
    if (Preferences::m_bShadowRatioFix && m_pSceneGraph) {
        const double zoom = m_pSceneGraph->GetZoomRatio();
        margin = CSize(Truncate(margin.cx * zoom), Truncate(margin.cy * zoom));
    }
    const Gdiplus::Rect place(rect.left - margin.cx, rect.top - margin.cy,
                              rect.Width() + 2 * margin.cx, rect.Height() + 2 * margin.cy);
    // Where the shadow lands on whole pixels, the tiles of a page showing one shadow enlarge it
    // once between them and each only lays it down.
    if (DrawsAtWholePixels(g)) {
        // A null result falls through to the plain stretched drawing below.
        if (const std::unique_ptr<Gdiplus::Bitmap> enlarged = tessarine::texture::SharedResize(
                *m_pShadowBitmap, CSize(place.Width, place.Height), g.GetInterpolationMode())) {
            g.DrawImage(enlarged.get(), place);
            return;
        }
    }
    g.DrawImage(m_pShadowBitmap.get(), place);
}

void SPhotoObject::RenderDragOverTag(Gdiplus::Graphics& g) {
    if (!m_bDragOver || !m_pSceneGraph || !m_pSceneGraph->IsEditMode()) {
        return;
    }
    Gdiplus::Bitmap* tag = ResourceChunk::GetInstance()->GetDragOverBitmap();
    if (tag && tag->GetWidth() > 0 && tag->GetHeight() > 0) {
        g.DrawImage(tag, Gdiplus::Rect(m_rcRender.left, m_rcRender.top, m_rcRender.Width(),
                                       m_rcRender.Height()));
    }
}

void SPhotoObject::RenderNullPhotoText(Gdiplus::Graphics& g, const CRect& rect) {
    if (!Preferences::m_bShowDropPhotoText) {
        return;
    }
    const HDC hdc = g.GetHDC();
    CDC* dc = CDC::FromHandle(hdc);
    if (!dc) {
        return;
    }
    dc->SetBkMode(TRANSPARENT);
    // The font found here is selected again after the text is drawn, so the context does not keep
    // the stock font.
    CGdiObject* previous = dc->SelectStockObject(SYSTEM_FIXED_FONT);
    const CString text = m_pSceneGraph ? m_pSceneGraph->GetDropPhotoString() : kDropPhotoText;
    // The text gets the lower half: a rectangle starting at 100 with a height of 80 gives an area
    // starting at 140.
    CRect area(rect.left, rect.top + rect.Height() / 2, rect.right, rect.bottom);
    dc->DrawText(text, &area, kDropPhotoFormat);
    if (previous) {
        dc->SelectObject(previous);
    }
    g.ReleaseHDC(hdc);
}
