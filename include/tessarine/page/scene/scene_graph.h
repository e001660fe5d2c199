#pragma once

#include <tessarine/page/scene/background.h>
#include <tessarine/page/scene/page_size.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/types.h>

#include <vector>

namespace Gdiplus {
class Bitmap;
class Graphics;
}  // namespace Gdiplus

class CDC;
class CView;
class PhotoTemplateProcessor;
class SSceneObject;
class SPhotoObject;
class STextObject;
class SClipartObject;
class SCalendarObject;
class SShapeObject;

/// One page: its description (size and fill), its objects in stacking order, the render mode and
/// the mapping between page pixels and the host's view.
///
/// Ownership: the page owns its objects (index 0 at the bottom, drawn first) and its background;
/// it does not own the view, the template processor or the callback. Every object in the list
/// points to this page. The modified flag belongs to the process's `EditProfile`.
///
/// A page of zoom 0, or of no size, maps every view point to page pixel 0 and fits into nothing.
class TESSARINE_API SceneGraph {
public:
    enum ERenderMode : int {
        RENDER_EDIT = 0,
        RENDER_PREVIEW = 1,
        RENDER_EDIT_PREVIEW = 2,
        RENDER_RELEASE = 3,
    };

    /// The kinds that `GetSelectedSceneObjList` admits; any other value admits nothing.
    enum EObjSelectMask : int {
        SELECT_ALL = 0,
        SELECT_PHOTO = 1,
        SELECT_CLIPART = 2,
        SELECT_TEXT = 3,
        SELECT_CALENDAR = 4,
    };

    SceneGraph();
    /// Clones every object of `other` by its kind.
    SceneGraph(const SceneGraph& other);
    /// Takes `other`'s description and clones of its objects; the mode, the mapping, the host
    /// links and the lazy-load flag stay this page's own. Reports progress under type 7.
    SceneGraph& operator=(const SceneGraph& other);

    virtual ~SceneGraph();
    // Where the host puts a new object: 40 pixels in from the page's top-left corner, sized by
    // the matching `CalcNew...Size`.
    virtual CRect CalcNewPhotoObjectRect();
    virtual CRect CalcNewClipartObjectRect();
    virtual CRect CalcNewShapeObjectRect();
    /// Snaps a moved object's edges that lie under 5 view pixels from the page's edges onto them;
    /// only a photo at angle 0 while snapping is on in the preferences.
    virtual void AlignToPage(SSceneObject* object);
    /// Snaps a resized object's edges onto the page's as `AlignToPage` does, moving each edge
    /// alone and never below 4 x 4 pixels; true when an edge snapped.
    virtual bool ResizeAlignToPage(SSceneObject* object);
    /// Fits the bounding box into the page, its proportions kept and centred, and sets the
    /// modified flag. An object without size, or a page without size, stays as it is.
    virtual void RestrictSceneObjcetInGraph(SSceneObject* object);
    /// Draws the page into `view`, pixels of `g`: the view is inset by the render mode, the page
    /// fitted into it (at best fit, or from `zoom`), the sheet line written above it in edit mode,
    /// the page filled white and then, clipped to `CalculateMarginRect`, with its background and
    /// its visible objects from the bottom up; edit and edit-preview modes frame the page in black.
    /// Reports progress under type 10. `update` is not used. The page keeps the mapping of the
    /// render; `g` gets its clip back and loses its world transform.
    virtual void RenderGdiPlus(Gdiplus::Graphics& g, CRect& view, CRect& update, float zoom,
                               bool bestFit);
    /// As `RenderGdiPlus` without the white sheet, with the background only when asked for, and
    /// with every visible object, even one whose render rectangle is empty.
    virtual void RenderObj(Gdiplus::Graphics& g, CRect& view, CRect& update, float zoom,
                           bool bestFit, bool withBackground);
    /// Does nothing: a host that draws margins overrides it.
    virtual void RenderMarginLine(Gdiplus::Graphics& g, const CRect& page);
    /// The clip of the background and the objects; the page itself.
    virtual CRect CalculateMarginRect(const CRect& page) { return page; }
    /// In edit mode, "Page: <size>, DPI: <dpi>" in black, centred in a band of `view`'s width and
    /// `bandHeight` at the origin of `dc`, in the font that `dc` holds. Nothing for an empty view.
    virtual void RenderSheetInfo(Gdiplus::Graphics& g, CDC* dc, const CRect& view, int bandHeight);
    /// The placeholder text of an empty photo.
    virtual CString GetDropPhotoString();

    /// Keeps both, then `New`.
    void Init(PhotoTemplateProcessor* processor, CView* view);
    /// Deletes every object and clears the modified flag; the description and the mode stay.
    bool New();
    void Terminate() { ClearAllPhotos(); }
    /// Deletes every object; the modified flag stays.
    void ClearAllPhotos();

    /// Saves the page as a project at `path`, or opens one into it; a success clears the
    /// modified flag. After a failure the page and the file are as they were.
    bool Serialize(bool save, const wchar_t* path);
    /// Saves or opens the page as a template; the modified flag stays.
    bool SerializeAsTemplate(bool save, const wchar_t* path);

    ERenderMode GetRenderMode() const { return m_eRenderMode; }
    void SetRenderMode(ERenderMode mode) { m_eRenderMode = mode; }
    bool IsEditMode() const { return m_eRenderMode == RENDER_EDIT; }
    bool IsPreviewMode() const { return m_eRenderMode == RENDER_PREVIEW; }
    bool IsEditPreviewMode() const { return m_eRenderMode == RENDER_EDIT_PREVIEW; }
    bool IsReleaseMode() const { return m_eRenderMode == RENDER_RELEASE; }
    bool IsLazyLoad() const { return m_bLazyLoad; }
    void SetLazyLoad(bool lazy) { m_bLazyLoad = lazy; }
    void SetUpdateViewFunc(void (*callback)()) { m_pfnUpdateView = callback; }
    bool UpdateViewFuncAssigned() const { return m_pfnUpdateView != nullptr; }
    /// Calls the update-view callback once when a host asked for it since the last check.
    void CheckIdleEvent();
    CView* GetRenderView() const { return m_pRenderView; }
    void SetRenderView(CView* view) { m_pRenderView = view; }
    bool IsMatchDesktopSize() const { return m_bMatchDesktop; }

    /// A new object appended at the top, owned by the page; null, adding nothing, for a null path
    /// or an unknown kind. An empty `rect` becomes (0, 0, 0, 0).
    SSceneObject* CreateSceneObject(const wchar_t* path, CRect& rect, int type);
    /// A clone of `source` with its id, appended at the top; null for none or an unknown kind.
    SSceneObject* AddExistSceneObject(SSceneObject* source);
    /// A selected clone with a new id, 20 pixels right of and below `source`, which moves along
    /// so that the next paste lands further on.
    SSceneObject* PasteSceneObject(SSceneObject* source);
    /// Deletes an object of the page and sets the modified flag; false for any other.
    bool DeleteSceneObject(SSceneObject* object);
    /// Deletes each of the page's own objects among `objects`, once, and sets the modified flag;
    /// objects of other pages are left alone. False for an empty vector.
    bool DeleteSceneObject(std::vector<SSceneObject*>& objects);
    int GetSceneObjectCount() const { return static_cast<int>(m_PhotoList.size()); }
    int GetPhotoListCount() const { return GetSceneObjectCount(); }
    /// Null outside the list.
    SSceneObject* GetSceneObject(int index) const;
    SSceneObject* GetSceneObjectByID(DWORD id) const;
    /// -1 for an object not on the page.
    int GetLayerIndex(SSceneObject* object) const;
    bool IsObjectVisible(int index) const;
    /// Hiding also unselects.
    void SetObjectVisible(int index, bool visible);
    void SwitchObjectVisible(int index);

    /// The page size, which the caller may change.
    SCollagePageSize* GetPageObject() { return &m_Background; }
    int GetPageActualWidth() const;
    int GetPageActualHeight() const;
    int GetSceneGraphWidth() const { return GetPageActualWidth(); }
    int GetSceneGraphHeight() const { return GetPageActualHeight(); }
    int GetPageEditWidth() const;
    int GetPageEditHeight() const;

    // Stacking order; an object not on the page changes nothing.
    void BringToTop(SSceneObject* object);
    void PushFront(SSceneObject* object);
    /// The lowest selected object to the top.
    void PushSelectedFront();
    /// One step up.
    void BringToFront(SSceneObject* object);
    /// One step down.
    void SendToBack(SSceneObject* object);
    void SendToBottom(SSceneObject* object);
    bool IsAtTop(SSceneObject* object) const;
    bool IsAtBottom(SSceneObject* object) const;

    /// A hidden object stays unselected; true for any object.
    bool SelectSceneObject(SSceneObject* object);
    bool SelectSceneObject(int index);
    bool UnselectSceneObject(SSceneObject* object);
    void SelectAllSceneObject();
    void InvalidateCurSelect();
    /// The lowest selected object.
    SSceneObject* GetSelectedSceneObj() const;
    // The lowest selected object when it is of the kind.
    SPhotoObject* GetSelectedPhotoObj() const;
    STextObject* GetSelectedTextObj() const;
    SClipartObject* GetSelectedClipartObj() const;
    SCalendarObject* GetSelectedCalendarObj() const;
    SShapeObject* GetSelectedShapeObj() const;
    /// The selected objects that `mask` admits, from the bottom up; the page keeps them.
    void GetSelectedSceneObjList(std::vector<SSceneObject*>& list, EObjSelectMask mask) const;
    int GetSelectedSceneObjCount() const;
    bool IsSelected() const { return GetSelectedSceneObjCount() > 0; }
    void SetSelectedObjDragMoving(bool moving);
    SSceneObject* GetMouseOverObject() const;
    SSceneObject* GetDragOverObject() const;

    /// Fits the page into `view` without insets and hands every object, hidden ones included, its
    /// render rectangle through its `Render`, which draws nothing on `dc`.
    void Render(CDC* dc, CRect& view, float zoom, bool bestFit);
    // The process-wide switch for the high-quality editing view, kept in the preferences.
    void EnableSmoothMode(bool smooth);
    bool IsSmoothMode() const;
    void SwitchSmoothMode();
    /// Replaces both with each object's render zoom and render rectangle, from the bottom up.
    void FillZoomVector(std::vector<double>& zooms, std::vector<CRect>& rects) const;
    /// Gives back what `FillZoomVector` took, to as many objects as both vectors reach.
    void SetZoomVector(const std::vector<double>& zooms, const std::vector<CRect>& rects);

    // Off-screen output. Each render sets the render mode that it needs and leaves it so. Those
    // that keep the view give the page its mapping, and every object its render rectangle, zoom
    // and transform back, so that the host's view goes on as before. Bitmaps are 32-bit ARGB and
    // belong to the caller; null when the bitmap would have no size or memory runs out.

    /// The page in release mode at `rect`'s position on opaque white, at `rect`'s width over the
    /// page's; `dc` is not drawn on. The page keeps the print's mapping.
    Gdiplus::Bitmap* PreparePrintImage(CDC* dc, CRect& rect);
    /// The page in release mode fitted into `rect`, or at its own size for an empty `rect`, on
    /// transparent pixels; `dc` is not used.
    Gdiplus::Bitmap* FastSaveToJPG(CDC* dc, const CRect& rect);
    /// That bitmap written to `path` in the format of its extension; JPEG at the default quality.
    /// False, writing nothing, for a path without a known image extension, and when no file was
    /// written.
    bool FastSaveToJPG(CDC* dc, const wchar_t* path, const CRect& rect);
    /// The page in preview mode fitted into `width` x `height`, or at its own size when that is
    /// empty, on transparent pixels.
    Gdiplus::Bitmap* GenerateSceneThumbImage(int width, int height);
    /// The whole page as `GenerateSceneThumbImage` draws it; null for an index off the list.
    Gdiplus::Bitmap* GenerateSceneObjThumbImage(int index, int width, int height);
    /// A 120 x 120 thumbnail of the page, fitted and centred on light grey, written to `path` as
    /// `FastSaveToJPG` writes; the same results. `dc` is not used.
    bool GenerateTemplateThumbImage(CDC* dc, const wchar_t* path);

    /// Fits the page into `view`, enlarging too, centred.
    void CalculateBestFitZoomRatio(const CRect& view);
    /// Scales the page by `zoom` cut to three decimals, then fits it into `view`.
    void CalculateDrawRect(const CRect& view, float zoom);
    void SetZoomRatio(float zoom) { m_dZoomRatio = zoom; }
    double GetZoomRatio() const { return m_dZoomRatio; }
    CRect GetBackGroundDrawRect() const { return m_rcBackGroundDraw; }
    CRect GetBackGroundActualRect() const;

    /// The object's render rectangle at the page's zoom; (0, 0, 0, 0) for none.
    CRect GetPhotoDrawRect(int index) const;
    CRect GetPhotoDrawRect(SSceneObject* object) const;
    /// A view rectangle in page pixels; (0, 0, 0, 0) for no object or an empty rectangle.
    CRect CalcPhotoActualRect(SSceneObject* object, const CRect& rect) const;
    /// A view point in page pixels.
    CPoint GetHitPos(const CPoint& point) const;

    // Hit tests at view points, from the top down, through each object's last render transform.
    SSceneObject* GetPtInObject(CPoint& point) const;
    SSceneObject* GetPtInPhoto(CPoint& point) const;
    SSceneObject* FindHitPhoto(int x, int y) const;
    /// Selects the topmost hit object when it is visible; true when any was hit.
    bool CheckHitPhoto(int x, int y);
    SSceneObject* GetMouseOverSelectedPhoto(int x, int y) const;
    /// True when the object under the mouse changed.
    bool CheckMouseOverPhoto(int x, int y);
    /// True when the object dragged over changed.
    bool CheckDragOverPhoto(int x, int y);
    /// Selects the visible objects whose render rectangles meet `rect`; false, selecting nothing,
    /// when there are none.
    bool SelectWithinRect(const CRect& rect);
    void InvalidateCurMouseOver();
    void InvalidateCurDragOver();
    void InvalidateCurSwapOver();

    // Direct manipulation, in view pixels on render rectangles; the bounding boxes follow. Each
    // sets the modified flag. Snapping runs only while exactly one object is selected, and only
    // for photos at angle 0 while the preferences have it on: an edge under 5 view pixels from a
    // page or object edge lands on it, lined up exactly in page pixels.

    /// Moves the object alone by (dx, dy), without snapping.
    void MoveSceneObjcet(SSceneObject* object, int dx, int dy);
    /// The drag: the top-left corner goes to `point` - `grab`, the object snaps, and the other
    /// selected objects follow by the distance it moved.
    void MoveSceneObjcet(SSceneObject* object, const CPoint& grab, const CPoint& point);
    /// The handle resize to `rect`: a rotated object keeps its centre, a photo may be cropped
    /// anew, the object snaps, and every other selected object has its edges moved alike where it
    /// stays at least 4 x 4. Nothing for a rectangle under 4 x 4 or an object that cannot resize.
    void ResizeSceneObjcet(SSceneObject* object, const CRect& rect, bool noCrop);
    /// Turns the object into [0, 360) and every other selected object by the same change.
    void RotateSceneObjcet(SSceneObject* object, int degrees);
    /// The object covers the whole page, its bounding box exactly the page; a photo is cropped
    /// to the page's proportions.
    void MakePhotoFitPage(SSceneObject* object);
    /// Objects may lie outside the page: nothing is done.
    void RestrictSceneObjcet(SSceneObject* /*object*/) {}
    void RestrictAllSceneObjcet() {}
    /// Snaps a moved object to the other objects' edges.
    void AlignToObject(SSceneObject* object);
    /// Snaps a resized object's edges alone to the other objects' edges; true when one snapped.
    bool ResizeAlignToObject(SSceneObject* object);
    // Whether two objects may snap to each other along an axis: any two may.
    bool IsAdjacentH(SSceneObject* /*a*/, SSceneObject* /*b*/) const { return true; }
    bool IsAdjacentV(SSceneObject* /*a*/, SSceneObject* /*b*/) const { return true; }

    // The arrange commands, on bounding boxes in page pixels, angles left out; each changed
    // object's render rectangle follows and it lays itself out again. They set the modified flag.

    /// Centres the box across the page; nothing for no object.
    void SetPosCenterHorizon(SSceneObject* object);
    /// Centres the box down the page.
    void SetPosCenterVertical(SSceneObject* object);
    void SetPosCenterBoth(SSceneObject* object);
    // The lowest selected object stays; every other selected one moves, its size kept, to share
    // its edge or its centre line. With nothing selected nothing happens, the flag included.
    void AlignLeft();
    void AlignRight();
    void AlignCenter();
    void AlignTop();
    void AlignBottom();
    void AlignMiddle();
    // The other selected objects take the lowest one's width or height, their left and top kept;
    // a photo is cropped anew when the preferences crop automatically.
    void MakeSameSize_Width();
    void MakeSameSize_Height();
    void MakeSameSize_Both();

    // Rescaling for a new page size; the modified flag stays.

    /// Scales every box by (sx, sy), truncating; render rectangles follow at the next render.
    /// Factors that are not finite change nothing.
    void ZoomAllSceneObject(float sx, float sy);
    /// Turns the page and scales the objects along; a page without size scales nothing.
    void ZoomTemplateFitCurPage_Landscape(bool landscape);
    /// The page becomes `width` x `height` in `unit`, unnamed, at its DPI; the objects follow.
    void ZoomTemplateFitCurPage(int width, int height, int unit);
    /// The page becomes a copy of `size`; the objects follow. Nothing for no size.
    void ZoomTemplateFitCurPage(SCollagePageSize* size);

    // The size of a new object: 0.4 of the page for a photo, 0.2 for a clipart, and for a shape
    // a square of 0.4 of the page's shorter side.
    CSize CalcNewPhotoObjectSize() const;
    CSize CalcNewClipartObjectSize() const;
    CSize CalcNewShapeObjectSize() const;

    // Page-wide commands; none sets the modified flag.

    /// The wallpaper size follows the desktop's size when the preferences match the desktop, and
    /// the preferences' own size otherwise; the page size stays.
    void ResizBackGround();

    /// A tiled image fill from `path`; false, changing nothing, unless its extension names a
    /// known image type.
    bool ChangeBackImage(const wchar_t* path);
    /// Every photo is cropped anew at its next render.
    void AutoCropAllPhotos();
    /// Every photo gets the preferences' default frame or colour border, or loses its border.
    void EnableAllObjectDefaultFrame(bool on);
    /// Every object's shadow goes on or off and takes the preferences' default settings.
    void EnableAllObjectDefaultShadow(bool on);
    /// Every photo shows the placeholder; places, frames and shadows stay.
    void ClearAllPhotoObjectContent();
    /// Replaces the objects with empty photos in `columns` x `rows` cells within the margins,
    /// row by row from the top left; nothing unless both counts are within 1 to 30.
    void AutoGridCollage(int columns, int rows, int gapX, int gapY, int marginX, int marginY);

    ERenderMode m_eRenderMode = RENDER_EDIT;
    Background m_Background;
    CSize m_BackSize;
    bool m_bMatchDesktop = true;
    std::vector<SSceneObject*> m_PhotoList;
    PhotoTemplateProcessor* m_pTemplateProcessor = nullptr;
    double m_dZoomRatio = 1.0;
    CRect m_rcBackGroundDraw{0, 0, 800, 600};
    CRect m_rcView;
    CRect m_rcLastBackGroundDraw{0, 0, 800, 600};
    bool m_bRenderPhotoShadow = true;
    void (*m_pfnUpdateView)() = nullptr;
    bool m_bNeedUpdateView = false;
    bool m_bLazyLoad = false;
    CView* m_pRenderView = nullptr;

private:
    /// What a pass of the page render draws beyond the objects with render rectangles.
    struct RenderPass {
        bool whiteSheet;
        bool background;
        bool emptyObjects;
    };
    /// Keeps the page's mapping and its objects' render state for the time it lives.
    class SavedView;

    void RenderPage(Gdiplus::Graphics& g, const CRect& view, float zoom, bool bestFit,
                    const RenderPass& pass);
    void RenderObjects(Gdiplus::Graphics& g, bool highQuality, bool pageMoved, bool emptyObjects);
    /// A bitmap of `target`'s size with the page rendered into `target` in `mode`.
    Gdiplus::Bitmap* RenderToBitmap(CRect target, ERenderMode mode, float zoom, bool whiteFirst);

    /// The index of the topmost object hit at the view point that `admits` accepts, else -1.
    template <typename Admits>
    int HitTest(int x, int y, Admits admits) const;
    bool IsHit(int index, int x, int y) const;
    int IndexOf(const SSceneObject* object) const;
    void Append(SSceneObject* object);
    void CopyObjectsFrom(const SceneGraph& other, bool reportProgress);
};
