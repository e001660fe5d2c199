/*
 * Fits a page into a view rectangle and converts between view points and page pixels. The fitting
 * methods store the view, the zoom and the rectangle in which the page is drawn; the conversions
 * read that zoom and rectangle back, so they depend on an earlier fit. An object's render
 * rectangle is brought up to date on demand, when it is asked for, with the zoom stored here.
 */
#include <tessarine/foundation/rectangles.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/system/format.h>
#include <tessarine/platform/system/numeric.h>

#include "page/scene/scene_graph_move_steps.h"

#include <string>

using tessarine::Truncate;

namespace {

/// `zoom` cut to three decimals, as the zoom text that the host shows it.
float CutToThreeDecimals(float zoom) {
    // The zoom goes through text, so 0.12345 comes back as 0.123. The draw rectangle is then
    // computed from the same figure that the text shows.
    const std::wstring text = tessarine::FormatText(L"%.3f", {static_cast<double>(zoom)});
    const std::string narrow(text.begin(), text.end());
    return static_cast<float>(tessarine::ParseReal(narrow));
}

// A page shown at zoom 0 has no page pixel but the first under any view point.
int ViewToPage(int value, int origin, double zoom) {
    // The subtraction is done in double, so far-apart values cannot overflow an int. With value
    // 250, origin 50 and zoom 0.5 the result is 200 / 0.5 = 400.
    return zoom == 0.0 ? 0 : Truncate((static_cast<double>(value) - origin) / zoom);
}

}  // namespace

void SceneGraph::CalculateBestFitZoomRatio(const CRect& view) {
    m_rcView = view;
    double scale = m_dZoomRatio;
    // ZoomRect hands back the ratio through its last argument, and that ratio becomes the page's
    // zoom.
    m_rcBackGroundDraw = ZoomRect(GetBackGroundActualRect(), view, scale);
    m_dZoomRatio = scale;
}

void SceneGraph::CalculateDrawRect(const CRect& view, float zoom) {
    const float cut = CutToThreeDecimals(zoom);
    m_rcView = view;
    m_dZoomRatio = cut;
    const CRect scaled(0, 0, Truncate(static_cast<float>(GetSceneGraphWidth()) * cut),
                       Truncate(static_cast<float>(GetSceneGraphHeight()) * cut));
    float scale = 1.0f;
    m_rcBackGroundDraw = ZoomRect(scaled, view, scale);
    // If the page at the cut zoom had to be resized to suit the view, the zoom follows the size
    // really drawn: a page 1000 wide at 0.5 is 500 wide, and if drawn 250 wide the zoom ends at
    // 0.25. With an empty draw rectangle the cut zoom stands.
    if (!m_rcBackGroundDraw.IsRectEmpty()) {
        const float ratio =
            static_cast<float>(m_rcBackGroundDraw.Width()) / static_cast<float>(scaled.Width());
        m_dZoomRatio = cut * ratio;
    }
}

CRect SceneGraph::GetBackGroundActualRect() const {
    return {0, 0, GetSceneGraphWidth(), GetSceneGraphHeight()};
}

CRect SceneGraph::GetPhotoDrawRect(int index) const {
    return GetPhotoDrawRect(GetSceneObject(index));
}

CRect SceneGraph::GetPhotoDrawRect(SSceneObject* object) const {
    if (!object) {
        return {};
    }
    // The lock lives until the return value has been copied, so the update and the read of the
    // rectangle form one step.
    const tessarine::scene::GeometryLock lock = tessarine::scene::LockGeometry(*object);
    object->CheckUpdateRenderRect(static_cast<float>(m_dZoomRatio));
    return object->m_rcRender;
}

CRect SceneGraph::CalcPhotoActualRect(SSceneObject* object, const CRect& rect) const {
    if (!object || rect.IsRectEmpty()) {
        return {};
    }
    const CRect& page = m_rcBackGroundDraw;
    return {ViewToPage(rect.left, page.left, m_dZoomRatio),
            ViewToPage(rect.top, page.top, m_dZoomRatio),
            ViewToPage(rect.right, page.left, m_dZoomRatio),
            ViewToPage(rect.bottom, page.top, m_dZoomRatio)};
}

CPoint SceneGraph::GetHitPos(const CPoint& point) const {
    return {ViewToPage(point.x, m_rcBackGroundDraw.left, m_dZoomRatio),
            ViewToPage(point.y, m_rcBackGroundDraw.top, m_dZoomRatio)};
}
