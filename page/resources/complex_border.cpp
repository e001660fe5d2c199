/*
 * Draws a picture frame from an image file and applies it, with an optional mask, to a photo's
 * texture. The constructor reads just the margins; frame and mask are decoded on first use. A null
 * bitmap pointer means not loaded yet, while a file that fails to decode leaves a bitmap of zero
 * size, so it is not tried again and the size checks before drawing pass over it.
 */
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/page/resources/border.h>
#include <tessarine/page/resources/frame_files.h>
#include <tessarine/platform/graphics/bitmap.h>

SComplexBorder::SComplexBorder(const wchar_t* name, const wchar_t* imagePath,
                               const wchar_t* maskPath, const wchar_t* frmPath)
    : SBorder(name, imagePath, 0),
      m_strMaskPath(maskPath),
      m_strImagePath(imagePath),
      m_strFrmPath(frmPath) {
    // Runs in the body, once the members are built, because the loader writes the margins through
    // this object. A file that does not load brings up a message box; an empty path is passed over
    // in silence.
    LoadFrameParameters(frmPath);
}

SComplexBorder::~SComplexBorder() = default;

void SComplexBorder::Render(CDC*, CRect&) {}

void SComplexBorder::RenderGdiPlus(Gdiplus::Graphics& graphics, const CRect& rect,
                                   bool highQuality) {
    if (NeedUpdateTexture()) {
        UpdateTexture();
    }
    if (highQuality) {
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
        graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
    } else {
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeDefault);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeDefault);
    }
    if (GetBoarderImageWidth() > 0 && GetBoarderImageHeight() > 0) {
        // Stretches the whole image over the rectangle, whatever its proportions.
        graphics.DrawImage(m_pFrameBitmap.get(), static_cast<Gdiplus::INT>(rect.left),
                           static_cast<Gdiplus::INT>(rect.top),
                           static_cast<Gdiplus::INT>(rect.Width()),
                           static_cast<Gdiplus::INT>(rect.Height()));
    }
}

// The decoded file is let go at once; the frame keeps a 32-bit copy of its own size.
void SComplexBorder::UpdateTexture() {
    m_pFrameBitmap.reset();
    Gdiplus::Bitmap decoded(m_strImagePath, FALSE);
    const Gdiplus::INT width = static_cast<Gdiplus::INT>(decoded.GetWidth());
    const Gdiplus::INT height = static_cast<Gdiplus::INT>(decoded.GetHeight());
    // A file that did not decode reports 0 by 0, and there is nothing to clone.
    if (width > 0 && height > 0) {
        m_pFrameBitmap.reset(decoded.Clone(0, 0, width, height, Gdiplus::PixelFormat32bppARGB));
    }
    if (!m_pFrameBitmap) {
        // The zero-size bitmap keeps the pointer non-null. Without it NeedUpdateTexture would stay
        // true and each draw would open the bad file again.
        m_pFrameBitmap = std::make_unique<Gdiplus::Bitmap>(0, 0, Gdiplus::PixelFormat32bppARGB);
    }
}

void SComplexBorder::UpdateResourceW() {
    if (NeedUpdateTexture()) {
        UpdateTexture();
    }
    if (IsMaskEmpty()) {
        LoadMaskImage();
    }
}

bool SComplexBorder::NeedUpdateTexture() const {
    return !m_pFrameBitmap;
}

int SComplexBorder::GetBoarderImageWidth() const {
    return m_pFrameBitmap ? static_cast<int>(m_pFrameBitmap->GetWidth()) : 0;
}

int SComplexBorder::GetBoarderImageHeight() const {
    return m_pFrameBitmap ? static_cast<int>(m_pFrameBitmap->GetHeight()) : 0;
}

// A mask that does not decode hides nothing, rather than all of the photo.
void SComplexBorder::ApplyTo(TextureObject& texture) {
    // Either bitmap may still be null here, for instance when the frame has not been drawn yet.
    UpdateResourceW();
    if (m_pMaskBitmap && m_pMaskBitmap->GetWidth() > 0 && m_pMaskBitmap->GetHeight() > 0) {
        texture.SetAlphaFromBitmap(*m_pMaskBitmap);
    }
    if (GetBoarderImageWidth() > 0 && GetBoarderImageHeight() > 0) {
        texture.AddOverlyImage(*m_pFrameBitmap);
    }
}

bool SComplexBorder::LoadFrameParameters(const wchar_t* frmPath) {
    return !tessarine::IsNullOrEmpty(frmPath) && tessarine::LoadFrameMargins(*this, frmPath);
}

void SComplexBorder::LoadMaskImage() {
    m_pMaskBitmap.reset();
    // With no mask path the pointer stays null, which ApplyTo takes as no mask.
    if (!m_strMaskPath.IsEmpty()) {
        m_pMaskBitmap = std::make_unique<Gdiplus::Bitmap>(m_strMaskPath, FALSE);
    }
}

bool SComplexBorder::IsMaskEmpty() const {
    return !m_pMaskBitmap;
}
