#include <tessarine/page/resources/border.h>

SBorder::SBorder(const wchar_t* name, const wchar_t*, int width) : m_iWidth(width) {
    tessarine::CopyToField(m_szName, name ? name : L"");
}

void SBorder::Apply(SPhotoObject*) {}

void SBorder::UpdateTexture() {}

void SBorder::UpdateResourceW() {}

bool SBorder::NeedUpdateTexture() const {
    return false;
}

int SBorder::GetBoarderImageWidth() const {
    return 0;
}

int SBorder::GetBoarderImageHeight() const {
    return 0;
}

SColorBorder::SColorBorder(const wchar_t* name, const wchar_t* path, int width)
    : SBorder(name, path, width) {
    m_ColorBorderProp.Reset();
}

void SColorBorder::Render(CDC*, CRect&) {}

void SColorBorder::RenderGdiPlus(Gdiplus::Graphics&, const CRect&, bool) {}
