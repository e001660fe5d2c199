/*
 * Records photo edits in two halves. A Prev call submits a record with its before side filled; the
 * matching Post call finds that record through LatestRecord and fills the after side in place, so
 * the pair makes a single undo step. Both halves read the photo's path, and its turn and crop
 * unless the caller passes them, so Prev must run before the photo changes and Post after.
 */
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/undo.h>

#include <mutex>

namespace {

// What goes with a texture: the photo's path, quarter turn and crop of the moment.
void TakeImage(SUndoValues& side, SPhotoObject& photo, const TextureObject& texture) {
    // Holding the lock across the reads keeps path, turn and crop from the same moment.
    const std::lock_guard<SPhotoResourceLock> guard(photo.m_ResourceLock);
    side.texture = texture;
    side.imagePath = photo.m_strImagePath;
    side.quarterTurn = photo.m_iRotateAngle;
    side.crop = photo.m_rcCrop;
}

SPhotoObject* PhotoOf(SSceneObject* object) {
    return object ? object->CheckPhotoType() : nullptr;
}

}  // namespace

void UndoRedoManager::SubmitImage(int kind, SceneGraph* page, SSceneObject* object,
                                  const TextureObject& texture, const CRect* crop,
                                  const int* rotation) {
    SPhotoObject* photo = PhotoOf(object);
    if (!photo) {
        return;
    }
    auto record = MakeRecord(kind, page, *photo);
    TakeImage(record->m_Before, *photo, texture);
    // The caller's values are set after TakeImage, which would otherwise overwrite them: with a
    // rotation of 1 passed and 0 in the photo, 1 is stored. A null pointer keeps the photo's own
    // value.
    if (crop) {
        record->m_Before.crop = *crop;
    }
    if (rotation) {
        record->m_Before.quarterTurn = *rotation;
    }
    auto batch = std::make_unique<SBatchUndoInfo>();
    batch->m_UndoList.push_back(std::move(record));
    Submit(std::move(batch));
}

void UndoRedoManager::CompleteImage(int kind, SSceneObject* object, const TextureObject& texture,
                                    const CRect* crop, const int* rotation) {
    SPhotoObject* photo = PhotoOf(object);
    // If an action of another kind was submitted since the Prev call, LatestRecord gives null and
    // the after side is not written.
    SUndoInfo* record = photo ? LatestRecord(kind) : nullptr;
    if (!record) {
        return;
    }
    // Writes into a batch that is already in the history; nothing is submitted, so the list and
    // its cursor stay as they are.
    TakeImage(record->m_After, *photo, texture);
    if (crop) {
        record->m_After.crop = *crop;
    }
    if (rotation) {
        record->m_After.quarterTurn = *rotation;
    }
}

// Passes neither crop nor rotation, so both are taken from the photo.
void UndoRedoManager::SubmitUndo_PhotoProcessPrev(SceneGraph* page, SSceneObject* photo,
                                                  const TextureObject& texture) {
    SubmitImage(UNDO_PHOTO_PROCESS, page, photo, texture, nullptr, nullptr);
}

void UndoRedoManager::SubmitUndo_PhotoProcessAdvPrev(SceneGraph* page, SSceneObject* photo,
                                                     const TextureObject& texture,
                                                     const CRect& crop) {
    SubmitImage(UNDO_PHOTO_PROCESS_ADV, page, photo, texture, &crop, nullptr);
}

// Crop and turn both come from the caller, so the path is all that is kept of the photo's own
// state.
void UndoRedoManager::SubmitUndo_PhotoRotatePrev(SceneGraph* page, SSceneObject* photo,
                                                 const TextureObject& texture, const CRect& crop,
                                                 int rotation) {
    SubmitImage(UNDO_PHOTO_ROTATE, page, photo, texture, &crop, &rotation);
}

// The kind must equal the one the Prev method submits, or LatestRecord would not find the record
// to complete.
void UndoRedoManager::SubmitUndo_PhotoProcessPost(SceneGraph* /*page*/, SSceneObject* photo,
                                                  const TextureObject& texture) {
    CompleteImage(UNDO_PHOTO_PROCESS, photo, texture, nullptr, nullptr);
}

void UndoRedoManager::SubmitUndo_PhotoProcessAdvPost(SceneGraph* /*page*/, SSceneObject* photo,
                                                     const TextureObject& texture,
                                                     const CRect& crop) {
    CompleteImage(UNDO_PHOTO_PROCESS_ADV, photo, texture, &crop, nullptr);
}

void UndoRedoManager::SubmitUndo_PhotoRotatePost(SceneGraph* /*page*/, SSceneObject* photo,
                                                 const TextureObject& texture, const CRect& crop,
                                                 int rotation) {
    CompleteImage(UNDO_PHOTO_ROTATE, photo, texture, &crop, &rotation);
}
