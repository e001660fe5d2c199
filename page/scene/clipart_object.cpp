#include <tessarine/foundation/paths.h>
#include <tessarine/page/scene/clipart_object.h>

#include "text_texture_render.h"

namespace {

constexpr wchar_t kPlaceholderImage[] = L"data\\blankphoto.jpg";

}  // namespace

SClipartObject::SClipartObject() : SClipartObject(nullptr) {}

SClipartObject::SClipartObject(SceneGraph* page) : SSceneObject(page) {}

SClipartObject::SClipartObject(const SClipartObject& other) : SClipartObject(other.m_pSceneGraph) {
    *this = other;
}

SClipartObject& SClipartObject::operator=(const SClipartObject& other) {
    if (this == &other) {
        return *this;
    }
    SSceneObject::operator=(other);
    m_strImagePath = other.m_strImagePath;
    return *this;
}

SClipartObject::~SClipartObject() = default;

void SClipartObject::ResetData(SceneGraph* /*page*/) {}

bool SClipartObject::LoadImageW(const wchar_t* path) {
    const CString file = path != nullptr ? path : L"";
    CString extension = FindExtension(file);
    extension.MakeLower();
    if (FindType(extension) != IMAGE_FILE_UNKNOWN) {
        m_strImagePath = file;
        if (m_Texture.LoadImageW(file.GetString(), nullptr)) {
            return true;
        }
    }
    m_strImagePath = ModulePathStrcat(kPlaceholderImage);
    m_Texture.LoadImageW(m_strImagePath.GetString(), nullptr);
    return false;
}

float SClipartObject::GetImageZoomRatio() const {
    const int imageWidth = GetImageWidth();
    if (imageWidth == 0) {
        return 0.0f;
    }
    return static_cast<float>(m_rcBoundingBox.Width()) / static_cast<float>(imageWidth);
}

void SClipartObject::RenderGdiPlus(Gdiplus::Graphics& g, const CRect& rect, bool highQuality) {
    {
        const RotatedRender rotated(*this, g, rect);
        RefreshObjectCache(*this, g, rect);
        DrawObjectTexture(*this, g, rect, highQuality);
        RenderSelection(g);
        RenderOverObj(g);
    }
    DrawObjectPositionText(*this, g, rect);
}
