#pragma once

class SceneGraph;
class SSceneObject;

namespace tessarine::scene {

/// A new object of `source`'s kind for `page`, assigned from `source` (so with its id), which the
/// caller owns; null for an object of none of the page's kinds.
SSceneObject* CloneSceneObject(SSceneObject& source, SceneGraph* page);

}  // namespace tessarine::scene
