#pragma once

#include <tessarine/foundation/fill_kinds.h>
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/graphics/graphics_path.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/types.h>

#include <memory>

/// How an area is filled: with a colour (solid, or a two-colour gradient) or with an image
/// (tiled, fitted, stretched or covering). The image is held in `m_Texture` at the file's full
/// size; tiling uses `m_pTileBrush`, made from the same file with the image's transparency built
/// in.
///
/// All members are public data. Writing the kind, the modes, the colours or the tile factor
/// directly rebuilds nothing; the image and its transparency change through `SetBitmap`,
/// `SetTextureTransparent` and `UpdateTileBrushTransparent`.
///
/// Ownership: the fill owns its texture and its tile brush. A copy holds no pixels of the
/// source: it reloads the image from the path, so it holds what the file holds then, and nothing
/// when the file has gone. A fill whose file is missing or does not decode has no image and no
/// tile brush, and draws nothing in any image mode.
class TESSARINE_API FillPattern {
public:
    /// An image fill in tile mode without an image: it draws nothing until it gets one.
    FillPattern();
    FillPattern(const FillPattern& other);
    FillPattern& operator=(const FillPattern& other);
    ~FillPattern();

    void SetType(EFillType type) { m_eFillType = type; }
    void SetColorFillType(EFillColorType mode) { m_eColorFillType = mode; }
    /// Rebuilds the tile brush when `mode` is tile.
    void SetImageType(EFillImageType mode);
    /// Rebuilds the tile brush at once in tile mode; the other modes use the value when they draw.
    void SetTextureTransparent(double opacity);

    /// Loads the file at `path` and rebuilds the tile brush, unless the file is missing or `path`
    /// is the one already held (letter case counts). The path is stored in every case. True when
    /// the fill holds an image afterwards, which may be an older one when the file is missing.
    bool SetBitmap(const wchar_t* path);
    /// Reloads the image from the current path and rebuilds the tile brush with the current
    /// transparency; nothing when no file exists there.
    void UpdateTileBrushTransparent();

    COLORREF GetSolidColor() const { return m_crSolidColor; }
    COLORREF GetSolidColor2() const { return m_crSolidColor2; }
    bool SetSolidColor(const COLORREF& color);
    bool SetSolidColor2(const COLORREF& color);

    CString GetImagePath() const { return m_strImagePath; }
    float GetTextureBrushZoomFactor() const { return m_fTextureBrushZoomFactor; }
    /// The image's size; 0 without one.
    int GetImageWidth() const { return m_Texture.GetWidth(); }
    int GetImageHeight() const { return m_Texture.GetHeight(); }

    /// Fills `rect`, in view pixels; `zoom` maps page pixels to view pixels. An image fill sets
    /// the graphics' interpolation and smoothing (high quality or default) and leaves them so.
    /// Tiles start at the origin of the graphics' space; a covering image reaches beyond `rect`
    /// and the caller's clip bounds it.
    void Render(Gdiplus::Graphics& graphics, const CRect& rect, float zoom, bool highQuality);
    /// Fills `path`; `rect` places the gradients. Of the image modes only tile draws into a path.
    void RenderPath(Gdiplus::Graphics& graphics, const CRect& rect, Gdiplus::GraphicsPath& path,
                    float zoom, bool highQuality);

    /// A white solid colour fill. The texture keeps its image.
    void Clear();

    EFillType m_eFillType = FILL_IMAGE;
    EFillImageType m_eImageType = FILL_IMAGE_TILE;
    EFillColorType m_eColorFillType = FILL_COLOR_SOLID;
    COLORREF m_crSolidColor = RGB(255, 255, 255);
    COLORREF m_crSolidColor2 = RGB(0, 0, 0);
    CString m_strImagePath;
    TextureObject m_Texture;
    std::unique_ptr<Gdiplus::TextureBrush> m_pTileBrush;
    float m_fTextureBrushZoomFactor = 1.0f;
    double m_dTextureTransparent = 1.0;

private:
    void RebuildTileBrush();
};
