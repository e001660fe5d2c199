#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/page/scene/scene_object.h>

#include "page/imaging/texture_bitmaps.h"

namespace tessarine::texture {

int SmoothingMargin() {
    return static_cast<int>(SSceneObject::sm_SmoothBorderFix2);
}

}  // namespace tessarine::texture
