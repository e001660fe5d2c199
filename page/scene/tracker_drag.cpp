/*
 * Carries out the drags made on a tracker's handles: resizing the object, rotating it, or shifting
 * a photo's crop. Resizing takes the mouse into the object's unrotated coordinates, works out a
 * new rectangle there and leaves applying it to the page. Corners keep the proportion of the
 * display cache when there is one; other handles move freely. Without an object, or the page or
 * photo that the drag needs, nothing happens.
 */
#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/foundation/rectangles.h>
#include <tessarine/page/scene/edit_profile.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/tracker.h>
#include <tessarine/platform/system/numeric.h>

#include "page/scene/scene_graph_move_steps.h"

using tessarine::SaturatingAdd;
using tessarine::SaturatingSubtract;
using tessarine::Truncate;

namespace {

bool IsCorner(int handle) {
    return handle == CustomTracker::HANDLE_TOP_LEFT || handle == CustomTracker::HANDLE_TOP_RIGHT ||
           handle == CustomTracker::HANDLE_BOTTOM_RIGHT ||
           handle == CustomTracker::HANDLE_BOTTOM_LEFT;
}

/// The display cache's width over its height; 0 without a cache, when the drag is free.
float CacheProportion(const SSceneObject& object) {
    const int width = object.m_Texture.GetThumbWidth();
    const int height = object.m_Texture.GetThumbHeight();
    if (width <= 0 || height <= 0) {
        return 0.0f;
    }
    return static_cast<float>(width) / static_cast<float>(height);
}

// Turns a height into the width that fits it: 200 at a proportion of 1.5 gives 300. Divided goes
// back from width to height.
int Scaled(int length, float k) {
    return Truncate(static_cast<float>(length) * k);
}

int Divided(int length, float k) {
    return Truncate(static_cast<float>(length) / k);
}

// Moves just the edges that the handle touches. Dragging past the opposite edge gives an inverted
// rectangle, which is passed on as it is.
void DragFree(CRect& r, int handle, const CPoint& p) {
    switch (handle) {
        case CustomTracker::HANDLE_TOP:
            r.top = p.y;
            break;
        case CustomTracker::HANDLE_TOP_RIGHT:
            r.right = p.x;
            r.top = p.y;
            break;
        case CustomTracker::HANDLE_RIGHT:
            r.right = p.x;
            break;
        case CustomTracker::HANDLE_BOTTOM_RIGHT:
            r.right = p.x;
            r.bottom = p.y;
            break;
        case CustomTracker::HANDLE_BOTTOM:
            r.bottom = p.y;
            break;
        case CustomTracker::HANDLE_BOTTOM_LEFT:
            r.left = p.x;
            r.bottom = p.y;
            break;
        case CustomTracker::HANDLE_LEFT:
            r.left = p.x;
            break;
        default:
            r.left = p.x;
            r.top = p.y;
            break;
    }
}

/// A corner drag that keeps the proportion `k`: one coordinate of the mouse drives, the opposite
/// corner stays.
void DragProportional(CRect& r, int handle, const CPoint& p, float k) {
    switch (handle) {
        case CustomTracker::HANDLE_TOP_RIGHT:
            // The mouse's height drives and the width follows: with left 0, bottom 200, the mouse
            // at y 100 and k 1.5, the right edge lands at 150.
            r.top = p.y;
            r.right = SaturatingAdd(r.left, Scaled(r.bottom - r.top, k));
            break;
        case CustomTracker::HANDLE_BOTTOM_RIGHT:
            r.right = p.x;
            r.bottom = SaturatingAdd(r.top, Divided(r.right - r.left, k));
            break;
        case CustomTracker::HANDLE_BOTTOM_LEFT:
            r.bottom = p.y;
            r.left = SaturatingSubtract(r.right, Scaled(r.bottom - r.top, k));
            break;
        default:
            // The left edge has to be computed while r.top is still the old one. For 0, 0, 150,
            // 100 with k 1.5 and the mouse at y 20, left becomes 30, and the top is then 100 - 120
            // / 1.5 = 20, level with the mouse.
            r.left = SaturatingAdd(r.left, Scaled(p.y - r.top, k));
            r.top = SaturatingSubtract(r.bottom, Divided(r.right - r.left, k));
            break;
    }
}

}  // namespace

void CustomTracker::MoveHandleTo(int handle, CPoint point) {
    if (!m_pObject || !m_pObject->m_pSceneGraph) {
        return;
    }
    SSceneObject& object = *m_pObject;
    SceneGraph& page = *object.m_pSceneGraph;
    object.m_bDragMoving = true;
    // A copy, so that the object's own matrix stays out of the conversion.
    Gdiplus::Matrix transform = object.m_RenderMatrix;
    const CPoint local = TransformPoint(transform, point);
    CRect rect;
    float k = 0.0f;
    {
        // The rectangle and the proportion are read under one lock, which is released before the
        // page resizes the object.
        const auto lock = tessarine::scene::LockGeometry(object);
        rect = page.GetPhotoDrawRect(&object);
        k = IsCorner(handle) ? CacheProportion(object) : 0.0f;
    }
    const bool proportional = k > 0.0f;
    if (proportional) {
        DragProportional(rect, handle, local, k);
    } else {
        DragFree(rect, handle, local);
    }
    page.ResizeSceneObjcet(&object, rect, proportional);
    EditProfile::GetInstance()->SetModifyFlag(true);
}

void CustomTracker::RotateHandle(int /*handle*/, CPoint from, CPoint to) {
    if (!m_pObject || !m_pObject->m_pSceneGraph) {
        return;
    }
    // Only the horizontal distance turns the object: from x 100 to x 130 passes 30, whatever y
    // does.
    m_pObject->m_pSceneGraph->RotateSceneObjcet(m_pObject, SaturatingSubtract(to.x, from.x));
}

void CustomTracker::CropMove(int /*handle*/, const CPoint& from, const CPoint& to) {
    SPhotoObject* photo = m_pObject ? m_pObject->CheckPhotoType() : nullptr;
    if (!photo) {
        return;
    }
    // Held until the new crop is set, so the crop that is read and the one that is written belong
    // together.
    const std::lock_guard lock(photo->m_ResourceLock);
    const int areaWidth =
        photo->CalcPhotoBoundingBoxByFrameParameters(photo->m_rcBoundingBox).Width();
    if (areaWidth <= 0 || photo->m_dRenderZoom == 0.0) {
        return;
    }
    // View pixels to image pixels; the horizontal ratio serves both axes.
    const double f =
        static_cast<double>(photo->m_rcCrop.Width()) / areaWidth / photo->m_dRenderZoom;
    CRect crop = photo->m_rcCrop;
    // Start minus end, because the picture follows the mouse and the crop window goes the opposite
    // way. A crop 1000 wide shown in an area of 500 at zoom 0.5 gives f = 4, so a drag of 10 to
    // the right moves the crop 40 to the left.
    crop.OffsetRect(Truncate(SaturatingSubtract(from.x, to.x) * f),
                    Truncate(SaturatingSubtract(from.y, to.y) * f));
    const CRect image(0, 0, photo->m_Texture.GetBitmapWidth(), photo->m_Texture.GetBitmapHeight());
    photo->SetCropRect(RestrictRect(crop, image));
}
