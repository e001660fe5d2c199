/*
 * Records changes to a single object: a photo's image, a text, a calendar, a shape or an opacity.
 * The methods check the object, have MakeRecord build a record, fill both sides and pass a batch
 * of one to Submit; a null object, or a non-photo for an image change, leaves the history
 * untouched. The shorter SubmitUndo_ChangeImage first works out which path and quarter turn belong
 * to which image, then calls the longer one. View rectangles are kept in page pixels through
 * PageRectOf.
 */
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/undo.h>
#include <tessarine/platform/graphics/bitmap.h>

#include "page/scene/undo_apply.h"

#include <mutex>

using tessarine::scene::PageRectOf;

namespace {

// Submit takes whole batches, so a lone record is moved into one of its own, which then owns it.
std::unique_ptr<SBatchUndoInfo> BatchOf(std::unique_ptr<SUndoInfo> record) {
    auto batch = std::make_unique<SBatchUndoInfo>();
    batch->m_UndoList.push_back(std::move(record));
    return batch;
}

/// The box, the two scales and the natural rectangle that texts and calendars record alike.
void RecordScaledBox(SUndoInfo& record, SceneGraph* page, const CRect& oldRect,
                     const CRect& newRect, float oldFirstScale, float newFirstScale,
                     float oldSecondScale, float newSecondScale, const CRect& oldNatural,
                     const CRect& newNatural) {
    // The two boxes are converted to page pixels; the scales and natural rectangles are stored as
    // given.
    record.m_Before.place = PageRectOf(page, oldRect);
    record.m_After.place = PageRectOf(page, newRect);
    record.m_Before.firstScale = oldFirstScale;
    record.m_After.firstScale = newFirstScale;
    record.m_Before.secondScale = oldSecondScale;
    record.m_After.secondScale = newSecondScale;
    record.m_Before.natural = oldNatural;
    record.m_After.natural = newNatural;
}

/// Whether the two hold the same pixels, not merely equal ones.
bool SharesPixels(const TextureObject& a, const TextureObject& b) {
    const Gdiplus::Bitmap* first = a.GetRenderBitmap();
    const Gdiplus::Bitmap* second = b.GetRenderBitmap();
    // A texture without a bitmap matches nothing, not even another one without a bitmap.
    if (!first || !second) {
        return false;
    }
    // Two bitmap objects may still share one pixel store, so different pointers alone do not
    // settle it.
    return first == second ||
           tessarine::PixelsOf(*first).SharesPixelsWith(tessarine::PixelsOf(*second));
}

}  // namespace

// Works whether the photo still shows the old image or already the new one. If it shows the old
// one with a turn of 1, the before side gets the photo's path and 1, and the after side gets
// newTexture's file path and 0. Otherwise the after side gets the photo's path and turn, and the
// before side oldTexture's file path and 0.
void UndoRedoManager::SubmitUndo_ChangeImage(SceneGraph* page, SSceneObject* object,
                                             const TextureObject& oldTexture,
                                             const TextureObject& newTexture, const CRect& oldRect,
                                             const CRect& newRect, const CRect& oldCrop,
                                             const CRect& newCrop) {
    SPhotoObject* photo = object ? object->CheckPhotoType() : nullptr;
    if (!photo) {
        return;
    }
    // The photo's own path and turn belong to the image it shows, whichever of the two that is;
    // the other image goes back to the file it was loaded from, standing upright as every
    // freshly loaded picture does.
    CString shownPath;
    int shownTurn = 0;
    bool showsOld = false;
    {
        // Path, turn and texture are read under one lock so that they describe the same image. The
        // lock is released before the record is built.
        const std::lock_guard<SPhotoResourceLock> guard(photo->m_ResourceLock);
        shownPath = photo->m_strImagePath;
        shownTurn = photo->m_iRotateAngle;
        // Both tests are needed: when the old and new textures share their pixels, the photo
        // counts as showing the new one.
        showsOld = SharesPixels(photo->m_Texture, oldTexture) &&
                   !SharesPixels(photo->m_Texture, newTexture);
    }
    const CString oldPath = showsOld ? shownPath : oldTexture.GetFilePath();
    const CString newPath = showsOld ? newTexture.GetFilePath() : shownPath;
    // The turns follow the same choice as the paths, so a path and a turn on one side belong to
    // the same image.
    SubmitUndo_ChangeImage(page, object, oldTexture, newTexture, oldRect, newRect, oldCrop, newCrop,
                           oldPath, newPath, showsOld ? shownTurn : 0, showsOld ? 0 : shownTurn);
}

// Uses the paths and turns as passed and does not read the photo's current ones. Texture, path and
// turn are stored together on a side, because those of one image would not fit the other.
void UndoRedoManager::SubmitUndo_ChangeImage(SceneGraph* page, SSceneObject* object,
                                             const TextureObject& oldTexture,
                                             const TextureObject& newTexture, const CRect& oldRect,
                                             const CRect& newRect, const CRect& oldCrop,
                                             const CRect& newCrop, const CString& oldPath,
                                             const CString& newPath, int oldQuarterTurn,
                                             int newQuarterTurn) {
    if (!object || !object->CheckPhotoType()) {
        return;
    }
    auto record = MakeRecord(UNDO_CHANGE_IMAGE, page, *object);
    SUndoValues& before = record->m_Before;
    SUndoValues& after = record->m_After;
    before.texture = oldTexture;
    after.texture = newTexture;
    before.imagePath = oldPath;
    after.imagePath = newPath;
    before.quarterTurn = oldQuarterTurn;
    after.quarterTurn = newQuarterTurn;
    before.place = PageRectOf(page, oldRect);
    after.place = PageRectOf(page, newRect);
    // As in SubmitUndo_Resize, an empty new crop leaves the crop of both sides at its default.
    if (!newCrop.IsRectEmpty()) {
        before.crop = oldCrop;
        after.crop = newCrop;
    }
    Submit(BatchOf(std::move(record)));
}

// The text rectangles go into the natural field of the two sides. Text info, box and scales share
// one record, so one step covers them together.
void UndoRedoManager::SubmitUndo_AdjustText(SceneGraph* page, SSceneObject* object,
                                            const CRect& oldRect, const CRect& newRect,
                                            float oldFirstScale, float newFirstScale,
                                            float oldSecondScale, float newSecondScale,
                                            const tagCxTextInfo& oldInfo,
                                            const tagCxTextInfo& newInfo, const CRect& oldTextRect,
                                            const CRect& newTextRect) {
    if (!object) {
        return;
    }
    auto record = MakeRecord(UNDO_ADJUST_TEXT, page, *object);
    RecordScaledBox(*record, page, oldRect, newRect, oldFirstScale, newFirstScale, oldSecondScale,
                    newSecondScale, oldTextRect, newTextRect);
    record->m_Before.textInfo = oldInfo;
    record->m_After.textInfo = newInfo;
    Submit(BatchOf(std::move(record)));
}

// Follows the text version, with calendar data in place of the text info; the record's kind tells
// the two apart.
void UndoRedoManager::SubmitUndo_AdjustCalendar(SceneGraph* page, SSceneObject* object,
                                                const CRect& oldRect, const CRect& newRect,
                                                float oldFirstScale, float newFirstScale,
                                                float oldSecondScale, float newSecondScale,
                                                const tagCalendarData& oldData,
                                                const tagCalendarData& newData,
                                                const CRect& oldNatural, const CRect& newNatural) {
    if (!object) {
        return;
    }
    auto record = MakeRecord(UNDO_ADJUST_CALENDAR, page, *object);
    RecordScaledBox(*record, page, oldRect, newRect, oldFirstScale, newFirstScale, oldSecondScale,
                    newSecondScale, oldNatural, newNatural);
    record->m_Before.calendar = oldData;
    record->m_After.calendar = newData;
    Submit(BatchOf(std::move(record)));
}

// There are no scales or natural rectangle to record here, so the places are set directly instead
// of through RecordScaledBox.
void UndoRedoManager::SubmitUndo_AdjustShape(SceneGraph* page, SSceneObject* object,
                                             const CRect& oldRect, const CRect& newRect,
                                             const SShapeData& oldData, const SShapeData& newData) {
    if (!object) {
        return;
    }
    auto record = MakeRecord(UNDO_ADJUST_SHAPE, page, *object);
    record->m_Before.place = PageRectOf(page, oldRect);
    record->m_After.place = PageRectOf(page, newRect);
    record->m_Before.shape = oldData;
    record->m_After.shape = newData;
    Submit(BatchOf(std::move(record)));
}

// The sides carry the opacity alone; their other values stay at the defaults and say nothing about
// the object.
void UndoRedoManager::SubmitUndo_Opacity(SceneGraph* page, SSceneObject* object, double oldOpacity,
                                         double newOpacity) {
    if (!object) {
        return;
    }
    auto record = MakeRecord(UNDO_OPACITY, page, *object);
    record->m_Before.opacity = oldOpacity;
    record->m_After.opacity = newOpacity;
    Submit(BatchOf(std::move(record)));
}
