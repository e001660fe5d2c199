/*
 * Places the tracker's handles on an object and finds which one lies under the mouse. Everything
 * starts from RenderRect: GetHandle picks a point on it, GetHandleRect builds a small square at
 * that point, and HitTest tries those squares in turn. The work is done in the object's unrotated
 * coordinates, and the render matrix is applied only when a caller asks for positions that are not
 * local.
 */
#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/page/scene/tracker.h>

namespace {

// The number of the last handle serves as the count, so loops run up to and including it. Only
// photos go as far as the crop-move handle.
constexpr int kPhotoHandleCount = CustomTracker::HANDLE_CROP_MOVE;
constexpr int kHandleCount = CustomTracker::HANDLE_ROTATE;
constexpr int kSide = 8;
constexpr int kHalf = kSide / 2;
// The crop-move handle sits a sixth of the height below the top edge.
constexpr int kCropHandleRise = 6;

/// Whether the normalised rectangle holds the point; its right and bottom edges do not.
bool Holds(CRect rect, const CPoint& point) {
    // The rectangle came by value, so the caller's stays as it was. PtInRect finds no point in an
    // inverted rectangle, hence the normalising.
    rect.NormalizeRect();
    return rect.PtInRect(point);
}

}  // namespace

int CustomTracker::GetHandleCount() const {
    return m_pObject && m_pObject->CheckPhotoType() ? kPhotoHandleCount : kHandleCount;
}

CRect CustomTracker::RenderRect() const {
    if (!m_pObject) {
        return {};
    }
    // The page works out the present rectangle; the stored m_rcRender stands in only for an object
    // without a page.
    if (m_pObject->m_pSceneGraph) {
        return m_pObject->m_pSceneGraph->GetPhotoDrawRect(m_pObject);
    }
    return m_pObject->m_rcRender;
}

CPoint CustomTracker::GetHandle(int handle, bool local) const {
    const CRect r = RenderRect();
    const int middleX = r.left + r.Width() / 2;
    const int middleY = r.top + r.Height() / 2;
    CPoint point;
    switch (handle) {
        case HANDLE_TOP:
            point = {middleX, r.top};
            break;
        case HANDLE_TOP_RIGHT:
            point = {r.right, r.top};
            break;
        case HANDLE_RIGHT:
            point = {r.right, middleY};
            break;
        case HANDLE_BOTTOM_RIGHT:
            point = {r.right, r.bottom};
            break;
        case HANDLE_BOTTOM:
            point = {middleX, r.bottom};
            break;
        case HANDLE_BOTTOM_LEFT:
            point = {r.left, r.bottom};
            break;
        case HANDLE_LEFT:
            point = {r.left, middleY};
            break;
        case HANDLE_ROTATE:
            point = {middleX, middleY};
            break;
        case HANDLE_CROP_MOVE:
            // With the top at 30 and a height of 120, the handle sits at 30 + 120 / 6 = 50.
            point = {middleX, r.top + r.Height() / kCropHandleRise};
            break;
        default:
            point = r.TopLeft();
            break;
    }
    if (!local && m_pObject) {
        // Turns the point with the object, giving the place where the handle appears on a rotated
        // one.
        Gdiplus::Point drawn(point.x, point.y);
        m_pObject->m_RenderMatrix.TransformPoints(&drawn);
        point = {drawn.X, drawn.Y};
    }
    return point;
}

CRect CustomTracker::GetHandleRect(int handle, bool local) const {
    const CPoint p = GetHandle(handle, local);
    // Edge and corner squares lie inside the object, touching its border: a top right point of
    // (200, 50) gives 192, 50, 200, 58. The rotation and crop-move squares are centred on their
    // point.
    switch (handle) {
        case HANDLE_TOP:
            return {p.x - kHalf, p.y, p.x + kHalf, p.y + kSide};
        case HANDLE_TOP_RIGHT:
            return {p.x - kSide, p.y, p.x, p.y + kSide};
        case HANDLE_RIGHT:
            return {p.x - kSide, p.y - kHalf, p.x, p.y + kHalf};
        case HANDLE_BOTTOM_RIGHT:
            return {p.x - kSide, p.y - kSide, p.x, p.y};
        case HANDLE_BOTTOM:
            return {p.x - kHalf, p.y - kSide, p.x + kHalf, p.y};
        case HANDLE_BOTTOM_LEFT:
            return {p.x, p.y - kSide, p.x + kSide, p.y};
        case HANDLE_LEFT:
            return {p.x, p.y - kHalf, p.x + kSide, p.y + kHalf};
        case HANDLE_ROTATE:
        case HANDLE_CROP_MOVE:
            return {p.x - kHalf, p.y - kHalf, p.x + kHalf, p.y + kHalf};
        default:
            return {p.x, p.y, p.x + kSide, p.y + kSide};
    }
}

int CustomTracker::HitTest(CPoint point, int testHandles) const {
    if (!m_pObject) {
        return HIT_NOTHING;
    }
    // Once the mouse is in unrotated coordinates, upright rectangles are enough to test a rotated
    // object.
    Gdiplus::Matrix transform = m_pObject->m_RenderMatrix;
    const CPoint local = TransformPoint(transform, point);
    const bool onObject = Holds(RenderRect(), local);
    // With 0 the handles are left out and a hit is reported as HIT_INSIDE; otherwise a hit beside
    // the handles is HIT_BODY.
    if (testHandles == 0) {
        return onObject ? HIT_INSIDE : HIT_NOTHING;
    }
    const int count = GetHandleCount();
    for (int handle = HANDLE_TOP_LEFT; handle <= count; ++handle) {
        // The first match wins, so where squares overlap on a small object the lower handle number
        // is taken.
        if (GetHandleRect(handle, true).PtInRect(local)) {
            return handle;
        }
    }
    return onObject ? HIT_BODY : HIT_NOTHING;
}

// The cursor depends on the handle alone; the object's angle does not change it. The default
// serves the top left and bottom right corners.
HCURSOR CustomTracker::GetHandleCursor(int handle) const {
    switch (handle) {
        case HANDLE_TOP:
        case HANDLE_BOTTOM:
            return HCURSOR{IDC_SIZENS};
        case HANDLE_TOP_RIGHT:
        case HANDLE_BOTTOM_LEFT:
            return HCURSOR{IDC_SIZENESW};
        case HANDLE_RIGHT:
        case HANDLE_LEFT:
            return HCURSOR{IDC_SIZEWE};
        case HANDLE_ROTATE:
            return HCURSOR{IDC_ROTATE};
        case HANDLE_CROP_MOVE:
            return HCURSOR{IDC_HAND};
        default:
            return HCURSOR{IDC_SIZENWSE};
    }
}
