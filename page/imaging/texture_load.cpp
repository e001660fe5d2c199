#include <tessarine/foundation/charset.h>
#include <tessarine/foundation/paths.h>
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/kit/image.h>

#include "page/imaging/shared_photos.h"

#include <string>
#include <utility>

bool TextureObject::LoadImageW(const wchar_t* path, const CRect* maxRect) {
    ReleaseRenderBitmap();
    m_bLinked = false;
    m_bEdited = false;
    const CString file = path ? path : L"";
    // Textures that load the same file for the same size share its pixels.
    tessarine::PixelBuffer pixels =
        tessarine::photos::LoadWorking(file, maxRect ? *maxRect : CRect());
    if (!pixels.IsEmpty()) {
        m_pRenderBitmap = tessarine::MakeBitmap(std::move(pixels)).release();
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
