#pragma once

#include <tessarine/foundation/fill_kinds.h>
#include <tessarine/page/imaging/fill_pattern.h>
#include <tessarine/page/scene/page_size.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/types.h>

namespace Gdiplus {
class Graphics;
}  // namespace Gdiplus

/// The description of a page: its size, which comes first so that the page can hand it out as a
/// `SCollagePageSize`, and the fill of its area. A default page is 600 x 800 pixels and draws no
/// fill. The background owns its fill; assignment reloads the fill's image from its path.
/// An image that is missing or does not decode is the fill's failure: `SetBitmap` gives false
/// when no image is held afterwards, and an image mode without an image draws nothing.
class TESSARINE_API Background : public SCollagePageSize {
public:
    Background() = default;
    Background(const Background&) = default;
    Background& operator=(const Background& other);
    ~Background() = default;

    void SetType(EFillType type) { m_Fill.SetType(type); }
    void SetImageType(EFillImageType mode) { m_Fill.SetImageType(mode); }
    void SetColorFillType(EFillColorType mode) { m_Fill.SetColorFillType(mode); }
    bool SetBitmap(const wchar_t* path) { return m_Fill.SetBitmap(path); }
    void SetTextureTransparent(double opacity) { m_Fill.SetTextureTransparent(opacity); }
    void UpdateTileBrushTransparent() { m_Fill.UpdateTileBrushTransparent(); }
    COLORREF GetSolidColor() const { return m_Fill.GetSolidColor(); }
    COLORREF GetSolidColor2() const { return m_Fill.GetSolidColor2(); }
    bool SetSolidColor(const COLORREF& color) { return m_Fill.SetSolidColor(color); }
    bool SetSolidColor2(const COLORREF& color) { return m_Fill.SetSolidColor2(color); }
    /// Valid until the fill's image changes.
    const wchar_t* GetImagePath() const { return m_Fill.m_strImagePath.GetString(); }
    float GetTextureBrushZoomFactor() const { return m_Fill.GetTextureBrushZoomFactor(); }
    int GetImageWidth() const { return m_Fill.GetImageWidth(); }
    int GetImageHeight() const { return m_Fill.GetImageHeight(); }
    void Render(Gdiplus::Graphics& g, const CRect& rect, float zoom, bool highQuality) {
        m_Fill.Render(g, rect, zoom, highQuality);
    }
    /// A white solid colour fill; the size stays.
    void Clear() { m_Fill.Clear(); }

    void SetPredefinedSize(const CSize& /*size*/) {}
    /// Takes every member of `size`, its name and edit size included; the fill stays.
    void SetPredefinedPage(const SCollagePageSize& size) { SCollagePageSize::operator=(size); }

    FillPattern m_Fill;
};
