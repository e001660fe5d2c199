#pragma once

#include <tessarine/foundation/text_info.h>
#include <tessarine/page/imaging/color_border.h>
#include <tessarine/page/imaging/shapes.h>
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/page/scene/calendar_object.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/types.h>

#include <cstdint>
#include <memory>
#include <vector>

class SceneGraph;
class SSceneObject;

/// The kinds of change that an undo record restores.
enum EUndoKind : int {
    UNDO_RESIZE = 1,
    UNDO_PHOTO_PROCESS = 2,
    UNDO_PHOTO_PROCESS_ADV = 3,
    UNDO_ADD_OBJECT = 4,
    UNDO_DELETE_OBJECT = 5,
    UNDO_ROTATE = 6,
    UNDO_DROP_SHADOW = 7,
    UNDO_CROP = 8,
    UNDO_MASK = 9,
    UNDO_UNUSED = 10,
    UNDO_CHANGE_IMAGE = 11,
    UNDO_ADJUST_TEXT = 12,
    UNDO_ADJUST_CALENDAR = 13,
    UNDO_OPACITY = 14,
    UNDO_ADJUST_SHAPE = 15,
    UNDO_PHOTO_ROTATE = 16,
};

/// A rectangle in page pixels, unrounded. Records keep places so, not in view pixels, because the
/// view moves and zooms between an edit and its undo; mapped back at the zoom of the submission,
/// it gives the very view rectangle that was submitted.
struct SUndoPageRect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

/// The values of one side of a change: what undo (the before side) or redo (the after side)
/// writes back. Each kind uses the values it names.
struct TESSARINE_API SUndoValues {
    SUndoValues();

    SUndoPageRect place;  ///< the render rectangle
    CRect crop;           ///< a photo's crop, image pixels; empty for none
    int angle = 0;        ///< the object's angle, or a photo's quarter turn
    tagCxTextInfo textInfo;
    float firstScale = 1.0f;
    float secondScale = 1.0f;
    CRect natural;  ///< a text's text rectangle or a calendar's natural rectangle
    tagCalendarData calendar;
    SShapeData shape;
    /// A photo's image. Its bitmaps share their pixels with the photo's until one is written.
    TextureObject texture;
    /// A photo's path, which saving and printing read, and quarter turn, with the texture.
    CString imagePath;
    int quarterTurn = 0;
    bool shadowOn = false;
    COLORREF shadowColor = 0;
    int shadowAlpha = 0;
    int shadowSmooth = 0;
    int shadowOffsetX = 0;
    int shadowOffsetY = 0;
    CString maskName;
    bool maskOn = false;
    CString frameName;
    bool borderOn = false;
    SPhotoObject::EBorderType borderType = SPhotoObject::BORDER_COLOR;
    SColorBorderProp colorBorder;
    double opacity = 1.0;
};

/// One record: the page and unique id of an object, the values before and after the change, and
/// for additions and deletions a whole clone of the object.
///
/// Ownership: the record owns its clone, which belongs to no page. The page is only named: the
/// record checks that the very page it was made for still lives before it asks it anything, so a
/// record that outlives its page does nothing.
struct TESSARINE_API SUndoInfo {
    SUndoInfo();
    SUndoInfo(const SUndoInfo&) = delete;
    SUndoInfo& operator=(const SUndoInfo&) = delete;
    ~SUndoInfo();

    /// The object on the record's page when both are still there; null otherwise.
    SSceneObject* FindObject() const;
    /// The record's page when it still lives; null otherwise.
    SceneGraph* LivePage() const;

    int m_iKind = 0;
    SceneGraph* m_pSceneGraph = nullptr;
    DWORD m_dwUniqueId = 0;
    std::unique_ptr<SSceneObject> m_pClone;
    SUndoValues m_Before;
    SUndoValues m_After;
    /// Which life of `m_pSceneGraph`'s address the record belongs to.
    std::uint64_t m_uPageSerial = 0;
};

/// One user action: its records, applied front to back for undo and for redo.
struct TESSARINE_API SBatchUndoInfo {
    std::vector<std::unique_ptr<SUndoInfo>> m_UndoList;
};

/// The undo history: at most 8 actions, oldest first. Submitting an action drops every action
/// that was undone; a full history drops its oldest action first.
///
/// Ownership: the manager owns its batches and their records. The submit functions copy what they
/// are given, so the caller keeps its arguments; render rectangles are view pixels of the
/// object's page as it is mapped at the time of the call. A copy of the manager starts empty.
class TESSARINE_API UndoRedoManager {
public:
    static constexpr int kMaxActions = 8;

    UndoRedoManager();
    UndoRedoManager(const UndoRedoManager& other);
    UndoRedoManager& operator=(const UndoRedoManager& other);
    virtual ~UndoRedoManager();

    bool CanUndo() const { return m_iCurrent > 0; }
    bool CanRedo() const { return m_iTop > m_iCurrent; }
    void ClearAllUndoInst();
    /// The batch at `index` counted from the oldest, which the manager keeps; null off the list.
    SBatchUndoInfo* GetBatchUndoInfo(int index);

    void PrepareSubmit();
    void EndSubmit();

    /// Writes the before-values of the latest action back; false when there is none to undo.
    /// `page` is not used: every record names its own page.
    bool ApplyUndo(SceneGraph* page);
    /// Writes the after-values of the next undone action; false when there is none.
    bool ApplyRedo(SceneGraph* page);

    // These do nothing; the photo loader calls the last at the end of every load.
    void ResetUndoInst(int index);
    void ResetAllUndoInst();
    void OnPhotoLoadResourceEnd(SSceneObject* object);

    /// One record per object, on the object's own page; the crops are kept only when the new one
    /// is not empty.
    void SubmitUndo_Resize(int n, std::vector<SSceneObject*>& objects, std::vector<CRect>& oldRects,
                           std::vector<CRect>& newRects, std::vector<CRect>& oldCrops,
                           std::vector<CRect>& newCrops);
    void SubmitUndo_RotateObject(int n, std::vector<SSceneObject*>& objects,
                                 std::vector<int> oldAngles, std::vector<int> newAngles);
    void SubmitUndo_CropPhoto(int n, std::vector<SSceneObject*>& objects,
                              std::vector<CRect>& oldCrops, std::vector<CRect>& newCrops);
    void SubmitUndo_DropShadow(int n, std::vector<SSceneObject*>& objects, std::vector<bool> oldOn,
                               std::vector<bool> newOn, std::vector<DWORD> oldColors,
                               std::vector<DWORD> newColors, std::vector<int> oldAlpha,
                               std::vector<int> newAlpha, std::vector<int> oldSmooth,
                               std::vector<int> newSmooth, std::vector<int> oldOffsetX,
                               std::vector<int> newOffsetX, std::vector<int> oldOffsetY,
                               std::vector<int> newOffsetY);
    void SubmitUndo_Mask(int n, std::vector<SSceneObject*>& objects,
                         std::vector<CString>& oldMaskNames, std::vector<CString>& newMaskNames,
                         std::vector<bool> oldMaskOn, std::vector<bool> newMaskOn,
                         std::vector<CString>& oldFrameNames, std::vector<CString>& newFrameNames,
                         std::vector<bool> oldBorderOn, std::vector<bool> newBorderOn,
                         std::vector<SPhotoObject::EBorderType> oldBorderTypes,
                         std::vector<SPhotoObject::EBorderType> newBorderTypes,
                         std::vector<SColorBorderProp>& oldColorBorders,
                         std::vector<SColorBorderProp>& newColorBorders,
                         std::vector<CRect>& oldCrops, std::vector<CRect>& newCrops);
    /// One record of `kind` per object that is not null; additions and deletions keep a clone.
    void SubmitUndo(SceneGraph* page, int kind, std::vector<SSceneObject*>& objects);
    /// Nothing unless `object` is a photo. The photo's path and quarter turn go with the texture
    /// whose pixels the photo shows (the new one unless only the old one shares them); the other
    /// texture takes the file it was loaded from and no turn. A host whose other image was turned
    /// gives both paths and turns to the overload below.
    void SubmitUndo_ChangeImage(SceneGraph* page, SSceneObject* object,
                                const TextureObject& oldTexture, const TextureObject& newTexture,
                                const CRect& oldRect, const CRect& newRect, const CRect& oldCrop,
                                const CRect& newCrop);
    /// As above with the path and quarter turn of each image given.
    void SubmitUndo_ChangeImage(SceneGraph* page, SSceneObject* object,
                                const TextureObject& oldTexture, const TextureObject& newTexture,
                                const CRect& oldRect, const CRect& newRect, const CRect& oldCrop,
                                const CRect& newCrop, const CString& oldPath,
                                const CString& newPath, int oldQuarterTurn, int newQuarterTurn);
    void SubmitUndo_AdjustText(SceneGraph* page, SSceneObject* object, const CRect& oldRect,
                               const CRect& newRect, float oldFirstScale, float newFirstScale,
                               float oldSecondScale, float newSecondScale,
                               const tagCxTextInfo& oldInfo, const tagCxTextInfo& newInfo,
                               const CRect& oldTextRect, const CRect& newTextRect);
    void SubmitUndo_AdjustCalendar(SceneGraph* page, SSceneObject* object, const CRect& oldRect,
                                   const CRect& newRect, float oldFirstScale, float newFirstScale,
                                   float oldSecondScale, float newSecondScale,
                                   const tagCalendarData& oldData, const tagCalendarData& newData,
                                   const CRect& oldNatural, const CRect& newNatural);
    void SubmitUndo_AdjustShape(SceneGraph* page, SSceneObject* object, const CRect& oldRect,
                                const CRect& newRect, const SShapeData& oldData,
                                const SShapeData& newData);
    void SubmitUndo_Opacity(SceneGraph* page, SSceneObject* object, double oldOpacity,
                            double newOpacity);

    // A photo effect calls a `Prev` function before it changes the photo and the matching `Post`
    // after. Each texture keeps the photo's path, quarter turn and crop of its moment.
    void SubmitUndo_PhotoProcessPrev(SceneGraph* page, SSceneObject* photo,
                                     const TextureObject& texture);
    void SubmitUndo_PhotoProcessAdvPrev(SceneGraph* page, SSceneObject* photo,
                                        const TextureObject& texture, const CRect& crop);
    void SubmitUndo_PhotoRotatePrev(SceneGraph* page, SSceneObject* photo,
                                    const TextureObject& texture, const CRect& crop, int rotation);
    /// These complete the latest action when its first record is of the matching kind; else
    /// nothing.
    void SubmitUndo_PhotoProcessPost(SceneGraph* page, SSceneObject* photo,
                                     const TextureObject& texture);
    void SubmitUndo_PhotoProcessAdvPost(SceneGraph* page, SSceneObject* photo,
                                        const TextureObject& texture, const CRect& crop);
    void SubmitUndo_PhotoRotatePost(SceneGraph* page, SSceneObject* photo,
                                    const TextureObject& texture, const CRect& crop, int rotation);

    /// The actions, oldest first.
    std::vector<std::unique_ptr<SBatchUndoInfo>> m_BatchList;
    /// How many actions can be undone: the next undo applies batch `m_iCurrent` - 1, the next
    /// redo batch `m_iCurrent`.
    int m_iCurrent = 0;
    /// The number of actions since the last submission; redo is possible while it is larger.
    int m_iTop = 0;

private:
    /// A new record of `kind` for `object` on `page`.
    static std::unique_ptr<SUndoInfo> MakeRecord(int kind, SceneGraph* page,
                                                 const SSceneObject& object);
    /// Appends `batch` as the latest action, dropping what `PrepareSubmit` drops.
    void Submit(std::unique_ptr<SBatchUndoInfo> batch);
    /// The first record of the latest action when it is of `kind`; null otherwise.
    SUndoInfo* LatestRecord(int kind);
    /// A new action of one photo's image before a change; the crop and rotation given, when
    /// given, replace the photo's own.
    void SubmitImage(int kind, SceneGraph* page, SSceneObject* object, const TextureObject& texture,
                     const CRect* crop, const int* rotation);
    /// The after side of the latest action of `kind`, as `SubmitImage` takes the before side.
    void CompleteImage(int kind, SSceneObject* object, const TextureObject& texture,
                       const CRect* crop, const int* rotation);
};
