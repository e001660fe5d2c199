#include <tessarine/foundation/charset.h>
#include <tessarine/foundation/paths.h>
#include <tessarine/foundation/rectangles.h>
#include <tessarine/page/imaging/exif.h>
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/kit/image.h>

#include "page/imaging/texture_bitmaps.h"

#include <algorithm>
#include <memory>
#include <string>

using tessarine::texture::kArgb;

namespace {

/// The decoded size, or its shape fitted into `maxRect` when it is larger; a very thin image
/// keeps at least one pixel a side.
CSize TargetSize(const Gdiplus::Bitmap& decoded, const CRect* maxRect) {
    const int width = static_cast<int>(decoded.GetWidth());
    const int height = static_cast<int>(decoded.GetHeight());
    if (!maxRect || maxRect->IsRectEmpty() ||
        (width <= maxRect->Width() && height <= maxRect->Height())) {
        return {width, height};
    }
    float scale = 1.0f;
    const CRect fitted = ResizeRect(CRect(0, 0, width, height), *maxRect, scale);
    return {std::max(1, fitted.Width()), std::max(1, fitted.Height())};
}

}  // namespace

bool TextureObject::LoadImageW(const wchar_t* path, const CRect* maxRect) {
    ReleaseRenderBitmap();
    m_bLinked = false;
    m_bEdited = false;
    const CString file = path ? path : L"";
    const std::unique_ptr<Gdiplus::Bitmap> decoded(CheckExifOrientation(file));
    if (tessarine::texture::HoldsPixels(decoded.get())) {
        const CSize size = TargetSize(*decoded, maxRect);
        m_pRenderBitmap = ScaleBitmap(decoded.get(), static_cast<unsigned int>(size.cx),
                                      static_cast<unsigned int>(size.cy), kArgb, nullptr,
                                      Gdiplus::InterpolationModeHighQualityBicubic);
        if (!tessarine::texture::HoldsPixels(m_pRenderBitmap)) {
            ReleaseRenderBitmap();
        }
    }
    ForceUpdate();
    m_strFilePath = file;
    m_iFileType = FindType(FindExtension(file).MakeLower());
    return m_pRenderBitmap != nullptr;
}

bool TextureObject::SaveRenderBitmapAsImage(const wchar_t* path) {
    if (!path || !*path || FindType(FindExtension(path).MakeLower()) == IMAGE_FILE_UNKNOWN ||
        !m_pRenderBitmap) {
        return false;
    }
    FCObjImage image;
    if (!image.FromBitmap(*m_pRenderBitmap)) {
        return false;
    }
    std::string ansi(static_cast<std::size_t>(winGetSizeANSI(path)), '\0');
    winToANSI(ansi.data(), path, static_cast<int>(ansi.size()));
    return image.Save(ansi.c_str());
}
