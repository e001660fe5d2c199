/*
 * Creates page objects by type, places them and gives photos and text the default look from the
 * preferences. A photo takes one of two paths: loaded at once, or, on a page that loads lazily,
 * handed to a loader together with the rectangle it is to fit. Except for such a photo, the new
 * object gets its render rectangle before it is returned. The object is held by a unique_ptr until
 * then, so that an exception on the way does not leak it.
 */
#include <tessarine/foundation/file_system.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/calendar_object.h>
#include <tessarine/page/scene/clipart_object.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/page/scene/shape_object.h>
#include <tessarine/page/scene/text_object.h>

#include <memory>

namespace {

constexpr wchar_t kNoMask[] = L"masknull";

// The preferences keep one entry per kind for each shadow value, and the kind picks the entry. The
// values are stored even when the shadow is off, ready for when it is turned on.
void ApplyDefaultShadow(SSceneObject& object, Preferences::ObjectKind kind) {
    object.EnableShadow(Preferences::m_bDefaultEnableShadow[kind]);
    object.ApplyShadowData(
        Preferences::m_iDefaultShadowOffsetX[kind], Preferences::m_iDefaultShadowOffsetY[kind],
        Preferences::m_iDefaultShadowAlpha[kind], Preferences::m_iDefaultShadowSmooth[kind],
        Preferences::m_DefaultShadowColor[kind]);
}

template <typename Kind>
std::unique_ptr<SSceneObject> Place(SceneGraph* page, const CRect& rect) {
    auto object = std::make_unique<Kind>(page);
    // Sets the box directly, without the resizing steps and the modified flag of
    // ChangeBoundingBox. The render rectangle is still empty and is computed at the end of
    // CreateSceneObject.
    object->m_rcBoundingBox = rect;
    return object;
}

void ApplyDefaultBorder(SPhotoObject& photo) {
    // Written in both cases, so a photo is explicitly without a border when the preference is off.
    photo.m_bBorderEnabled = Preferences::m_bDefaultEnableBoarder;
    if (!Preferences::m_bDefaultEnableBoarder) {
        return;
    }
    // Types other than a plain colour are looked up by their name; a colour border is put together
    // from its colour, width and unit.
    if (Preferences::m_iDefaultBorderType != SPhotoObject::BORDER_COLOR) {
        photo.ApplyBorder(Preferences::m_strDefaultBoarderName, false);
        return;
    }
    SColorBorderProp border;
    border.m_crBorderColor = Preferences::m_DefaultColorBorderColor;
    border.m_iBorderWidth = Preferences::m_DefaultColorBorderWidth;
    border.m_iBorderUnit = Preferences::m_DefaultColorBorderUnit;
    photo.ApplyColorBorder(border, false);
}

std::unique_ptr<SSceneObject> NewPhoto(SceneGraph* page, const wchar_t* path, const CRect& rect) {
    auto photo = std::make_unique<SPhotoObject>(page);
    ApplyDefaultShadow(*photo, Preferences::kPhoto);
    if (page && page->IsLazyLoad()) {
        // The decoration is chosen before the load is handed over, so that no later step waits
        // for the loader; the loader keeps it, as a load does.
        ApplyDefaultBorder(*photo);
        // The rectangle and its flag must be in place before LazySetResource, since the loader may
        // start to read them from then on. The bounding box is not set on this path.
        photo->m_rcPendingFit = rect;
        photo->m_bPendingFit = true;
        CString file;
        GetFileWholePath(path, file);
        photo->LazySetResource(file, kNoMask);
        return photo;
    }
    // The box is set before the load here, so the image is loaded into an object that already has
    // its place.
    photo->m_rcBoundingBox = rect;
    photo->LoadImageW(path, true);
    ApplyDefaultBorder(*photo);
    return photo;
}

}  // namespace

// Returns an object that the caller owns, or null for a null path or an unknown type. The
// rectangle is also written to: an empty one, say (10, 10, 10, 50), is set to zeros in the
// caller's variable.
SSceneObject* SSceneObject::CreateSceneObject(SceneGraph* page, const wchar_t* path, CRect& rect,
                                              int type) {
    // A path is required for every type, although just photos and cliparts read it.
    if (!path) {
        return nullptr;
    }
    if (rect.IsRectEmpty()) {
        rect = CRect();
    }
    std::unique_ptr<SSceneObject> object;
    switch (type) {
        case SCENE_OBJECT_PHOTO:
            object = NewPhoto(page, path, rect);
            break;
        case SCENE_OBJECT_TEXT:
            object = Place<STextObject>(page, rect);
            ApplyDefaultShadow(*object, Preferences::kText);
            break;
        case SCENE_OBJECT_CLIPART: {
            auto clipart = std::make_unique<SClipartObject>(page);
            clipart->LoadImageW(path);
            // Set after the load, so the requested rectangle replaces whatever box the load may
            // leave.
            clipart->m_rcBoundingBox = rect;
            object = std::move(clipart);
            break;
        }
        case SCENE_OBJECT_CALENDAR:
            object = Place<SCalendarObject>(page, rect);
            break;
        case SCENE_OBJECT_SHAPE:
            object = Place<SShapeObject>(page, rect);
            break;
        default:
            break;
    }
    // A photo handed to its loader is placed by the loader, and must not be waited for here.
    const bool loading = type == SCENE_OBJECT_PHOTO && page && page->IsLazyLoad();
    if (object && !loading) {
        object->EnsureRenderRect();
    }
    return object.release();
}
