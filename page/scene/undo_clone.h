#pragma once

#include <memory>

class SSceneObject;

namespace tessarine::scene {

/// A clone of `source` by its kind that keeps its unique id and belongs to no page; null for an
/// object of no known kind.
std::unique_ptr<SSceneObject> CloneDetached(SSceneObject& source);

}  // namespace tessarine::scene
