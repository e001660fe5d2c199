#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>

bool SceneGraph::IsHit(int index, int x, int y) const {
    const CRect rect = GetPhotoDrawRect(index);
    if (rect.IsRectEmpty()) {
        return false;
    }
    Gdiplus::Matrix transform = m_PhotoList[static_cast<size_t>(index)]->m_RenderMatrix;
    return rect.PtInRect(TransformPoint(transform, CPoint(x, y)));
}

template <typename Admits>
int SceneGraph::HitTest(int x, int y, Admits admits) const {
    for (int index = GetSceneObjectCount() - 1; index >= 0; --index) {
        SSceneObject& object = *m_PhotoList[static_cast<size_t>(index)];
        if (admits(object) && IsHit(index, x, y)) {
            return index;
        }
    }
    return -1;
}

namespace {

constexpr auto kEveryObject = [](SSceneObject&) { return true; };
constexpr auto kVisibleObject = [](SSceneObject& object) { return object.IsVisible(); };

}  // namespace

SSceneObject* SceneGraph::GetPtInObject(CPoint& point) const {
    return GetSceneObject(HitTest(point.x, point.y, kEveryObject));
}

SSceneObject* SceneGraph::GetPtInPhoto(CPoint& point) const {
    return GetSceneObject(HitTest(
        point.x, point.y, [](SSceneObject& object) { return object.CheckPhotoType() != nullptr; }));
}

SSceneObject* SceneGraph::FindHitPhoto(int x, int y) const {
    return GetSceneObject(HitTest(x, y, kEveryObject));
}

bool SceneGraph::CheckHitPhoto(int x, int y) {
    SSceneObject* hit = FindHitPhoto(x, y);
    if (!hit) {
        return false;
    }
    if (hit->IsVisible()) {
        SelectSceneObject(hit);
    }
    return true;
}

SSceneObject* SceneGraph::GetMouseOverSelectedPhoto(int x, int y) const {
    return GetSceneObject(HitTest(
        x, y, [](SSceneObject& object) { return object.IsVisible() && object.IsSelected(); }));
}

bool SceneGraph::CheckMouseOverPhoto(int x, int y) {
    const SSceneObject* previous = GetMouseOverObject();
    InvalidateCurMouseOver();
    SSceneObject* hit = GetSceneObject(HitTest(x, y, kVisibleObject));
    if (hit) {
        hit->SetMouseOver(true);
    }
    return hit != previous;
}

bool SceneGraph::CheckDragOverPhoto(int x, int y) {
    const SSceneObject* previous = GetDragOverObject();
    InvalidateCurDragOver();
    SSceneObject* hit = GetSceneObject(HitTest(x, y, kEveryObject));
    if (hit) {
        hit->SetDragOver(true);
    }
    return hit != previous;
}

bool SceneGraph::SelectWithinRect(const CRect& rect) {
    InvalidateCurSelect();
    bool found = false;
    for (int index = GetSceneObjectCount() - 1; index >= 0; --index) {
        const CRect drawn = GetPhotoDrawRect(index);
        if (!drawn.IsRectEmpty() && !(drawn & rect).IsRectEmpty()) {
            SelectSceneObject(index);
            found = true;
        }
    }
    if (!found) {
        InvalidateCurSelect();
    }
    return found;
}

void SceneGraph::InvalidateCurMouseOver() {
    for (SSceneObject* object : m_PhotoList) {
        object->SetMouseOver(false);
    }
}

void SceneGraph::InvalidateCurDragOver() {
    for (SSceneObject* object : m_PhotoList) {
        object->SetDragOver(false);
    }
}

void SceneGraph::InvalidateCurSwapOver() {
    for (SSceneObject* object : m_PhotoList) {
        object->SetSwapOver(false);
    }
}
