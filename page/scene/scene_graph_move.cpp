#include <tessarine/foundation/preferences.h>
#include <tessarine/foundation/rectangles.h>
#include <tessarine/platform/system/numeric.h>

#include "page/scene/scene_graph_move_steps.h"

using tessarine::SaturatingAdd;
using tessarine::SaturatingSubtract;
using tessarine::scene::FreshRender;
using tessarine::scene::LockGeometry;
using tessarine::scene::PlaceBox;
using tessarine::scene::PlaceRender;
using tessarine::scene::SetModified;

namespace {

constexpr int kFullTurn = 360;

CSize Distance(const CPoint& from, const CPoint& to) {
    return {SaturatingSubtract(to.x, from.x), SaturatingSubtract(to.y, from.y)};
}

void MoveRender(const SceneGraph& page, SSceneObject& object, const CSize& distance) {
    const auto lock = LockGeometry(object);
    CRect render = FreshRender(page, object);
    render.OffsetRect(distance);
    PlaceRender(object, render);
}

/// The resize of one object to `rect`; a turned object is then moved back onto `centre`.
void ResizeAbout(SceneGraph& page, SSceneObject& object, const CRect& rect, const CPoint& centre,
                 bool noCrop) {
    {
        const auto lock = LockGeometry(object);
        PlaceRender(object, rect);
    }
    object.OnResizing();
    page.RestrictSceneObjcet(&object);
    if (object.m_iAngle != 0) {
        const auto lock = LockGeometry(object);
        CRect render = object.m_rcRender;
        render.OffsetRect(Distance(render.CenterPoint(), centre));
        PlaceRender(object, render);
    }
    SPhotoObject* photo = object.CheckPhotoType();
    if (photo && Preferences::m_bAutoCropPhoto && !noCrop) {
        photo->CropPhotoWhenFrameResizing();
    }
}

}  // namespace

void SceneGraph::MoveSceneObjcet(SSceneObject* object, int dx, int dy) {
    if (!object) {
        return;
    }
    MoveRender(*this, *object, CSize(dx, dy));
    RestrictSceneObjcet(object);
    SetModified();
}

void SceneGraph::MoveSceneObjcet(SSceneObject* object, const CPoint& grab, const CPoint& point) {
    if (!object) {
        return;
    }
    const CPoint before = FreshRender(*this, *object).TopLeft();
    const CPoint corner(SaturatingSubtract(point.x, grab.x), SaturatingSubtract(point.y, grab.y));
    MoveRender(*this, *object, Distance(before, corner));
    if (GetSelectedSceneObjCount() == 1) {
        AlignToPage(object);
        AlignToObject(object);
    }
    RestrictSceneObjcet(object);
    const CSize moved = Distance(before, object->m_rcRender.TopLeft());
    for (SSceneObject* other : m_PhotoList) {
        if (other != object && other->m_bSelected) {
            MoveRender(*this, *other, moved);
        }
    }
    SetModified();
}

void SceneGraph::ResizeSceneObjcet(SSceneObject* object, const CRect& rect, bool noCrop) {
    if (!object || rect.IsRectEmpty() || !IsSizeValid(rect) || !object->CanResize()) {
        return;
    }
    const CRect before = FreshRender(*this, *object);
    ResizeAbout(*this, *object, rect, before.CenterPoint(), noCrop);
    if (GetSelectedSceneObjCount() == 1) {
        ResizeAlignToPage(object);
        ResizeAlignToObject(object);
    }
    const CRect& after = object->m_rcRender;
    const CRect change(SaturatingSubtract(after.left, before.left),
                       SaturatingSubtract(after.top, before.top),
                       SaturatingSubtract(after.right, before.right),
                       SaturatingSubtract(after.bottom, before.bottom));
    for (SSceneObject* other : m_PhotoList) {
        if (other == object || !other->m_bSelected) {
            continue;
        }
        const CRect was = FreshRender(*this, *other);
        const CRect resized(
            SaturatingAdd(was.left, change.left), SaturatingAdd(was.top, change.top),
            SaturatingAdd(was.right, change.right), SaturatingAdd(was.bottom, change.bottom));
        if (IsSizeValid(resized)) {
            ResizeAbout(*this, *other, resized, was.CenterPoint(), noCrop);
        }
    }
    SetModified();
}

void SceneGraph::RotateSceneObjcet(SSceneObject* object, int degrees) {
    if (!object) {
        return;
    }
    const int old = object->m_iAngle;
    int angle = SaturatingAdd(old, degrees);
    if (angle >= kFullTurn) {
        angle -= kFullTurn;
    }
    if (angle < 0) {
        angle += kFullTurn;
    }
    const int change = SaturatingSubtract(angle, old);
    {
        const auto lock = LockGeometry(*object);
        object->m_iAngle = angle;
    }
    for (SSceneObject* other : m_PhotoList) {
        if (other != object && other->m_bSelected) {
            const auto lock = LockGeometry(*other);
            other->m_iAngle = SaturatingAdd(other->m_iAngle, change);
        }
    }
    SetModified();
}

void SceneGraph::MakePhotoFitPage(SSceneObject* object) {
    if (!object) {
        return;
    }
    {
        const auto lock = LockGeometry(*object);
        FreshRender(*this, *object);
        object->m_rcRender = m_rcBackGroundDraw;
        if (SPhotoObject* photo = object->CheckPhotoType()) {
            photo->AutoCropRect();
        }
        // Mapped back from a page drawn zoomed out, the view's rectangle would fall short of the
        // page's far edges: the box is the page itself.
        object->m_rcBoundingBox = GetBackGroundActualRect();
    }
    object->OnResizing();
    SetModified();
}

void SceneGraph::RestrictSceneObjcetInGraph(SSceneObject* object) {
    if (!object) {
        return;
    }
    double scale = 1.0;
    const CRect fitted = ZoomRect(object->m_rcBoundingBox, GetBackGroundActualRect(), scale);
    if (fitted.IsRectEmpty()) {
        return;
    }
    {
        const auto lock = LockGeometry(*object);
        PlaceBox(*this, *object, fitted);
    }
    object->OnResizing();
    SetModified();
}
