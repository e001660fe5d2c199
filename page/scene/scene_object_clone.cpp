/*
 * Copies a page object by asking it for its concrete kind and assigning into a new object of that
 * kind, so that the data of the derived class comes along and not just the base part. The clone
 * shares the id of its source until ReassignUniqueId is called on it.
 */
#include "page/scene/scene_object_clone.h"

#include <tessarine/page/scene/calendar_object.h>
#include <tessarine/page/scene/clipart_object.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/shape_object.h>
#include <tessarine/page/scene/text_object.h>

#include <memory>

namespace tessarine::scene {
namespace {

template <typename Kind>
SSceneObject* CloneAs(const Kind& source, SceneGraph* page) {
    // Held by a unique_ptr until the end, so the clone is freed if the assignment throws.
    auto clone = std::make_unique<Kind>(page);
    *clone = source;
    // Has to follow the assignment, which overwrites the page given to the constructor with the
    // page of the source.
    clone->m_pSceneGraph = page;
    return clone.release();
}

}  // namespace

SSceneObject* CloneSceneObject(SSceneObject& source, SceneGraph* page) {
    if (const SPhotoObject* photo = source.CheckPhotoType()) {
        return CloneAs(*photo, page);
    }
    if (const STextObject* text = source.CheckTextType()) {
        return CloneAs(*text, page);
    }
    if (const SClipartObject* clipart = source.CheckClipartType()) {
        return CloneAs(*clipart, page);
    }
    if (const SCalendarObject* calendar = source.CheckCalendarType()) {
        return CloneAs(*calendar, page);
    }
    if (const SShapeObject* shape = source.CheckShapeType()) {
        return CloneAs(*shape, page);
    }
    return nullptr;
}

}  // namespace tessarine::scene
