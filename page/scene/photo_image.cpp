/*
 * Gives a photo its picture, from a file, a linked bitmap or the placeholder. A load that fails
 * falls back to the placeholder, and the stored path then names it, which is how IsNullPhoto tells
 * an empty photo. LoadImageW and SetLinkedImage finish in AfterImageChange, which resets what
 * belonged to the previous picture.
 */
#include <tessarine/foundation/file_system.h>
#include <tessarine/foundation/paths.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/system/files.h>

namespace {

constexpr wchar_t kPlaceholder[] = L"\\data\\blankphoto.jpg";

bool HasImageType(const wchar_t* path) {
    CString extension = FindExtension(path ? path : L"");
    return FindType(extension.MakeLower()) != IMAGE_FILE_UNKNOWN;
}

}  // namespace

CString SPhotoObject::PlaceholderPath() {
    CString folder;
    ParseDirectory(tessarine::ExecutablePath(), folder);
    return folder + kPlaceholder;
}

// An empty rectangle means no limit. The resize preference goes before the page's background size.
CRect SPhotoObject::LoadLimit(bool limitSize) const {
    if (!limitSize || !m_pSceneGraph) {
        return {};
    }
    if (Preferences::m_bAutoResizeLargePhoto) {
        return {0, 0, Preferences::m_iAutoResizeLargePhoto_Width,
                Preferences::m_iAutoResizeLargePhoto_Height};
    }
    return m_pSceneGraph->GetBackGroundActualRect();
}

bool SPhotoObject::LoadImageW(const wchar_t* path, bool limitSize) {
    const std::lock_guard lock(m_ResourceLock);
    bool loaded = false;
    if (HasImageType(path)) {
        // Stored before the load is known to work; a failure below overwrites it with the
        // placeholder's path.
        m_strImagePath = path;
        const CRect limit = LoadLimit(limitSize);
        if (IsFileExist(path)) {
            loaded = m_Texture.LoadImageW(path, limit.IsRectEmpty() ? nullptr : &limit);
        }
    }
    if (!loaded) {
        m_strImagePath = PlaceholderPath();
        m_Texture.LoadImageW(m_strImagePath, nullptr);
    }
    AfterImageChange();
    return loaded;
}

// A null bitmap leaves the texture as it is, but the crop and turn are still reset.
bool SPhotoObject::SetLinkedImage(Gdiplus::Bitmap* bitmap, bool /*limitSize*/) {
    const std::lock_guard lock(m_ResourceLock);
    if (bitmap) {
        m_Texture.SetLinkedRenderImage(bitmap);
    }
    AfterImageChange();
    return true;
}

void SPhotoObject::ClearImage() {
    const std::lock_guard lock(m_ResourceLock);
    m_strImagePath = PlaceholderPath();
    m_Texture.LoadImageW(m_strImagePath, nullptr);
    m_iRotateAngle = 0;
    SetCropRect(WholeImage());
}

void SPhotoObject::SetImagePath(const wchar_t* path) {
    const std::lock_guard lock(m_ResourceLock);
    m_strImagePath = path;
}

bool SPhotoObject::IsNullPhoto() const {
    const std::lock_guard lock(m_ResourceLock);
    return m_strImagePath == PlaceholderPath();
}

bool SPhotoObject::UpdateSceneObjectResource() {
    const std::lock_guard lock(m_ResourceLock);
    // A copy is needed because LoadImageW assigns m_strImagePath and goes on reading its argument.
    const CString path = m_strImagePath;
    const bool loaded = LoadImageW(path, true);
    EnalbeAlphaMask(true, CString(m_strAlphaMaskName));
    return loaded;
}

float SPhotoObject::GetImageZoomRatio() const {
    const std::lock_guard lock(m_ResourceLock);
    const int width = GetImageWidth();
    // Without a picture there is no width to divide by. A box 300 wide on a picture 1200 wide
    // gives 0.25.
    if (width == 0) {
        return 0.0f;
    }
    return static_cast<float>(m_rcBoundingBox.Width()) / static_cast<float>(width);
}

CRect SPhotoObject::WholeImage() const {
    return {0, 0, m_Texture.GetBitmapWidth(), m_Texture.GetBitmapHeight()};
}

// Callers hold m_ResourceLock. The crop is set before the border and mask are applied again, and
// these only when they are enabled.
void SPhotoObject::AfterImageChange() {
    // A new picture stands upright: a turn kept from the last one would be applied to it again
    // when a print reloads its file.
    m_iRotateAngle = 0;
    SetCropRect(WholeImage());
    if (m_bBorderEnabled) {
        ReapplyBorder();
    }
    if (m_bAlphaMaskEnabled) {
        EnalbeAlphaMask(true, CString(m_strAlphaMaskName));
    }
}
