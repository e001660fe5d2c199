/*
 * Paints the page: its sheet, margin line, background and objects. RenderGdiPlus and RenderObj are
 * two settings of RenderPage, which first works out the page rectangle and zoom for the view, then
 * draws from the back to the front and leaves the objects to RenderObjects. There each render
 * rectangle is refreshed under a PaintLock and copied, and the drawing gets the copy once that
 * lock is released. In release mode with reloading switched on, photos are decoded and made ready
 * before the first object is drawn. Render is a shorter path for a plain CDC.
 */
#include <tessarine/foundation/file_system.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/foundation/progress.h>
#include <tessarine/foundation/rectangles.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/device_context.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/graphics/pen.h>
#include <tessarine/platform/graphics/region.h>
#include <tessarine/platform/system/numeric.h>

#include "page/imaging/shared_photos.h"
#include "page/imaging/texture_bitmaps.h"
#include "page/scene/scene_graph_move_steps.h"
#include "platform/system/parallel.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

struct Inset {
    int left;
    int top;
    int right;
    int bottom;
};

// Edit mode keeps a taller band at the top for the sheet line.
constexpr int kSheetBandHeight = 20;
constexpr Inset kEditInset{10, kSheetBandHeight, 10, 10};
constexpr Inset kEditPreviewInset{10, 10, 10, 10};
constexpr Inset kNoInset{0, 0, 0, 0};
constexpr double kFullProgress = 100.0;

// Modes other than the two edit ones fall to the default and use the full view.
Inset InsetOf(SceneGraph::ERenderMode mode) {
    switch (mode) {
        case SceneGraph::RENDER_EDIT:
            return kEditInset;
        case SceneGraph::RENDER_EDIT_PREVIEW:
            return kEditPreviewInset;
        default:
            return kNoInset;
    }
}

// GDI+ takes width and height where CRect holds right and bottom, so (10, 20, 110, 70) becomes 10,
// 20, 100, 50.
Gdiplus::Rect ToRect(const CRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

/// The file that a print of the photo in the frame rectangle `rect` will read, and at what
/// size; none when its cache already shows the file at that size or is made from the working
/// bitmap. A cache that the screen made at the same size is made again from the file.
std::optional<tessarine::photos::Request> ReloadOf(SPhotoObject& photo, const CRect& rect) {
    // RenderObjects calls this after its PaintLock is released, as the lock is taken anew here.
    const std::lock_guard lock(photo.m_ResourceLock);
    const TextureObject& texture = photo.m_Texture;
    const Gdiplus::Bitmap* working = texture.GetRenderBitmap();
    if (!working || texture.IsEdited() ||
        (rect.Size() == texture.m_CachedSize && texture.IsCacheFromFile()) ||
        !IsFileExist(photo.m_strImagePath)) {
        return std::nullopt;
    }
    const CRect picture = photo.CalcPhotoRenderRectByFrameParameters(rect);
    tessarine::photos::Request reload;
    reload.kind = tessarine::photos::Request::Kind::Reopened;
    reload.path = photo.m_strImagePath;
    reload.angle = photo.m_iRotateAngle;
    reload.needed = tessarine::texture::NeededSize(*working, texture.GetCropRect(),
                                                   texture.IsCropEnabled(), picture);
    return reload;
}

void ReportProgress(int value) {
    ProgressManager::GetInstance()->SetProcProgress(PROGRESS_RENDER_PAGE, value);
    if (g_pProgressDialogManager) {
        g_pProgressDialogManager->UpdateProgress();
    }
}

}  // namespace

void SceneGraph::RenderGdiPlus(Gdiplus::Graphics& g, CRect& view, CRect& /*update*/, float zoom,
                               bool bestFit) {
    RenderPage(g, view, zoom, bestFit,
               {.whiteSheet = true, .background = true, .emptyObjects = false});
}

// Leaves out the white sheet, so what is already on the target can show through, and draws objects
// with an empty rectangle too.
void SceneGraph::RenderObj(Gdiplus::Graphics& g, CRect& view, CRect& /*update*/, float zoom,
                           bool bestFit, bool withBackground) {
    RenderPage(g, view, zoom, bestFit,
               {.whiteSheet = false, .background = withBackground, .emptyObjects = true});
}

void SceneGraph::RenderPage(Gdiplus::Graphics& g, const CRect& view, float zoom, bool bestFit,
                            const RenderPass& pass) {
    // A page is drawn in many short steps that each share their rows among the cores.
    const tessarine::WorkerTeam team;
    const Inset inset = InsetOf(m_eRenderMode);
    // In edit mode an 800 by 600 view at the origin leaves (10, 20, 790, 590) for the page.
    const CRect inner(view.left + inset.left, view.top + inset.top, view.right - inset.right,
                      view.bottom - inset.bottom);
    if (bestFit) {
        CalculateBestFitZoomRatio(inner);
    } else {
        CalculateDrawRect(inner, zoom);
    }
    const CRect page = m_rcBackGroundDraw;
    // Smooth mode matters only while editing; the other modes draw at high quality regardless.
    const bool highQuality = IsSmoothMode() || !IsEditMode();

    if (IsEditMode()) {
        // Between GetHDC and ReleaseHDC GDI+ refuses other calls on `g`, so the sheet line is
        // drawn through `dc` alone. Detach keeps the CDC's destructor from deleting a context that
        // it does not own.
        if (HDC hdc = g.GetHDC()) {
            CDC dc;
            dc.Attach(hdc);
            RenderSheetInfo(g, &dc, inner, kSheetBandHeight);
            g.ReleaseHDC(dc.Detach());
        }
    }
    CRect margin = CalculateMarginRect(page);
    if (pass.whiteSheet) {
        const Gdiplus::SolidBrush white(Gdiplus::Color(255, 255, 255, 255));
        g.FillRectangle(&white, ToRect(page));
    }
    RenderMarginLine(g, page);

    // The caller's clip is kept and put back below, as the margin clip replaces it rather than
    // narrowing it.
    Gdiplus::Region saved;
    g.GetClip(&saved);
    g.SetClip(ToRect(margin), Gdiplus::CombineModeReplace);
    ValidateRectangle(margin);
    if (pass.background) {
        m_Background.Render(g, margin, static_cast<float>(m_dZoomRatio), highQuality);
    }
    // CheckUpdateRenderRect is given the zoom alone, so a page scrolled at the same zoom needs the
    // forced update that this flag asks for.
    const bool pageMoved = page != m_rcLastBackGroundDraw;
    if (pageMoved) {
        m_rcLastBackGroundDraw = page;
    }
    RenderObjects(g, highQuality, pageMoved, pass.emptyObjects);
    // A transform left by an object must go before the clip is restored and the border is drawn in
    // view coordinates.
    g.ResetTransform();
    g.SetClip(&saved, Gdiplus::CombineModeReplace);

    if (IsEditMode() || IsEditPreviewMode()) {
        const Gdiplus::Pen border(Gdiplus::Color(255, 0, 0, 0), 1.0f);
        g.DrawRectangle(&border, ToRect(page));
    }
}

void SceneGraph::RenderObjects(Gdiplus::Graphics& g, bool highQuality, bool pageMoved,
                               bool emptyObjects) {
    ReportProgress(0);
    // A print reads the photos' files again: all of them are decoded first, on every core, and
    // kept until the page is drawn. Then each photo builds its display cache, border and shadow
    // on a core of its own, and the drawing only draws.
    std::optional<tessarine::photos::Hold> hold;
    if (IsReleaseMode() && Preferences::m_bReloadPhotoWhenRelease) {
        // Taken before the prefetch and declared outside this block, so that it lasts until the
        // last object is drawn.
        hold.emplace();
        std::vector<tessarine::photos::Request> reloads;
        std::vector<std::pair<SPhotoObject*, CRect>> ready;
        for (SSceneObject* object : m_PhotoList) {
            SPhotoObject* photo = object->CheckPhotoType();
            if (!photo || !photo->IsVisible()) {
                continue;
            }
            CRect rect;
            {
                const tessarine::scene::PaintLock lock(*object);
                if (pageMoved) {
                    object->ForceUpdateRenderRect();
                }
                object->CheckUpdateRenderRect(static_cast<float>(m_dZoomRatio));
                rect = object->m_rcRender;
            }
            if (!rect.IsRectEmpty()) {
                if (std::optional<tessarine::photos::Request> reload = ReloadOf(*photo, rect)) {
                    reloads.push_back(*reload);
                }
                if (photo->ReadiesAlone()) {
                    ready.emplace_back(photo, rect);
                }
            }
        }
        tessarine::photos::Prefetch(reloads);
        tessarine::ParallelFor(
            ready.size(), [&](std::size_t i) { ready[i].first->ReadyToDraw(g, ready[i].second); });
    }
    const auto count = static_cast<double>(m_PhotoList.size());
    // List order is layer order: later objects are painted over earlier ones.
    for (size_t i = 0; i < m_PhotoList.size(); ++i) {
        SSceneObject& object = *m_PhotoList[i];
        CRect rect;
        {
            // A photo's loader may be fitting its box meanwhile; a photo still decoding is drawn
            // as it is.
            const tessarine::scene::PaintLock lock(object);
            // Done for each object here, as the pass above runs only for prints that reload and
            // takes only visible photos.
            if (pageMoved) {
                object.ForceUpdateRenderRect();
            }
            object.CheckUpdateRenderRect(static_cast<float>(m_dZoomRatio));
            rect = object.m_rcRender;
        }
        // A hidden object still had its rectangle refreshed; only the drawing is skipped.
        if (object.IsVisible() && (emptyObjects || !rect.IsRectEmpty())) {
            object.RenderGdiPlus(g, rect, highQuality);
        }
        // Three objects report 33, 66 and 100. With an empty list the loop does not run, so there
        // is no division by zero.
        ReportProgress(tessarine::Truncate(static_cast<double>(i + 1) / count * kFullProgress));
    }
}

void SceneGraph::RenderSheetInfo(Gdiplus::Graphics& /*g*/, CDC* dc, const CRect& view,
                                 int bandHeight) {
    if (!IsEditMode() || !dc || view.IsRectEmpty() || view.IsRectNull()) {
        return;
    }
    const CString text = tessarine::Format(
        L"Page: %s, DPI: %d", m_Background.GetPageSizeInfoString(), m_Background.m_iDPI);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkMode(TRANSPARENT);
    const CSize extent = dc->GetTextExtent(text);
    // In a band 20 high, text 14 high starts at y = 3.
    dc->TextOut((view.Width() - extent.cx) / 2, (bandHeight - extent.cy) / 2, text);
}

// The caller's view is used without insets here, and GetPhotoDrawRect brings each rectangle up to
// the new zoom before the object draws.
void SceneGraph::Render(CDC* dc, CRect& view, float zoom, bool bestFit) {
    if (bestFit) {
        CalculateBestFitZoomRatio(view);
    } else {
        CalculateDrawRect(view, zoom);
    }
    for (SSceneObject* object : m_PhotoList) {
        CRect rect = GetPhotoDrawRect(object);
        object->Render(dc, rect);
    }
}
