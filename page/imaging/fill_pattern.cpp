/*
 * Keeps a fill's settings together with the two things made from its image file, the texture and
 * the tile brush. Path and opacity are built into the tile brush, so the methods that change them
 * rebuild it, while colours are plain values read at paint time. RebuildTileBrush reads the
 * members, which must therefore be set before it is called.
 */
#include <tessarine/foundation/file_system.h>
#include <tessarine/page/imaging/fill_pattern.h>

FillPattern::FillPattern() = default;

FillPattern::FillPattern(const FillPattern& other) : FillPattern() {
    *this = other;
}

FillPattern& FillPattern::operator=(const FillPattern& other) {
    if (this == &other) {
        return *this;
    }
    m_eFillType = other.m_eFillType;
    m_eImageType = other.m_eImageType;
    m_eColorFillType = other.m_eColorFillType;
    m_strImagePath = other.m_strImagePath;
    m_fTextureBrushZoomFactor = other.m_fTextureBrushZoomFactor;
    m_dTextureTransparent = other.m_dTextureTransparent;
    // The image is loaded afresh from the path, not shared with the other pattern, so a copy costs
    // file reads.
    m_Texture.LoadImageW(m_strImagePath, nullptr);
    // Dropped first, so that a missing file does not leave the previous image's tiles behind.
    m_pTileBrush.reset();
    if (IsFileExist(m_strImagePath)) {
        RebuildTileBrush();
    }
    m_crSolidColor = other.m_crSolidColor;
    m_crSolidColor2 = other.m_crSolidColor2;
    return *this;
}

FillPattern::~FillPattern() = default;

void FillPattern::SetImageType(EFillImageType mode) {
    m_eImageType = mode;
    if (mode == FILL_IMAGE_TILE) {
        // SetTextureTransparent leaves the brush alone in the other modes, so the switch to tiles
        // has to catch up with the current opacity.
        UpdateTileBrushTransparent();
    }
}

void FillPattern::SetTextureTransparent(double opacity) {
    m_dTextureTransparent = opacity;
    if (m_eImageType == FILL_IMAGE_TILE) {
        UpdateTileBrushTransparent();
    }
}

bool FillPattern::SetBitmap(const wchar_t* path) {
    // A null path is treated as an empty one.
    const CString requested = path ? path : L"";
    const bool changed = requested != m_strImagePath;
    m_strImagePath = requested;
    if (changed && IsFileExist(m_strImagePath)) {
        m_Texture.LoadImageW(m_strImagePath, nullptr);
        RebuildTileBrush();
    }
    // Tells whether the texture holds a bitmap, not whether the path changed.
    return m_Texture.GetRenderBitmap() != nullptr;
}

void FillPattern::UpdateTileBrushTransparent() {
    if (!IsFileExist(m_strImagePath)) {
        return;
    }
    m_Texture.LoadImageW(m_strImagePath, nullptr);
    RebuildTileBrush();
}

bool FillPattern::SetSolidColor(const COLORREF& color) {
    m_crSolidColor = color;
    return true;
}

bool FillPattern::SetSolidColor2(const COLORREF& color) {
    m_crSolidColor2 = color;
    return true;
}

void FillPattern::Clear() {
    m_eFillType = FILL_COLOR;
    m_eImageType = FILL_IMAGE_TILE;
    m_eColorFillType = FILL_COLOR_SOLID;
    m_strImagePath.Empty();
    m_fTextureBrushZoomFactor = 1.0f;
    m_dTextureTransparent = 1.0;
    m_pTileBrush.reset();
    m_crSolidColor = RGB(255, 255, 255);
    m_crSolidColor2 = RGB(0, 0, 0);
}
