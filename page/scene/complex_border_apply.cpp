#include <tessarine/page/resources/border.h>
#include <tessarine/page/scene/photo_object.h>

#include <mutex>

void SComplexBorder::Apply(SPhotoObject* photo) {
    if (!photo) {
        return;
    }
    const std::lock_guard lock(photo->m_ResourceLock);
    ApplyTo(photo->m_Texture);
}
