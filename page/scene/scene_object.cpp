/*
 * Holds the state shared by the kinds of page object and keeps two rectangles in step: the
 * bounding box in page pixels and the render rectangle in view pixels. The page's zoom and the top
 * left corner of its drawn rectangle link the two, and m_dRenderZoom records the zoom that the
 * render rectangle was computed for. Some edits set the box and derive the render rectangle;
 * others change the render rectangle, after refreshing it, and derive the box. Edits to geometry
 * also raise the modified flag of the edit profile.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/foundation/rectangles.h>
#include <tessarine/page/scene/edit_profile.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/system/numeric.h>

using tessarine::SaturatingAdd;
using tessarine::Truncate;

// The next id to hand out. It is read before it is incremented, so the first object gets 0.
DWORD SSceneObject::sm_UniqueIDGenerator = 0;
DWORD SSceneObject::sm_SmoothBorderFix2 = 1;
DWORD SSceneObject::sm_SmoothBorderFix = 0;

namespace {

constexpr int kFullTurn = 360;

void SetModified() {
    EditProfile::GetInstance()->SetModifyFlag(true);
}

}  // namespace

SSceneObject::SSceneObject() : SSceneObject(nullptr) {}

SSceneObject::SSceneObject(SceneGraph* page) {
    ResetData(page);
}

// Building through the page constructor first gives the copy its own tracker and defaults, which
// the assignment does not supply. The fresh id drawn on the way is then replaced by the id of the
// other object.
SSceneObject::SSceneObject(const SSceneObject& other) : SSceneObject(other.m_pSceneGraph) {
    SSceneObject::operator=(other);
}

SSceneObject::~SSceneObject() = default;

// Besides restoring defaults this draws a new id, so an object that is reset no longer has its
// former identity.
void SSceneObject::ResetData(SceneGraph* page) {
    m_dwUniqueId = sm_UniqueIDGenerator++;
    m_rcBoundingBox = {};
    m_iAngle = 0;
    m_bSelected = false;
    m_bMouseOver = false;
    m_bDragOver = false;
    m_bLocked = false;
    m_bVisible = true;
    m_bSwapOver = false;
    m_bDragMoving = false;
    // Zero stands for a render rectangle not yet computed: the first check against a nonzero zoom
    // differs from it and triggers the computation.
    m_dRenderZoom = 0.0;
    m_rcRender = {};
    m_pSceneGraph = page;
    m_Texture = TextureObject();
    m_bShadowEnabled = false;
    m_bShadowDirty = false;
    m_iShadowPrecise = 2;
    m_ShadowMargin = {};
    m_pShadowBitmap.reset();
    m_dwShadowColor = RGB(0, 0, 0);
    m_iShadowAlpha = 37;
    m_iShadowSmooth = 5;
    m_iShadowOffsetX = 12;
    m_iShadowOffsetY = 12;
    m_dTransparent = 1.0;
    m_pTracker = std::make_unique<CustomTracker>();
    // The tracker is tied to this very object, which is why assignment leaves it alone.
    m_pTracker->Init(this);
    m_RenderMatrix.Reset();
}

// Copies the lasting data, id and page included, and clears the passing states such as selection
// and hover. The render zoom is not copied, so a newly built copy still has 0 there and recomputes
// its render rectangle at the next check with a nonzero zoom.
SSceneObject& SSceneObject::operator=(const SSceneObject& other) {
    if (this == &other) {
        return *this;
    }
    m_dwUniqueId = other.m_dwUniqueId;
    m_rcBoundingBox = other.m_rcBoundingBox;
    m_rcRender = other.m_rcRender;
    m_iAngle = other.m_iAngle;
    m_bLocked = other.m_bLocked;
    m_pSceneGraph = other.m_pSceneGraph;
    m_Texture = other.m_Texture;
    m_bShadowEnabled = other.m_bShadowEnabled;
    m_iShadowPrecise = other.m_iShadowPrecise;
    m_ShadowMargin = other.m_ShadowMargin;
    m_dwShadowColor = other.m_dwShadowColor;
    m_iShadowAlpha = other.m_iShadowAlpha;
    m_iShadowSmooth = other.m_iShadowSmooth;
    m_iShadowOffsetX = other.m_iShadowOffsetX;
    m_iShadowOffsetY = other.m_iShadowOffsetY;
    m_dTransparent = other.m_dTransparent;
    m_bVisible = true;
    m_bSelected = false;
    m_bMouseOver = false;
    m_bDragOver = false;
    m_bSwapOver = false;
    // The shadow bitmap is not shared or copied; PrepareShadow has to supply it again.
    m_pShadowBitmap.reset();
    return *this;
}

void SSceneObject::ReassignUniqueId() {
    m_dwUniqueId = sm_UniqueIDGenerator++;
}

CPoint SSceneObject::GetCenterPoint() const {
    return m_rcRender.CenterPoint();
}

// Adds to the angle and corrects by one turn at most: 350 + 20 gives 10, and 10 - 30 gives 340.
// From an angle in 0 to 359, a step between -360 and 360 stays in that range.
void SSceneObject::AddAngle(int angle) {
    m_iAngle = SaturatingAdd(m_iAngle, angle);
    if (m_iAngle >= kFullTurn) {
        m_iAngle -= kFullTurn;
    } else if (m_iAngle < 0) {
        m_iAngle += kFullTurn;
    }
}

double SSceneObject::PageZoom() const {
    // The narrowing to float matters. CheckUpdateRenderRect compares a float with the stored zoom,
    // and a double such as 0.1 differs from its float value, so an unrounded zoom stored by
    // ChangeBoundingBox would look changed at the next check.
    return m_pSceneGraph ? static_cast<float>(m_pSceneGraph->GetZoomRatio()) : 0.0;
}

void SSceneObject::EnsureRenderRect() {
    if (m_pSceneGraph) {
        CheckUpdateRenderRect(static_cast<float>(PageZoom()));
    }
}

void SSceneObject::CheckUpdateRenderRect(float zoom) {
    if (static_cast<double>(zoom) != m_dRenderZoom) {
        // Stored before the update, because the update reads the zoom from this field.
        m_dRenderZoom = zoom;
        UpdateRenderRectByBoundingBox();
    }
}

// Scales each edge and then shifts it by the page's origin: edge 100 at zoom 0.5 with origin 20
// lands at 70. Without a page the origin is 0, and the addition stops at the limits of int instead
// of wrapping.
void SSceneObject::UpdateRenderRectByBoundingBox() {
    const CRect page = m_pSceneGraph ? m_pSceneGraph->GetBackGroundDrawRect() : CRect();
    const auto map = [zoom = m_dRenderZoom](int edge, int origin) {
        return SaturatingAdd(Truncate(edge * zoom), origin);
    };
    m_rcRender = {map(m_rcBoundingBox.left, page.left), map(m_rcBoundingBox.top, page.top),
                  map(m_rcBoundingBox.right, page.left), map(m_rcBoundingBox.bottom, page.top)};
}

// The inverse mapping: 70 with origin 20 at zoom 0.5 gives 100 again. Fractions are lost on the
// way, since edge 101 is drawn at 70 too and also returns as 100. With no page or a zoom of 0
// there is nothing to divide by, and the box stays as it is.
void SSceneObject::UpdateBoundingBoxByRenderRect() {
    if (!m_pSceneGraph || m_dRenderZoom == 0.0) {
        return;
    }
    const CRect page = m_pSceneGraph->GetBackGroundDrawRect();
    const auto map = [zoom = m_dRenderZoom](int edge, int origin) {
        return Truncate((static_cast<double>(edge) - origin) / zoom);
    };
    m_rcBoundingBox = {map(m_rcRender.left, page.left), map(m_rcRender.top, page.top),
                       map(m_rcRender.right, page.left), map(m_rcRender.bottom, page.top)};
}

void SSceneObject::ChangeBoundingBox(const CRect& rect, bool autoCrop) {
    m_rcBoundingBox = rect;
    if (m_pSceneGraph) {
        // Taking the page's zoom now makes the update below use it, and the next check at that
        // zoom finds nothing to do.
        m_dRenderZoom = PageZoom();
    }
    UpdateRenderRectByBoundingBox();
    OnResizing();
    if (SPhotoObject* photo = CheckPhotoType();
        photo && autoCrop && Preferences::m_bAutoCropPhoto) {
        photo->AutoCropRect();
    }
    SetModified();
}

void SSceneObject::SetCenterPoint(CPoint& point) {
    // The size is taken from the render rectangle, so that must first match the current zoom.
    EnsureRenderRect();
    const int halfWidth = m_rcRender.Width() / 2;
    const int halfHeight = m_rcRender.Height() / 2;
    m_rcRender = {point.x - halfWidth, point.y - halfHeight, point.x + halfWidth,
                  point.y + halfHeight};
    UpdateBoundingBoxByRenderRect();
    SetModified();
}

bool SSceneObject::RestoreRatio() {
    EnsureRenderRect();
    const CRect image(0, 0, m_Texture.GetWidth(), m_Texture.GetHeight());
    // Without a picture or a visible area there is no ratio to restore. That counts as success and
    // changes nothing, not even the modified flag.
    if (image.IsRectEmpty() || m_rcRender.IsRectEmpty()) {
        return true;
    }
    double scale = 1.0;
    CRect fitted = ZoomRect(image, m_rcRender, scale);
    // The top left corner is kept, wherever ZoomRect placed its result. A 400 by 200 picture in a
    // 100 by 100 rectangle becomes 100 by 50 from that same corner.
    fitted.MoveToXY(m_rcRender.TopLeft());
    m_rcRender = fitted;
    UpdateBoundingBoxByRenderRect();
    OnResizing();
    SetModified();
    return true;
}

void SSceneObject::OnDelete() {
    SetModified();
}

// Records the values and marks the shadow dirty. No bitmap is drawn here, and the modified flag is
// left to the caller.
void SSceneObject::ApplyShadowData(int offsetX, int offsetY, int alpha, int smooth,
                                   COLORREF color) {
    m_iShadowOffsetX = offsetX;
    m_iShadowOffsetY = offsetY;
    m_iShadowAlpha = alpha;
    m_iShadowSmooth = smooth;
    m_dwShadowColor = color;
    m_bShadowDirty = true;
}

void SSceneObject::EnableShadow(bool on) {
    m_bShadowEnabled = on;
    m_bShadowDirty = true;
}
