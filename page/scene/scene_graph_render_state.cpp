/*
 * Holds the smooth-drawing switch, which lives in Preferences and so is shared by the pages, and
 * copies the objects' render zooms and rectangles out and back.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>

#include <algorithm>

void SceneGraph::EnableSmoothMode(bool smooth) {
    Preferences::m_bSmoothMode = smooth;
}

bool SceneGraph::IsSmoothMode() const {
    return Preferences::m_bSmoothMode;
}

void SceneGraph::SwitchSmoothMode() {
    Preferences::m_bSmoothMode = !Preferences::m_bSmoothMode;
}

void SceneGraph::FillZoomVector(std::vector<double>& zooms, std::vector<CRect>& rects) const {
    zooms.clear();
    rects.clear();
    for (const SSceneObject* object : m_PhotoList) {
        zooms.push_back(object->m_dRenderZoom);
        rects.push_back(object->m_rcRender);
    }
}

// Entry i belongs to the object at position i, so the object list must keep its order between the
// two calls. The shortest of the three lengths sets the limit, and objects beyond it keep their
// values.
void SceneGraph::SetZoomVector(const std::vector<double>& zooms, const std::vector<CRect>& rects) {
    const size_t count = std::min({m_PhotoList.size(), zooms.size(), rects.size()});
    for (size_t i = 0; i < count; ++i) {
        m_PhotoList[i]->m_dRenderZoom = zooms[i];
        m_PhotoList[i]->m_rcRender = rects[i];
    }
}
