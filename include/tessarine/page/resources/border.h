#pragma once

#include <tessarine/page/imaging/color_border.h>
#include <tessarine/platform/graphics/device_context.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>

#include <memory>

namespace Gdiplus {
class Bitmap;
}  // namespace Gdiplus

class SPhotoObject;
class TextureObject;

inline constexpr int kBorderNameChars = 128;  ///< the terminating NUL included

/// A frame that decorates a photo. Frames are owned by the frame library and destroyed through
/// their own type, never through this base.
///
/// The margins describe a frame image: the window through which the photo shows starts
/// `m_iMarginLeft` pixels from the image's left edge and `m_iMarginTop` from its top, and ends
/// `m_iMarginRight` and `m_iMarginBottom` pixels before its right and bottom edges.
class TESSARINE_API SBorder {
public:
    SBorder() = default;
    /// The name is cut to `kBorderNameChars` - 1 characters; the path is not kept.
    SBorder(const wchar_t* name, const wchar_t* path, int width);
    SBorder(const SBorder&) = default;
    SBorder& operator=(const SBorder&) = default;

    int GetWidth() const { return m_iWidth; }
    const wchar_t* GetName() const { return m_szName; }

    virtual void Render(CDC* dc, CRect& rect) = 0;
    virtual void RenderGdiPlus(Gdiplus::Graphics& graphics, const CRect& rect,
                               bool highQuality) = 0;
    virtual void Apply(SPhotoObject* photo);
    virtual void UpdateTexture();
    /// Loads what is missing.
    virtual void UpdateResourceW();
    virtual bool NeedUpdateTexture() const;
    /// The size of the frame image; 0 when there is none, which users must not divide by.
    virtual int GetBoarderImageWidth() const;
    virtual int GetBoarderImageHeight() const;

    int m_iWidth = 0;
    int m_iMarginLeft = 0;
    int m_iMarginRight = 0;
    int m_iMarginTop = 0;
    int m_iMarginBottom = 0;
    wchar_t m_szName[kBorderNameChars] = {};

protected:
    ~SBorder() = default;
};

/// A named colour frame: a width and a colour-border setting. It draws and applies nothing;
/// photos draw colour borders from their own setting.
class TESSARINE_API SColorBorder : public SBorder {
public:
    /// The setting starts white, 1 wide, in per cent, whatever `width` is.
    SColorBorder(const wchar_t* name, const wchar_t* path, int width);

    void Render(CDC* dc, CRect& rect) override;
    void RenderGdiPlus(Gdiplus::Graphics& graphics, const CRect& rect, bool highQuality) override;

    SColorBorderProp m_ColorBorderProp;
};

/// An image frame: a PNG image laid over the photo, with an optional mask image, whose dark
/// parts hide the photo, and optional margins read from a ".frm" file beside it.
///
/// The frame owns its two bitmaps. They are decoded when first needed and kept until the frame
/// is destroyed; an image that does not decode leaves an empty bitmap (size 0) in place, so it
/// is not tried again.
class TESSARINE_API SComplexBorder : public SBorder {
public:
    /// Reads the margin file when one is named; a margin file that does not load is reported to
    /// the user and leaves the margins at 0. Mask and margin-file paths may be empty.
    SComplexBorder(const wchar_t* name, const wchar_t* imagePath, const wchar_t* maskPath,
                   const wchar_t* frmPath);
    SComplexBorder(const SComplexBorder&) = delete;
    SComplexBorder& operator=(const SComplexBorder&) = delete;
    ~SComplexBorder();

    void Render(CDC* dc, CRect& rect) override;
    /// Draws the frame image stretched over `rect`. The modes set on `graphics` stay set:
    /// high-quality bilinear with high-quality pixel offset, or else the default interpolation
    /// and smoothing.
    void RenderGdiPlus(Gdiplus::Graphics& graphics, const CRect& rect, bool highQuality) override;
    /// Frames `photo`'s display cache as `ApplyTo` does, under the photo's lock; nothing for a
    /// null photo. Defined with the photo, whose layer lies above the frame's.
    void Apply(SPhotoObject* photo) override;
    void UpdateTexture() override;
    void UpdateResourceW() override;
    bool NeedUpdateTexture() const override;
    int GetBoarderImageWidth() const override;
    int GetBoarderImageHeight() const override;

    /// What applying the frame does to a photo's texture: its display cache first takes its alpha
    /// from the mask, where one decodes, then the frame image is laid over it. The photo's
    /// `Apply` hands its texture here.
    void ApplyTo(TextureObject& texture);

    /// False when there is no margin file or it did not load.
    bool LoadFrameParameters(const wchar_t* frmPath);
    void LoadMaskImage();
    bool IsMaskEmpty() const;

    const CString& GetImagePath() const { return m_strImagePath; }
    const CString& GetMaskPath() const { return m_strMaskPath; }
    const CString& GetFrmPath() const { return m_strFrmPath; }

    std::unique_ptr<Gdiplus::Bitmap> m_pFrameBitmap;
    std::unique_ptr<Gdiplus::Bitmap> m_pMaskBitmap;
    CString m_strMaskPath;
    CString m_strImagePath;
    CString m_strFrmPath;
};
