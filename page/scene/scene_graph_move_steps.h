#pragma once

#include <tessarine/page/scene/edit_profile.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>

#include <mutex>

// The small steps that the page's editing operations share.
namespace tessarine::scene {

using GeometryLock = std::unique_lock<SPhotoResourceLock>;

/// Holds a photo's lock, so that its loader never sees half-changed geometry; holds nothing for
/// the other kinds.
inline GeometryLock LockGeometry(SSceneObject& object) {
    SPhotoObject* photo = object.CheckPhotoType();
    return photo ? GeometryLock(photo->m_ResourceLock) : GeometryLock();
}

/// Holds a photo's lock as `LockGeometry` does, without waiting for its loader to decode: for
/// paints, which show a loading photo as it is.
class PaintLock {
public:
    explicit PaintLock(SSceneObject& object) {
        if (SPhotoObject* photo = object.CheckPhotoType()) {
            m_pLock = &photo->m_ResourceLock;
            m_pLock->LockAsShown();
        }
    }
    PaintLock(const PaintLock&) = delete;
    PaintLock& operator=(const PaintLock&) = delete;
    ~PaintLock() {
        if (m_pLock) {
            m_pLock->unlock();
        }
    }

private:
    SPhotoResourceLock* m_pLock = nullptr;
};

/// The object's render rectangle, first brought up to the page's zoom.
inline CRect FreshRender(const SceneGraph& page, SSceneObject& object) {
    return page.GetPhotoDrawRect(&object);
}

/// The render rectangle becomes `render` and the bounding box follows it.
inline void PlaceRender(SSceneObject& object, const CRect& render) {
    object.m_rcRender = render;
    object.UpdateBoundingBoxByRenderRect();
}

/// The bounding box becomes `box` and the render rectangle follows it at the page's zoom.
inline void PlaceBox(const SceneGraph& page, SSceneObject& object, const CRect& box) {
    FreshRender(page, object);
    object.m_rcBoundingBox = box;
    object.UpdateRenderRectByBoundingBox();
}

inline void SetModified() {
    EditProfile::GetInstance()->SetModifyFlag(true);
}

}  // namespace tessarine::scene
