#include <tessarine/platform/system/numeric.h>

#include "page/scene/scene_graph_move_steps.h"

#include <cmath>

using tessarine::Truncate;
using tessarine::scene::LockGeometry;

void SceneGraph::ZoomAllSceneObject(float sx, float sy) {
    if (!std::isfinite(sx) || !std::isfinite(sy)) {
        return;
    }
    const auto scale = [](int length, float factor) {
        return Truncate(static_cast<float>(length) * factor);
    };
    for (SSceneObject* object : m_PhotoList) {
        {
            const auto lock = LockGeometry(*object);
            const CRect box = object->m_rcBoundingBox;
            const int left = scale(box.left, sx);
            const int top = scale(box.top, sy);
            CRect scaled(left, top, tessarine::SaturatingAdd(left, scale(box.Width(), sx)),
                         tessarine::SaturatingAdd(top, scale(box.Height(), sy)));
            object->SetBoundingBox(scaled);
        }
        object->OnResizing();
    }
}

namespace {

/// Scales the objects from a page of `width` x `height` pixels to the page's pixel size now; a
/// page that had no size scales nothing.
void ScaleFrom(SceneGraph& page, int width, int height) {
    const Gdiplus::SizeF now = page.GetPageObject()->m_PixelSize;
    if (width > 0 && height > 0) {
        page.ZoomAllSceneObject(now.Width / static_cast<float>(width),
                                now.Height / static_cast<float>(height));
    }
}

}  // namespace

void SceneGraph::ZoomTemplateFitCurPage_Landscape(bool landscape) {
    const int width = GetSceneGraphWidth();
    const int height = GetSceneGraphHeight();
    m_Background.SetLandscape(landscape);
    ScaleFrom(*this, width, height);
}

void SceneGraph::ZoomTemplateFitCurPage(int width, int height, int unit) {
    const int oldWidth = GetSceneGraphWidth();
    const int oldHeight = GetSceneGraphHeight();
    m_Background.m_fWidth = static_cast<float>(width);
    m_Background.m_fHeight = static_cast<float>(height);
    m_Background.m_iUnit = unit;
    m_Background.m_strName = L"";
    m_Background.m_bLandscape = width > height;
    m_Background.RefreshActualSize();
    ScaleFrom(*this, oldWidth, oldHeight);
}

void SceneGraph::ZoomTemplateFitCurPage(SCollagePageSize* size) {
    if (!size) {
        return;
    }
    const int width = GetSceneGraphWidth();
    const int height = GetSceneGraphHeight();
    const int newWidth = Truncate(size->m_PixelSize.Width);
    const int newHeight = Truncate(size->m_PixelSize.Height);
    m_Background.SetPredefinedPage(*size);
    if (width > 0 && height > 0) {
        ZoomAllSceneObject(static_cast<float>(newWidth) / static_cast<float>(width),
                           static_cast<float>(newHeight) / static_cast<float>(height));
    }
}
