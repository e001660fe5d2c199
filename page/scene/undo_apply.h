#pragma once

#include <tessarine/page/scene/undo.h>

namespace tessarine::scene {

enum class UndoSide {
    kBefore,
    kAfter,
};
inline constexpr UndoSide kUndoSide = UndoSide::kBefore;
inline constexpr UndoSide kRedoSide = UndoSide::kAfter;

/// Writes one side of `record` back into its object, or adds or removes the object.
void ApplyRecord(SUndoInfo& record, UndoSide side);

/// `view`, view pixels of `page` as it is mapped now, in page pixels; zeros for a page that is not
/// alive or has no zoom.
SUndoPageRect PageRectOf(const SceneGraph* page, const CRect& view);
/// Gives `object` the render rectangle of `place` on its page as it is mapped now, and the
/// bounding box derived from it.
void PlaceObject(SSceneObject& object, const SUndoPageRect& place);

}  // namespace tessarine::scene
