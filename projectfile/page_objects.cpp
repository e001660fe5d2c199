/*
 * Gives access to a page's object list and moves whole lists between pages.
 */
#include "projectfile/page_objects.h"

#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>

namespace tessarine::projectfile {

std::vector<SSceneObject*>& ObjectsOf(SceneGraph& page) {
    return page.m_PhotoList;
}

void MoveObjects(SceneGraph& from, SceneGraph& to) {
    std::vector<SSceneObject*> moving;
    // The swap empties the source at once, so no object is owned by two pages while each gets its
    // new page pointer and render rectangle.
    moving.swap(ObjectsOf(from));
    std::vector<SSceneObject*>& target = ObjectsOf(to);
    target.reserve(target.size() + moving.size());
    for (SSceneObject* object : moving) {
        object->m_pSceneGraph = &to;
        object->ForceUpdateRenderRect();
        object->CheckUpdateRenderRect(static_cast<float>(to.GetZoomRatio()));
        target.push_back(object);
    }
}

}  // namespace tessarine::projectfile
