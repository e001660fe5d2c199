#include "page/scene/undo_clone.h"

#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_object.h>

#include "page/scene/scene_object_clone.h"

namespace tessarine::scene {

std::unique_ptr<SSceneObject> CloneDetached(SSceneObject& source) {
    if (const SPhotoObject* photo = source.CheckPhotoType()) {
        auto clone = std::make_unique<SPhotoObject>(nullptr);
        *clone = *photo;
        clone->m_pSceneGraph = nullptr;
        return clone;
    }
    return std::unique_ptr<SSceneObject>(CloneSceneObject(source, nullptr));
}

}  // namespace tessarine::scene
