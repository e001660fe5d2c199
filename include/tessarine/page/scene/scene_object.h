#pragma once

#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/page/scene/tracker.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/matrix.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/types.h>

#include <memory>

namespace Gdiplus {
class Graphics;
}  // namespace Gdiplus

class CDC;
class SceneGraph;
class SPhotoObject;
class STextObject;
class SClipartObject;
class SCalendarObject;
class SShapeObject;
class SBorder;

/// The kind codes of page objects, as `GetObjectType` gives them and project files store them.
enum ESceneObjectType : int {
    SCENE_OBJECT_BASE = -1,
    SCENE_OBJECT_PHOTO = 0,
    SCENE_OBJECT_TEXT = 1,
    SCENE_OBJECT_CLIPART = 2,
    SCENE_OBJECT_CALENDAR = 3,
    SCENE_OBJECT_SHAPE = 4,
};

/// What every object on a page has: an id, a bounding box in page pixels and the render rectangle
/// that maps it into the view, an angle, the interaction flags, an opacity, a drop shadow, an
/// image and the world transform of its last render.
///
/// Ownership: the page owns the object; the object owns its texture, its shadow bitmap, its
/// selection handles and its render matrix, and points to its page without owning it. A copy by
/// assignment keeps the source's id and page and starts visible, unselected, not under the mouse
/// and without a shadow bitmap.
///
/// An object that has not been drawn yet has render zoom 0: the operations that start from the
/// render rectangle bring it up to the page's zoom first, and every change of the bounding box
/// but `SetBoundingBox` recomputes the rectangle. With a zoom of 0 on the page, or without a
/// page, nothing is divided by it: the bounding box stays.
class TESSARINE_API SSceneObject {
public:
    SSceneObject();
    explicit SSceneObject(SceneGraph* page);
    /// An object constructed for `other`'s page and assigned from it.
    SSceneObject(const SSceneObject& other);
    SSceneObject& operator=(const SSceneObject& other);

    virtual ~SSceneObject();
    virtual bool CanResize() const { return true; }
    /// Whether the object takes part in snapping.
    virtual bool CanAlign() const { return false; }
    virtual SPhotoObject* CheckPhotoType() { return nullptr; }
    virtual STextObject* CheckTextType() { return nullptr; }
    virtual SClipartObject* CheckClipartType() { return nullptr; }
    virtual SCalendarObject* CheckCalendarType() { return nullptr; }
    virtual SShapeObject* CheckShapeType() { return nullptr; }
    virtual int GetObjectType() const { return SCENE_OBJECT_BASE; }
    virtual void RenderGL(CRect& /*rect*/) {}
    virtual void SetTransparent(double opacity) { m_dTransparent = opacity; }
    virtual void Render(CDC* /*dc*/, CRect& /*rect*/) {}
    virtual void RenderGlTexture(CRect& /*rect*/) {}
    /// Draws the object into `rect`, its render rectangle: rotates `g` about the centre of `rect`
    /// by the angle (`RotatedRender`), draws, and restores the transform it found.
    virtual void RenderGdiPlus(Gdiplus::Graphics& /*g*/, const CRect& /*rect*/,
                               bool /*highQuality*/) {}
    virtual void OnResizeEnd() {}
    virtual void OnResizing() {}
    /// The object drawn alone in release mode on opaque white, at the image's size or at
    /// `width` x `height` when both are given; the caller owns it. Null when it cannot be made.
    virtual Gdiplus::Bitmap* RenderToTexture(int width, int height);
    /// The working bitmap alone (its crop while cropping is on), fitted into (0, 0, width,
    /// height): no opacity, frame, shadow or rotation.
    virtual void RenderToLayerThumbnail(Gdiplus::Graphics* g, int width, int height);
    /// Builds the drop shadow from the display cache for `shadowRect`, or deletes it when the
    /// shadow is off. Nothing happens for a rectangle under 1 pixel or without a display cache.
    virtual void PrepareShadow(const CRect& frameRect, const CRect& shadowRect);
    virtual bool BoarderEnabled() const { return false; }
    virtual SBorder* GetComplexBoarderByName() { return nullptr; }

    /// Sets every member to its default for `page`, with a new id.
    void ResetData(SceneGraph* page);

    DWORD GetUniqueId() const { return m_dwUniqueId; }
    void ReassignUniqueId();

    bool IsSelected() const { return m_bSelected; }
    bool IsMouseOver() const { return m_bMouseOver; }
    bool IsDragOver() const { return m_bDragOver; }
    bool IsSwapOver() const { return m_bSwapOver; }
    bool IsLocked() const { return m_bLocked; }
    bool IsVisible() const { return m_bVisible; }
    bool IsShadowEnabled() const { return m_bShadowEnabled; }
    void Select(bool selected) { m_bSelected = selected; }
    void Lock(bool locked) { m_bLocked = locked; }
    void SetMouseOver(bool over) { m_bMouseOver = over; }
    void SetDragOver(bool over) { m_bDragOver = over; }
    void SetSwapOver(bool over) { m_bSwapOver = over; }

    CRect GetBoundingBox() const { return m_rcBoundingBox; }
    /// Sets the bounding box alone; the caller follows with `UpdateRenderRectByBoundingBox`.
    void SetBoundingBox(CRect& rect) { m_rcBoundingBox = rect; }
    int GetImageWidth() const { return m_Texture.GetWidth(); }
    int GetImageHeight() const { return m_Texture.GetHeight(); }
    /// The centre of the render rectangle.
    CPoint GetCenterPoint() const;
    void SetAngle(int angle) { m_iAngle = angle; }
    /// Adds `angle`, corrected once by 360 into [0, 360) when the sum leaves it.
    void AddAngle(int angle);

    /// The next `CheckUpdateRenderRect` recomputes the render rectangle.
    void ForceUpdateRenderRect() { m_dRenderZoom = 0.0; }
    /// Recomputes the render rectangle when `zoom` is not the one it was computed for.
    void CheckUpdateRenderRect(float zoom);
    /// The bounding box mapped into the view at the render zoom.
    void UpdateRenderRectByBoundingBox();
    /// The render rectangle mapped back into page pixels; nothing without a page or a zoom.
    void UpdateBoundingBoxByRenderRect();
    /// Moves and resizes the object, and sets the modified flag. A photo is cropped anew to its
    /// new shape when `autoCrop` is set and the preferences crop automatically.
    void ChangeBoundingBox(const CRect& rect, bool autoCrop);
    /// Centres the render rectangle on `point`, keeping its size, and sets the modified flag.
    void SetCenterPoint(CPoint& point);
    /// Gives the object its image's aspect ratio again, anchored at the top-left corner of its
    /// render rectangle, and sets the modified flag. An object without an image is left as it is.
    bool RestoreRatio();
    /// The page is deleting the object: sets the modified flag.
    void OnDelete();

    /// Stores the shadow's settings and marks it for rebuilding.
    void ApplyShadowData(int offsetX, int offsetY, int alpha, int smooth, COLORREF color);
    void EnableShadow(bool on);

    /// For the time it lives, `g` is turned by the object's angle about the centre of `rect`; the
    /// resulting world transform is kept in the object's `m_RenderMatrix`, and the transform found
    /// comes back at the end.
    class TESSARINE_API RotatedRender {
    public:
        RotatedRender(SSceneObject& object, Gdiplus::Graphics& g, const CRect& rect);
        RotatedRender(const RotatedRender&) = delete;
        RotatedRender& operator=(const RotatedRender&) = delete;
        ~RotatedRender();

    private:
        Gdiplus::Graphics& m_Graphics;
        Gdiplus::Matrix m_Saved;
    };

    /// The guide lines along the edges of the only selected object and its handles, in edit mode.
    void RenderSelection(Gdiplus::Graphics& g);
    /// The frame of a swap target.
    void RenderOverObj(Gdiplus::Graphics& g);
    /// Whether a render stretches the last display cache instead of rebuilding it: while the
    /// object is dragged, and only on screen. Prints and exports always rebuild it.
    bool StretchesLastCache() const;
    /// The position label of a selected object above the top-left corner of `rect` as drawn.
    void RenderPositionText(Gdiplus::Graphics& g, const CRect& rect);

    /// A new object of kind `type` for `page` with `rect` as its bounding box and the preferences'
    /// defaults, which the caller owns. Null for a null path or an unknown kind. An empty `rect`
    /// becomes (0, 0, 0, 0).
    static SSceneObject* CreateSceneObject(SceneGraph* page, const wchar_t* path, CRect& rect,
                                           int type);

    DWORD m_dwUniqueId = 0;
    CRect m_rcBoundingBox;
    int m_iAngle = 0;
    bool m_bSelected = false;
    bool m_bMouseOver = false;
    bool m_bDragOver = false;
    bool m_bLocked = false;
    bool m_bVisible = true;
    bool m_bSwapOver = false;
    bool m_bDragMoving = false;
    double m_dRenderZoom = 0.0;
    CRect m_rcRender;
    SceneGraph* m_pSceneGraph = nullptr;
    TextureObject m_Texture;
    bool m_bShadowEnabled = false;
    bool m_bShadowDirty = false;
    int m_iShadowPrecise = 2;
    CSize m_ShadowMargin;
    std::unique_ptr<Gdiplus::Bitmap> m_pShadowBitmap;
    COLORREF m_dwShadowColor = 0;
    int m_iShadowAlpha = 37;
    int m_iShadowSmooth = 5;
    int m_iShadowOffsetX = 12;
    int m_iShadowOffsetY = 12;
    double m_dTransparent = 1.0;
    /// Bound to this object; a copy keeps its own.
    std::unique_ptr<CustomTracker> m_pTracker;
    Gdiplus::Matrix m_RenderMatrix;

    static DWORD sm_UniqueIDGenerator;
    /// The margin that a photo's display cache adds on each side.
    static DWORD sm_SmoothBorderFix2;
    /// For the host.
    static DWORD sm_SmoothBorderFix;

private:
    /// Green lines along the render rectangle's edges, reaching far beyond the page.
    void RenderGuideLines(Gdiplus::Graphics& g);
    /// The page's zoom as the render rectangle stores it; 0 without a page.
    double PageZoom() const;
    /// The render rectangle brought up to the page's zoom for an object not drawn since.
    void EnsureRenderRect();
};
