#include <tessarine/foundation/file_system.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>

#include "page/imaging/texture_bitmaps.h"

namespace tessarine::texture {

int SmoothingMargin() {
    return static_cast<int>(SSceneObject::sm_SmoothBorderFix2);
}

}  // namespace tessarine::texture

bool TextureObject::RefreshPhotoCache(SPhotoObject* photo, Gdiplus::Graphics* graphics,
                                      const CRect& photoRect, const CRect& frameRect) {
    // Only prints and exports go back to the file, and only while it still shows the pixels:
    // an effect's result lives in the working bitmap alone.
    const bool reload =
        photo && !m_bEdited && photo->m_pSceneGraph && photo->m_pSceneGraph->IsReleaseMode() &&
        Preferences::m_bReloadPhotoWhenRelease && IsFileExist(photo->m_strImagePath);
    return RebuildPhotoCache(graphics, photoRect, frameRect,
                             reload ? &photo->m_strImagePath : nullptr,
                             photo ? photo->m_iRotateAngle : 0);
}
