/*
 * Keeps the page's objects in m_PhotoList, which owns them and whose order is the layer order: the
 * first entry is the bottom layer, the last the top. New and cloned objects go through Append,
 * which ties them to this page and puts them on top. Deleting and restacking look the object up
 * with IndexOf, so a null pointer or an object of another page changes nothing.
 */
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>

#include "page/scene/scene_graph_move_steps.h"
#include "page/scene/scene_object_clone.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kPasteStep = 20;

// A clipboard object may point to a page that has gone since, so its own page is not asked.
void MoveBy(SSceneObject& object, int step) {
    object.m_rcBoundingBox.OffsetRect(step, step);
    object.ForceUpdateRenderRect();
}

void MoveOnPage(SSceneObject& object, const SceneGraph& page, int step) {
    object.m_rcBoundingBox.OffsetRect(step, step);
    // The zoom is set before the update, so that the render rectangle is worked out for this page
    // and not for the zoom the clone came with.
    object.m_dRenderZoom = static_cast<float>(page.GetZoomRatio());
    object.UpdateRenderRectByBoundingBox();
}

}  // namespace

// Compares the pointer without following it, so it may be asked about an object that is not on
// this page; -1 stands for that and for null.
int SceneGraph::IndexOf(const SSceneObject* object) const {
    if (!object) {
        return -1;
    }
    const auto found = std::find(m_PhotoList.begin(), m_PhotoList.end(), object);
    return found == m_PhotoList.end() ? -1 : static_cast<int>(found - m_PhotoList.begin());
}

void SceneGraph::Append(SSceneObject* object) {
    object->m_pSceneGraph = this;
    // A photo that is loading has its rectangle brought up to date at the first paint after the
    // load; waiting for the loader here would load a lazy page one photo at a time.
    const SPhotoObject* photo = object->CheckPhotoType();
    if (!photo || !photo->IsUpdateThreadRunning()) {
        const tessarine::scene::GeometryLock lock = tessarine::scene::LockGeometry(*object);
        object->CheckUpdateRenderRect(static_cast<float>(m_dZoomRatio));
    }
    m_PhotoList.push_back(object);
}

SSceneObject* SceneGraph::CreateSceneObject(const wchar_t* path, CRect& rect, int type) {
    if (!path) {
        return nullptr;
    }
    // A rectangle without width or height is set to zero in the caller's variable too: (10, 10,
    // 10, 50) becomes (0, 0, 0, 0).
    if (rect.IsRectEmpty()) {
        rect = CRect();
    }
    SSceneObject* object = SSceneObject::CreateSceneObject(this, path, rect, type);
    if (object) {
        Append(object);
    }
    return object;
}

SSceneObject* SceneGraph::AddExistSceneObject(SSceneObject* source) {
    if (!source) {
        return nullptr;
    }
    SSceneObject* clone = tessarine::scene::CloneSceneObject(*source, this);
    if (clone) {
        Append(clone);
    }
    return clone;
}

SSceneObject* SceneGraph::PasteSceneObject(SSceneObject* source) {
    SSceneObject* clone = AddExistSceneObject(source);
    if (!clone) {
        return nullptr;
    }
    clone->ReassignUniqueId();
    SelectSceneObject(clone);
    MoveOnPage(*clone, *this, kPasteStep);
    // The source moves as well, so that repeated pastes step away from each other: from a left
    // edge of 100, the clones end at 120, then 140.
    MoveBy(*source, kPasteStep);
    return clone;
}

bool SceneGraph::DeleteSceneObject(SSceneObject* object) {
    const int index = IndexOf(object);
    if (index < 0) {
        return false;
    }
    // Taken off the list before it is destroyed, so that the list does not hold a pointer to a
    // deleted object.
    m_PhotoList.erase(m_PhotoList.begin() + index);
    object->OnDelete();
    delete object;
    return true;
}

// True means that the list was not empty, even when nothing on it belonged to the page. Its
// pointers are not cleared, and those of deleted objects must not be followed afterwards.
bool SceneGraph::DeleteSceneObject(std::vector<SSceneObject*>& objects) {
    if (objects.empty()) {
        return false;
    }
    // Only the page's own objects are deleted, each once, whatever else the list holds.
    for (SSceneObject* object : objects) {
        // Looked up afresh each round, as an erase shifts the later indices; a repeated pointer is
        // no longer found.
        const int index = IndexOf(object);
        if (index < 0) {
            continue;
        }
        m_PhotoList.erase(m_PhotoList.begin() + index);
        object->OnDelete();
        delete object;
    }
    return true;
}

SSceneObject* SceneGraph::GetSceneObject(int index) const {
    if (index < 0 || index >= GetSceneObjectCount()) {
        return nullptr;
    }
    return m_PhotoList[static_cast<size_t>(index)];
}

SSceneObject* SceneGraph::GetSceneObjectByID(DWORD id) const {
    const auto found =
        std::find_if(m_PhotoList.begin(), m_PhotoList.end(),
                     [id](const SSceneObject* object) { return object->m_dwUniqueId == id; });
    return found == m_PhotoList.end() ? nullptr : *found;
}

int SceneGraph::GetLayerIndex(SSceneObject* object) const {
    return IndexOf(object);
}

bool SceneGraph::IsObjectVisible(int index) const {
    const SSceneObject* object = GetSceneObject(index);
    return object && object->m_bVisible;
}

void SceneGraph::SetObjectVisible(int index, bool visible) {
    if (SSceneObject* object = GetSceneObject(index)) {
        object->m_bVisible = visible;
        // A hidden object must drop its selection here, as UnselectSceneObject leaves the flag of
        // a hidden one alone.
        if (!visible) {
            object->m_bSelected = false;
        }
    }
}

void SceneGraph::SwitchObjectVisible(int index) {
    if (const SSceneObject* object = GetSceneObject(index)) {
        SetObjectVisible(index, !object->m_bVisible);
    }
}

void SceneGraph::BringToTop(SSceneObject* object) {
    if (!IsAtTop(object)) {
        PushFront(object);
    }
}

void SceneGraph::PushFront(SSceneObject* object) {
    const int index = IndexOf(object);
    if (index >= 0) {
        const auto at = m_PhotoList.begin() + index;
        // With layers A B C D, B goes to the end and the rest keep their order: A C D B.
        std::rotate(at, std::next(at), m_PhotoList.end());
    }
}

void SceneGraph::PushSelectedFront() {
    PushFront(GetSelectedSceneObj());
}

void SceneGraph::BringToFront(SSceneObject* object) {
    const int index = IndexOf(object);
    if (index >= 0 && index + 1 < GetSceneObjectCount()) {
        std::swap(m_PhotoList[static_cast<size_t>(index)],
                  m_PhotoList[static_cast<size_t>(index + 1)]);
    }
}

void SceneGraph::SendToBack(SSceneObject* object) {
    const int index = IndexOf(object);
    if (index > 0) {
        std::swap(m_PhotoList[static_cast<size_t>(index)],
                  m_PhotoList[static_cast<size_t>(index - 1)]);
    }
}

void SceneGraph::SendToBottom(SSceneObject* object) {
    const int index = IndexOf(object);
    if (index > 0) {
        const auto at = m_PhotoList.begin() + index;
        // The reverse turn: C of A B C D goes to the front, giving C A B D.
        std::rotate(m_PhotoList.begin(), at, std::next(at));
    }
}

bool SceneGraph::IsAtTop(SSceneObject* object) const {
    return !m_PhotoList.empty() && m_PhotoList.back() == object;
}

bool SceneGraph::IsAtBottom(SSceneObject* object) const {
    return !m_PhotoList.empty() && m_PhotoList.front() == object;
}
