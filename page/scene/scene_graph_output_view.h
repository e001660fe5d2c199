#pragma once

#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/graphics/matrix.h>

#include <vector>

/// The page's mapping and each object's render zoom, rectangle and transform, taken at
/// construction and given back at destruction, so that an off-screen render leaves the host's
/// view as it found it. The object list must not change meanwhile.
class SceneGraph::SavedView {
public:
    explicit SavedView(SceneGraph& page);
    SavedView(const SavedView&) = delete;
    SavedView& operator=(const SavedView&) = delete;
    ~SavedView();

private:
    SceneGraph& m_Page;
    double m_dZoomRatio;
    CRect m_rcBackGroundDraw;
    CRect m_rcView;
    CRect m_rcLastBackGroundDraw;
    std::vector<double> m_Zooms;
    std::vector<CRect> m_Rects;
    std::vector<Gdiplus::Matrix> m_Matrices;
};
