#pragma once

#include <vector>

class SceneGraph;
class SSceneObject;

namespace tessarine::projectfile {

/// The page's own list of the objects it owns, bottom first. A load reads a file into a page of
/// its own and moves the objects over only when the whole file has been read, and the page
/// offers no other way to hand objects from one page to another.
std::vector<SSceneObject*>& ObjectsOf(SceneGraph& page);

/// Moves every object of `from` on top of `to`, which then owns them.
void MoveObjects(SceneGraph& from, SceneGraph& to);

}  // namespace tessarine::projectfile
