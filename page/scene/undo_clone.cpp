/*
 * Passes CloneSceneObject a null page and wraps the raw pointer it returns, so the caller owns the
 * clone.
 */
#include "page/scene/undo_clone.h"

#include <tessarine/page/scene/scene_object.h>

#include "page/scene/scene_object_clone.h"

namespace tessarine::scene {

std::unique_ptr<SSceneObject> CloneDetached(SSceneObject& source) {
    return std::unique_ptr<SSceneObject>(CloneSceneObject(source, nullptr));
}

}  // namespace tessarine::scene
