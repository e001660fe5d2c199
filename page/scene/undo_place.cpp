/*
 * Converts rectangles between view pixels and page pixels, so that a recorded place survives a
 * change of zoom or origin. PageRectOf subtracts the origin of the background draw rectangle and
 * divides by the zoom; PlaceObject multiplies and adds the origin back, using the object's own
 * page. Both take the zoom through ObjectZoom, so the two directions agree on its precision.
 */
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/system/numeric.h>

#include "page/scene/undo_apply.h"
#include "page/scene/undo_page_registry.h"

#include <cmath>

namespace tessarine::scene {
namespace {

// Objects map at the page's zoom as a float.
double ObjectZoom(const SceneGraph& page) {
    return static_cast<float>(page.GetZoomRatio());
}

double ToPage(int edge, int origin, double zoom) {
    // With origin 10 and zoom 0.5, view edge 60 becomes page edge 100; at zoom 2 ToView turns that
    // into 210.
    return (static_cast<double>(edge) - origin) / zoom;
}

// Rounded, not truncated: at the zoom it came from, a place gives back its own view edge.
int ToView(double edge, int origin, double zoom) {
    return SaturatingAdd(Truncate(std::round(edge * zoom)), origin);
}

}  // namespace

SUndoPageRect PageRectOf(const SceneGraph* page, const CRect& view) {
    if (!page || PageSerial(page) == 0) {
        return {};
    }
    const double zoom = ObjectZoom(*page);
    // A zero zoom would make ToPage divide by zero.
    if (zoom == 0.0) {
        return {};
    }
    const CRect origin = page->GetBackGroundDrawRect();
    return {ToPage(view.left, origin.left, zoom), ToPage(view.top, origin.top, zoom),
            ToPage(view.right, origin.left, zoom), ToPage(view.bottom, origin.top, zoom)};
}

void PlaceObject(SSceneObject& object, const SUndoPageRect& place) {
    const SceneGraph* page = object.m_pSceneGraph;
    if (!page) {
        return;
    }
    const double zoom = ObjectZoom(*page);
    const CRect origin = page->GetBackGroundDrawRect();
    object.m_dRenderZoom = zoom;
    object.m_rcRender = {ToView(place.left, origin.left, zoom), ToView(place.top, origin.top, zoom),
                         ToView(place.right, origin.left, zoom),
                         ToView(place.bottom, origin.top, zoom)};
    // Works from m_rcRender, so it has to follow the assignment above.
    object.UpdateBoundingBoxByRenderRect();
}

}  // namespace tessarine::scene
