#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/cached_bitmap.h>

#include "page/imaging/texture_bitmaps.h"

using tessarine::texture::kArgb;

TextureObject::TextureObject() = default;

TextureObject::TextureObject(const TextureObject& other) : TextureObject() {
    *this = other;
}

TextureObject& TextureObject::operator=(const TextureObject& other) {
    if (this == &other) {
        return *this;
    }
    if (other.m_pRenderBitmap) {
        // The copy shares the pixels until one of the two bitmaps is written.
        Gdiplus::Bitmap* copy = other.m_pRenderBitmap->Clone(
            0, 0, static_cast<Gdiplus::INT>(other.m_pRenderBitmap->GetWidth()),
            static_cast<Gdiplus::INT>(other.m_pRenderBitmap->GetHeight()), kArgb);
        ReleaseRenderBitmap();
        m_pRenderBitmap = copy;
        m_bLinked = false;
    }
    DropCache();
    m_strFilePath = other.m_strFilePath;
    m_bHasMask = other.m_bHasMask;
    m_bRenderCached = other.m_bRenderCached;
    m_rcCropRect = other.m_rcCropRect;
    m_bCropEnabled = other.m_bCropEnabled;
    m_dTransparency = other.m_dTransparency;
    m_bEdited = other.m_bEdited;
    return *this;
}

TextureObject::~TextureObject() {
    Clear();
}

int TextureObject::GetBitmapWidth() const {
    return m_pRenderBitmap ? static_cast<int>(m_pRenderBitmap->GetWidth()) : 0;
}

int TextureObject::GetBitmapHeight() const {
    return m_pRenderBitmap ? static_cast<int>(m_pRenderBitmap->GetHeight()) : 0;
}

int TextureObject::GetThumbWidth() const {
    return m_pThumbnail ? static_cast<int>(m_pThumbnail->GetWidth()) : 0;
}

int TextureObject::GetThumbHeight() const {
    return m_pThumbnail ? static_cast<int>(m_pThumbnail->GetHeight()) : 0;
}

int TextureObject::GetWidth() const {
    return m_bCropEnabled ? GetCropWidth() : GetBitmapWidth();
}

int TextureObject::GetHeight() const {
    return m_bCropEnabled ? GetCropHeight() : GetBitmapHeight();
}

int TextureObject::GetCropWidth() const {
    return m_pRenderBitmap ? m_rcCropRect.Width() : 0;
}

int TextureObject::GetCropHeight() const {
    return m_pRenderBitmap ? m_rcCropRect.Height() : 0;
}

void TextureObject::SetCropRect(const CRect& crop) {
    m_rcCropRect = crop;
    if (!crop.IsRectEmpty()) {
        m_bCropEnabled = true;
    }
}

void TextureObject::GetPixel(int x, int y, Gdiplus::Color* color) const {
    Gdiplus::Color read;
    if (m_pRenderBitmap && color && m_pRenderBitmap->GetPixel(x, y, &read) == Gdiplus::Ok) {
        *color = read;
    }
}

void TextureObject::SetPixel(int x, int y, const Gdiplus::Color& color) {
    if (m_pRenderBitmap) {
        m_pRenderBitmap->SetPixel(x, y, color);
    }
}

void TextureObject::SetRenderBitmap(Gdiplus::Bitmap* bitmap) {
    if (!bitmap) {
        return;
    }
    if (bitmap == m_pRenderBitmap) {
        // Handing back the bitmap already held keeps it, and its owner.
        DropCache();
        m_dTransparency = 1.0;
        return;
    }
    Clear();
    ReleaseRenderBitmap();
    m_pRenderBitmap = bitmap;
    m_bLinked = false;
    ForceUpdate();
}

void TextureObject::AssignRenderBitmap(Gdiplus::Bitmap* bitmap, unsigned int pixelFormat) {
    Gdiplus::Bitmap* clone = nullptr;
    if (bitmap) {
        clone = bitmap->Clone(0, 0, static_cast<Gdiplus::INT>(bitmap->GetWidth()),
                              static_cast<Gdiplus::INT>(bitmap->GetHeight()),
                              static_cast<Gdiplus::PixelFormat>(pixelFormat));
    }
    Clear();
    ReleaseRenderBitmap();
    m_pRenderBitmap = clone;
    m_bLinked = false;
    ForceUpdate();
}

int TextureObject::SetLinkedRenderImage(Gdiplus::Bitmap* bitmap) {
    if (!bitmap) {
        return 0;
    }
    if (m_pRenderBitmap && !m_bLinked) {
        Clear();
    }
    m_pRenderBitmap = bitmap;
    m_bLinked = true;
    m_bEdited = false;
    ForceUpdate();
    return 1;
}

void TextureObject::AllocateBitmap(unsigned int width, unsigned int height,
                                   unsigned int pixelFormat) {
    Clear();
    ReleaseRenderBitmap();
    m_pRenderBitmap = tessarine::texture::NewBitmap(width, height, pixelFormat).release();
    m_bLinked = false;
    ForceUpdate();
}

void TextureObject::Clear() {
    if (!m_bLinked) {
        ReleaseRenderBitmap();
    }
    DropCache();
    m_dTransparency = 1.0;
}

void TextureObject::ForceUpdate() {
    m_CachedSize = CSize(0, 0);
}

void TextureObject::ReleaseRenderBitmap() {
    if (!m_bLinked) {
        delete m_pRenderBitmap;
    }
    m_pRenderBitmap = nullptr;
}

void TextureObject::DropCache() {
    delete m_pThumbnail;
    m_pThumbnail = nullptr;
    delete m_pCachedBitmap;
    m_pCachedBitmap = nullptr;
    ForceUpdate();
}
