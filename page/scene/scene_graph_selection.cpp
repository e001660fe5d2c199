/*
 * Tracks selection, hovering and dragging as flags on the objects themselves, with no separate
 * list. Lookups scan m_PhotoList from the bottom layer up, so the single-object getters settle on
 * the lowest match and return null when there is none. Selecting adds to the selection, and
 * InvalidateCurSelect empties it.
 */
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>

#include <algorithm>

bool SceneGraph::SelectSceneObject(SSceneObject* object) {
    if (!object) {
        return false;
    }
    // A hidden object is passed over silently: its flag stays as it was and the result is still
    // true, which tells only that the pointer was not null.
    if (object->m_bVisible) {
        object->m_bSelected = true;
    }
    return true;
}

bool SceneGraph::SelectSceneObject(int index) {
    return SelectSceneObject(GetSceneObject(index));
}

bool SceneGraph::UnselectSceneObject(SSceneObject* object) {
    if (!object) {
        return false;
    }
    // The selection flag of a hidden object is left alone, but a drag is ended for it as well.
    if (object->m_bVisible) {
        object->m_bSelected = false;
    }
    object->m_bDragMoving = false;
    return true;
}

void SceneGraph::SelectAllSceneObject() {
    for (SSceneObject* object : m_PhotoList) {
        SelectSceneObject(object);
    }
}

// Clears hidden objects too, which UnselectSceneObject would pass over, and does not end a drag.
void SceneGraph::InvalidateCurSelect() {
    for (SSceneObject* object : m_PhotoList) {
        object->m_bSelected = false;
    }
}

SSceneObject* SceneGraph::GetSelectedSceneObj() const {
    const auto found = std::find_if(m_PhotoList.begin(), m_PhotoList.end(),
                                    [](const SSceneObject* object) { return object->m_bSelected; });
    return found == m_PhotoList.end() ? nullptr : *found;
}

// Looks at the lowest selected object alone: with a text below a photo, both selected, the result
// is null. The four getters that follow work the same way.
SPhotoObject* SceneGraph::GetSelectedPhotoObj() const {
    SSceneObject* object = GetSelectedSceneObj();
    return object ? object->CheckPhotoType() : nullptr;
}

STextObject* SceneGraph::GetSelectedTextObj() const {
    SSceneObject* object = GetSelectedSceneObj();
    return object ? object->CheckTextType() : nullptr;
}

SClipartObject* SceneGraph::GetSelectedClipartObj() const {
    SSceneObject* object = GetSelectedSceneObj();
    return object ? object->CheckClipartType() : nullptr;
}

SCalendarObject* SceneGraph::GetSelectedCalendarObj() const {
    SSceneObject* object = GetSelectedSceneObj();
    return object ? object->CheckCalendarType() : nullptr;
}

SShapeObject* SceneGraph::GetSelectedShapeObj() const {
    SSceneObject* object = GetSelectedSceneObj();
    return object ? object->CheckShapeType() : nullptr;
}

void SceneGraph::GetSelectedSceneObjList(std::vector<SSceneObject*>& list,
                                         EObjSelectMask mask) const {
    // Old content of `list` is dropped, so callers get this selection alone, from the bottom layer
    // up.
    list.clear();
    const auto admits = [mask](SSceneObject& object) {
        // The mask is compared as one whole value, not bit by bit, and a value outside the cases
        // admits nothing.
        switch (mask) {
            case SELECT_ALL:
                return true;
            case SELECT_PHOTO:
                return object.CheckPhotoType() != nullptr;
            case SELECT_CLIPART:
                return object.CheckClipartType() != nullptr;
            case SELECT_TEXT:
                return object.CheckTextType() != nullptr;
            case SELECT_CALENDAR:
                return object.CheckCalendarType() != nullptr;
        }
        return false;
    };
    for (SSceneObject* object : m_PhotoList) {
        if (object->m_bSelected && admits(*object)) {
            list.push_back(object);
        }
    }
}

int SceneGraph::GetSelectedSceneObjCount() const {
    return static_cast<int>(
        std::count_if(m_PhotoList.begin(), m_PhotoList.end(),
                      [](const SSceneObject* object) { return object->m_bSelected; }));
}

void SceneGraph::SetSelectedObjDragMoving(bool moving) {
    for (SSceneObject* object : m_PhotoList) {
        // An object unselected during a drag is not reached here, so it relies on
        // UnselectSceneObject to clear its drag flag.
        if (object->m_bSelected) {
            object->m_bDragMoving = moving;
        }
    }
}

SSceneObject* SceneGraph::GetMouseOverObject() const {
    const auto found =
        std::find_if(m_PhotoList.begin(), m_PhotoList.end(),
                     [](const SSceneObject* object) { return object->m_bMouseOver; });
    return found == m_PhotoList.end() ? nullptr : *found;
}

SSceneObject* SceneGraph::GetDragOverObject() const {
    const auto found = std::find_if(m_PhotoList.begin(), m_PhotoList.end(),
                                    [](const SSceneObject* object) { return object->m_bDragOver; });
    return found == m_PhotoList.end() ? nullptr : *found;
}
