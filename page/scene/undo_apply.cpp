/*
 * Puts an undo record's values back into the page, in either direction. ApplyRecord handles adding
 * and deleting by inserting the record's clone or removing the object; other kinds look up the
 * object and restore the before or after values. RestoreValues applies what the object types have
 * in common first, then what belongs to photos, holding the photo's lock over both. The order
 * inside each restore step matters, because rendering and placing an object change fields that the
 * record also holds.
 */
#include "page/scene/undo_apply.h"

#include <tessarine/page/scene/calendar_object.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/shape_object.h>
#include <tessarine/page/scene/text_object.h>

#include <mutex>

namespace tessarine::scene {
namespace {

using PhotoLock = std::lock_guard<SPhotoResourceLock>;

// A texture never comes back without the path that printing reloads, its quarter turn and crop.
void RestoreImage(SPhotoObject& photo, const SUndoValues& values) {
    photo.m_Texture = values.texture;
    photo.m_Texture.ForceUpdate();
    photo.m_strImagePath = values.imagePath;
    photo.m_iRotateAngle = values.quarterTurn;
    photo.m_rcCrop = values.crop;
    // The decoration that is on is painted again over the image that came back.
    if (photo.m_bBorderEnabled) {
        // The arguments here and below are copies, so a call that sets the member does not do so
        // through a reference to that same member.
        if (photo.IsColorBorderEnabled()) {
            photo.ApplyColorBorder(SColorBorderProp(photo.m_ColorBorder), false);
        } else {
            photo.ApplyBorder(CString(photo.m_strBorderName), false);
        }
    }
    if (photo.m_bAlphaMaskEnabled) {
        photo.EnalbeAlphaMask(true, CString(photo.m_strAlphaMaskName));
    }
}

void RestoreDecoration(SPhotoObject& photo, const SUndoValues& values, UndoSide side) {
    photo.m_strAlphaMaskName = values.maskName;
    photo.m_bAlphaMaskEnabled = values.maskOn;
    // The mask is painted before the border, the reverse of RestoreImage, and each only when the
    // record has it on.
    if (values.maskOn) {
        photo.EnalbeAlphaMask(true, values.maskName);
    }
    photo.m_strBorderName = values.frameName;
    photo.m_bBorderEnabled = values.borderOn;
    photo.m_iBorderType = values.borderType;
    photo.m_ColorBorder = values.colorBorder;
    if (values.borderOn) {
        // Asked after the recorded border fields are in place, so that the answer is about the
        // recorded border and not the one being replaced.
        if (photo.IsColorBorderEnabled()) {
            photo.ApplyColorBorder(values.colorBorder, false);
        } else {
            photo.ApplyBorder(values.frameName, false);
        }
    }
    // With neither decoration recorded, the direction decides: undo switches the mask off under
    // its recorded name, while redo clears border and mask together.
    if (!values.maskOn && !values.borderOn) {
        if (side == kUndoSide) {
            photo.EnalbeAlphaMask(false, values.maskName);
        } else {
            photo.ClearBoarderAndMask();
        }
    }
    photo.SetCropRect(values.crop);
}

// Rendering anew sizes the box from the scales the object holds, so the recorded scales go in
// first and the recorded box is given back last.
void RestoreText(STextObject& text, const SUndoValues& values) {
    text.m_fTextScaleX = values.firstScale;
    text.m_fTextScaleY = values.secondScale;
    // SetTextFormat takes a record it may change, and the undo values must stay intact for the
    // next undo or redo, so it gets a copy.
    tagCxTextInfo info = values.textInfo;
    text.SetTextFormat(info);
    PlaceObject(text, values.place);
    // Set again in case placing derived them from the box: a natural width of 150 at 1.337 gives
    // 200 whole pixels, and 200 / 150 would come back as 1.333.
    text.m_fTextScaleX = values.firstScale;
    text.m_fTextScaleY = values.secondScale;
    text.m_rcText = values.natural;
}

// Follows the order of RestoreText for the same reasons: scales, rendering, place, then scales and
// natural size again.
void RestoreCalendar(SCalendarObject& calendar, const SUndoValues& values) {
    calendar.m_fCalendarScaleX = values.firstScale;
    calendar.m_fCalendarScaleY = values.secondScale;
    tagCalendarData data = values.calendar;
    calendar.SetCalendar(data);
    PlaceObject(calendar, values.place);
    calendar.m_fCalendarScaleX = values.firstScale;
    calendar.m_fCalendarScaleY = values.secondScale;
    calendar.m_rcCalendar = values.natural;
}

void RestoreCommon(SSceneObject& object, int kind, const SUndoValues& values) {
    switch (kind) {
        case UNDO_RESIZE:
            PlaceObject(object, values.place);
            break;
        case UNDO_ROTATE:
            object.SetAngle(values.angle);
            break;
        case UNDO_DROP_SHADOW:
            object.EnableShadow(values.shadowOn);
            object.ApplyShadowData(values.shadowOffsetX, values.shadowOffsetY, values.shadowAlpha,
                                   values.shadowSmooth, values.shadowColor);
            break;
        case UNDO_ADJUST_TEXT:
            // This first placement sets the top left corner, which rendering the text keeps while
            // it moves the other edges. RestoreText then places the object once more to get the
            // recorded box exactly.
            PlaceObject(object, values.place);
            if (STextObject* text = object.CheckTextType()) {
                RestoreText(*text, values);
            }
            break;
        case UNDO_ADJUST_CALENDAR:
            PlaceObject(object, values.place);
            if (SCalendarObject* calendar = object.CheckCalendarType()) {
                RestoreCalendar(*calendar, values);
            }
            break;
        case UNDO_OPACITY:
            object.SetTransparent(values.opacity);
            break;
        case UNDO_ADJUST_SHAPE:
            PlaceObject(object, values.place);
            if (SShapeObject* shape = object.CheckShapeType()) {
                // A copy again, as the values are const and have to survive for later use.
                SShapeData data = values.shape;
                shape->SetShapeData(data);
            }
            break;
        default:
            break;
    }
}

void RestorePhoto(SPhotoObject& photo, int kind, const SUndoValues& values, UndoSide side) {
    switch (kind) {
        // For a resize the box has already been restored by RestoreCommon, so just the crop is
        // left to do.
        case UNDO_RESIZE:
        case UNDO_CROP:
            photo.SetCropRect(values.crop);
            break;
        case UNDO_PHOTO_PROCESS:
        case UNDO_PHOTO_PROCESS_ADV:
        case UNDO_PHOTO_ROTATE:
            RestoreImage(photo, values);
            // RestoreImage wrote the crop straight into the field for the decoration to use; here
            // it also goes through the setter.
            photo.SetCropRect(values.crop);
            break;
        case UNDO_MASK:
            RestoreDecoration(photo, values, side);
            break;
        case UNDO_CHANGE_IMAGE:
            RestoreImage(photo, values);
            PlaceObject(photo, values.place);
            photo.SetCropRect(values.crop);
            break;
        default:
            break;
    }
}

void RestoreValues(SSceneObject& object, int kind, const SUndoValues& values, UndoSide side) {
    SPhotoObject* photo = object.CheckPhotoType();
    if (!photo) {
        RestoreCommon(object, kind, values);
        return;
    }
    // One lock covers both steps, so another thread that takes it cannot find the old crop in the
    // restored box. Objects that are not photos are restored without it.
    const PhotoLock guard(photo->m_ResourceLock);
    RestoreCommon(object, kind, values);
    RestorePhoto(*photo, kind, values, side);
}

// The clone goes back at the page's present mapping, whatever the view was when it was taken.
void AddClone(SUndoInfo& record) {
    SceneGraph* page = record.LivePage();
    // Without a live page or a clone the record is passed over and nothing is added.
    if (page && record.m_pClone) {
        record.m_pClone->ForceUpdateRenderRect();
        page->AddExistSceneObject(record.m_pClone.get());
    }
}

void RemoveObject(SUndoInfo& record) {
    if (SSceneObject* object = record.FindObject()) {
        // The page is used without a test of its own: an object that was found is taken to mean
        // that its page is alive.
        record.LivePage()->DeleteSceneObject(object);
    }
}

}  // namespace

void ApplyRecord(SUndoInfo& record, UndoSide side) {
    const bool undo = side == kUndoSide;
    if (record.m_iKind == UNDO_ADD_OBJECT) {
        undo ? RemoveObject(record) : AddClone(record);
        return;
    }
    if (record.m_iKind == UNDO_DELETE_OBJECT) {
        if (!undo) {
            RemoveObject(record);
        } else if (!record.FindObject()) {
            AddClone(record);
        }
        return;
    }
    // An object that can no longer be found makes the record do nothing.
    if (SSceneObject* object = record.FindObject()) {
        RestoreValues(*object, record.m_iKind, undo ? record.m_Before : record.m_After, side);
    }
}

}  // namespace tessarine::scene
