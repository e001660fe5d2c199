/*
 * Copies the page's mapping and the objects' render state when a SavedView is made and puts them
 * back when it ends.
 */
#include "scene_graph_output_view.h"

#include <tessarine/page/scene/scene_object.h>

#include <algorithm>

SceneGraph::SavedView::SavedView(SceneGraph& page)
    : m_Page(page),
      m_dZoomRatio(page.m_dZoomRatio),
      m_rcBackGroundDraw(page.m_rcBackGroundDraw),
      m_rcView(page.m_rcView),
      m_rcLastBackGroundDraw(page.m_rcLastBackGroundDraw) {
    page.FillZoomVector(m_Zooms, m_Rects);
    m_Matrices.reserve(page.m_PhotoList.size());
    for (const SSceneObject* object : page.m_PhotoList) {
        m_Matrices.push_back(object->m_RenderMatrix);
    }
}

SceneGraph::SavedView::~SavedView() {
    m_Page.m_dZoomRatio = m_dZoomRatio;
    m_Page.m_rcBackGroundDraw = m_rcBackGroundDraw;
    m_Page.m_rcView = m_rcView;
    // With this restored, the next paint of an unmoved page does not take it for moved and rework
    // the rectangles.
    m_Page.m_rcLastBackGroundDraw = m_rcLastBackGroundDraw;
    m_Page.SetZoomVector(m_Zooms, m_Rects);
    // Entries are matched by position, so the shorter of the two lists sets the limit.
    const size_t count = std::min(m_Matrices.size(), m_Page.m_PhotoList.size());
    for (size_t i = 0; i < count; ++i) {
        m_Page.m_PhotoList[i]->m_RenderMatrix = m_Matrices[i];
    }
}
