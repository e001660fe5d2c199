/*
 * Turns the old and new values of several objects into one batch, so that a single undo step
 * covers them all. CountOf cuts the parallel vectors to a common length, null objects are skipped,
 * and the remaining entries become records from MakeRecord with both sides filled. SubmitUndo
 * differs: it takes no values, and stores a clone for added or deleted objects. Submit takes
 * ownership of the batch, which uses up a step even if it holds no records.
 */
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/page/scene/undo.h>

#include "page/scene/undo_apply.h"
#include "page/scene/undo_clone.h"

#include <algorithm>
#include <initializer_list>

using tessarine::scene::PageRectOf;

namespace {

// The first `n` entries of every vector belong together; a short vector ends the list early
// rather than being read past its end.
size_t CountOf(int n, std::initializer_list<size_t> sizes) {
    // A negative n becomes 0 before the cast, which would otherwise turn it into a huge size. With
    // n = 5 and vectors of 5, 3 and 4 entries the result is 3.
    return std::min(static_cast<size_t>(std::max(n, 0)), std::min(sizes));
}

}  // namespace

// The old and new rectangles arrive in view pixels and are stored in page pixels, so the record
// does not depend on the zoom at the time of the undo.
void UndoRedoManager::SubmitUndo_Resize(int n, std::vector<SSceneObject*>& objects,
                                        std::vector<CRect>& oldRects, std::vector<CRect>& newRects,
                                        std::vector<CRect>& oldCrops,
                                        std::vector<CRect>& newCrops) {
    auto batch = std::make_unique<SBatchUndoInfo>();
    const size_t count = CountOf(
        n, {objects.size(), oldRects.size(), newRects.size(), oldCrops.size(), newCrops.size()});
    for (size_t i = 0; i < count; ++i) {
        if (!objects[i]) {
            continue;
        }
        // The page comes from the object itself, so one batch may span several pages.
        SceneGraph* page = objects[i]->m_pSceneGraph;
        auto record = MakeRecord(UNDO_RESIZE, page, *objects[i]);
        record->m_Before.place = PageRectOf(page, oldRects[i]);
        record->m_After.place = PageRectOf(page, newRects[i]);
        // With an empty new crop neither side gets one, even if the old crop is not empty, so a
        // crop is recorded on both sides or on neither.
        if (!newCrops[i].IsRectEmpty()) {
            record->m_Before.crop = oldCrops[i];
            record->m_After.crop = newCrops[i];
        }
        batch->m_UndoList.push_back(std::move(record));
    }
    Submit(std::move(batch));
}

// Both angles are stored rather than their difference, so repeated undo and redo cannot make the
// angle drift.
void UndoRedoManager::SubmitUndo_RotateObject(int n, std::vector<SSceneObject*>& objects,
                                              std::vector<int> oldAngles,
                                              std::vector<int> newAngles) {
    auto batch = std::make_unique<SBatchUndoInfo>();
    const size_t count = CountOf(n, {objects.size(), oldAngles.size(), newAngles.size()});
    for (size_t i = 0; i < count; ++i) {
        if (!objects[i]) {
            continue;
        }
        auto record = MakeRecord(UNDO_ROTATE, objects[i]->m_pSceneGraph, *objects[i]);
        record->m_Before.angle = oldAngles[i];
        record->m_After.angle = newAngles[i];
        batch->m_UndoList.push_back(std::move(record));
    }
    Submit(std::move(batch));
}

// Crops are copied without conversion by PageRectOf, and unlike in SubmitUndo_Resize an empty new
// crop is recorded as well.
void UndoRedoManager::SubmitUndo_CropPhoto(int n, std::vector<SSceneObject*>& objects,
                                           std::vector<CRect>& oldCrops,
                                           std::vector<CRect>& newCrops) {
    auto batch = std::make_unique<SBatchUndoInfo>();
    const size_t count = CountOf(n, {objects.size(), oldCrops.size(), newCrops.size()});
    for (size_t i = 0; i < count; ++i) {
        if (!objects[i]) {
            continue;
        }
        auto record = MakeRecord(UNDO_CROP, objects[i]->m_pSceneGraph, *objects[i]);
        record->m_Before.crop = oldCrops[i];
        record->m_After.crop = newCrops[i];
        batch->m_UndoList.push_back(std::move(record));
    }
    Submit(std::move(batch));
}

// The six shadow settings are recorded as a set even if just one of them changed, so a side is
// complete without looking at the object.
void UndoRedoManager::SubmitUndo_DropShadow(
    int n, std::vector<SSceneObject*>& objects, std::vector<bool> oldOn, std::vector<bool> newOn,
    std::vector<DWORD> oldColors, std::vector<DWORD> newColors, std::vector<int> oldAlpha,
    std::vector<int> newAlpha, std::vector<int> oldSmooth, std::vector<int> newSmooth,
    std::vector<int> oldOffsetX, std::vector<int> newOffsetX, std::vector<int> oldOffsetY,
    std::vector<int> newOffsetY) {
    auto batch = std::make_unique<SBatchUndoInfo>();
    const size_t count =
        CountOf(n, {objects.size(), oldOn.size(), newOn.size(), oldColors.size(), newColors.size(),
                    oldAlpha.size(), newAlpha.size(), oldSmooth.size(), newSmooth.size(),
                    oldOffsetX.size(), newOffsetX.size(), oldOffsetY.size(), newOffsetY.size()});
    for (size_t i = 0; i < count; ++i) {
        if (!objects[i]) {
            continue;
        }
        auto record = MakeRecord(UNDO_DROP_SHADOW, objects[i]->m_pSceneGraph, *objects[i]);
        // One lambda fills both sides, so they get the same fields. It indexes without a check,
        // which holds because the size list above names all twelve value vectors.
        const auto fill = [i](SUndoValues& side, const std::vector<bool>& on,
                              const std::vector<DWORD>& colors, const std::vector<int>& alpha,
                              const std::vector<int>& smooth, const std::vector<int>& offsetX,
                              const std::vector<int>& offsetY) {
            side.shadowOn = on[i];
            side.shadowColor = colors[i];
            side.shadowAlpha = alpha[i];
            side.shadowSmooth = smooth[i];
            side.shadowOffsetX = offsetX[i];
            side.shadowOffsetY = offsetY[i];
        };
        fill(record->m_Before, oldOn, oldColors, oldAlpha, oldSmooth, oldOffsetX, oldOffsetY);
        fill(record->m_After, newOn, newColors, newAlpha, newSmooth, newOffsetX, newOffsetY);
        batch->m_UndoList.push_back(std::move(record));
    }
    Submit(std::move(batch));
}

// Mask, frame, border and crop share one record, so a single step swaps them together. A vector
// added to the parameters must also join the size list below, or indexing could run past its end.
void UndoRedoManager::SubmitUndo_Mask(
    int n, std::vector<SSceneObject*>& objects, std::vector<CString>& oldMaskNames,
    std::vector<CString>& newMaskNames, std::vector<bool> oldMaskOn, std::vector<bool> newMaskOn,
    std::vector<CString>& oldFrameNames, std::vector<CString>& newFrameNames,
    std::vector<bool> oldBorderOn, std::vector<bool> newBorderOn,
    std::vector<SPhotoObject::EBorderType> oldBorderTypes,
    std::vector<SPhotoObject::EBorderType> newBorderTypes,
    std::vector<SColorBorderProp>& oldColorBorders, std::vector<SColorBorderProp>& newColorBorders,
    std::vector<CRect>& oldCrops, std::vector<CRect>& newCrops) {
    auto batch = std::make_unique<SBatchUndoInfo>();
    const size_t count = CountOf(
        n, {objects.size(), oldMaskNames.size(), newMaskNames.size(), oldMaskOn.size(),
            newMaskOn.size(), oldFrameNames.size(), newFrameNames.size(), oldBorderOn.size(),
            newBorderOn.size(), oldBorderTypes.size(), newBorderTypes.size(),
            oldColorBorders.size(), newColorBorders.size(), oldCrops.size(), newCrops.size()});
    for (size_t i = 0; i < count; ++i) {
        if (!objects[i]) {
            continue;
        }
        auto record = MakeRecord(UNDO_MASK, objects[i]->m_pSceneGraph, *objects[i]);
        SUndoValues& before = record->m_Before;
        SUndoValues& after = record->m_After;
        before.maskName = oldMaskNames[i];
        after.maskName = newMaskNames[i];
        before.maskOn = oldMaskOn[i];
        after.maskOn = newMaskOn[i];
        before.frameName = oldFrameNames[i];
        after.frameName = newFrameNames[i];
        before.borderOn = oldBorderOn[i];
        after.borderOn = newBorderOn[i];
        before.borderType = oldBorderTypes[i];
        after.borderType = newBorderTypes[i];
        before.colorBorder = oldColorBorders[i];
        after.colorBorder = newColorBorders[i];
        before.crop = oldCrops[i];
        after.crop = newCrops[i];
        batch->m_UndoList.push_back(std::move(record));
    }
    Submit(std::move(batch));
}

// Serves kinds that need no values from the caller, so both sides keep their defaults. The page
// recorded is the argument here, not the object's m_pSceneGraph.
void UndoRedoManager::SubmitUndo(SceneGraph* page, int kind, std::vector<SSceneObject*>& objects) {
    auto batch = std::make_unique<SBatchUndoInfo>();
    for (SSceneObject* object : objects) {
        if (!object) {
            continue;
        }
        auto record = MakeRecord(kind, page, *object);
        // One side of adding or deleting has no object on the page, so the record keeps a clone of
        // its own. The clone has the same unique id as the record, and is null for an object of no
        // known kind.
        if (kind == UNDO_ADD_OBJECT || kind == UNDO_DELETE_OBJECT) {
            record->m_pClone = tessarine::scene::CloneDetached(*object);
        }
        batch->m_UndoList.push_back(std::move(record));
    }
    Submit(std::move(batch));
}
