/*
 * Saves a drawn photo to an image file and refits its render rectangle to the picture's
 * proportions. UpdateRenderRectbyPhoto starts from the remembered cell, and its mode picks between
 * ZoomRect's result, ExtractRect's covering rectangle and ComprehensiveRect's middle between the
 * two. The bounding box is then updated from the new render rectangle.
 */
#include <tessarine/foundation/charset.h>
#include <tessarine/foundation/paths.h>
#include <tessarine/foundation/rectangles.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/kit/image.h>
#include <tessarine/platform/system/numeric.h>

#include <cstdlib>
#include <memory>
#include <string>

bool SPhotoObject::FastSaveToPicture(CDC* /*dc*/, const wchar_t* path) {
    if (!path || *path == L'\0') {
        return false;
    }
    // The type is checked before anything is drawn, so an unsupported extension costs no
    // rendering.
    CString extension = FindExtension(path);
    if (FindType(extension.MakeLower()) == IMAGE_FILE_UNKNOWN) {
        return false;
    }
    const std::lock_guard lock(m_ResourceLock);
    const std::unique_ptr<Gdiplus::Bitmap> bitmap(RenderToTexture(0, 0));
    FCObjImage image;
    if (!bitmap || !image.FromBitmap(*bitmap)) {
        return false;
    }
    const int size = winGetSizeANSI(path);
    std::string ansi(static_cast<size_t>(size), '\0');
    winToANSI(ansi.data(), path, size);
    return image.Save(ansi.c_str());
}

CRect SPhotoObject::ExtractRect(CRect& image, CRect& bound, float& /*scale*/) {
    const int boundWidth = bound.Width();
    const int boundHeight = bound.Height();
    if (image.Width() <= 0 || image.Height() <= 0 || boundWidth <= 0 || boundHeight <= 0) {
        return bound;
    }
    const double imageRatio = static_cast<double>(image.Width()) / image.Height();
    const double boundRatio = static_cast<double>(boundWidth) / boundHeight;
    int width = boundWidth;
    int height = boundHeight;
    // The side that falls short is lengthened until the bound is covered. An image of 400 by 200
    // in a bound of 100 by 100 at the origin gives a width of 200 and a left edge of -50.
    if (boundRatio < imageRatio) {
        width = tessarine::Truncate(height * imageRatio);
    } else {
        height = tessarine::Truncate(width / imageRatio);
    }
    const int left = bound.left - std::abs(boundWidth - width) / 2;
    const int top = bound.top - std::abs(boundHeight - height) / 2;
    return {left, top, left + width, top + height};
}

CRect SPhotoObject::ComprehensiveRect(CRect& cover, CRect& fit) {
    // The edges lie about halfway between the two rectangles when they share a centre: a cover
    // from -50 to 150 and a fit from 0 to 100 give -25 to 125.
    const int dw = cover.Width() - fit.Width();
    const int dh = cover.Height() - fit.Height();
    const int left = cover.left + dw / 4;
    const int top = cover.top + dh / 4;
    return {left, top, left + fit.Width() + dw / 2, top + fit.Height() + dh / 2};
}

void SPhotoObject::UpdateRenderRectbyPhoto(int mode) {
    if (mode < 1 || mode > 3) {
        return;
    }
    const std::lock_guard lock(m_ResourceLock);
    // The cell is kept once set, so changing modes does not build on the box left by the previous
    // mode.
    if (m_rcFitCell.IsRectEmpty()) {
        m_rcFitCell = GetBoundingBox();
    }
    CRect cell = m_rcFitCell;
    SetBoundingBox(cell);
    UpdateRenderRectByBoundingBox();
    const Gdiplus::Bitmap* bitmap = m_Texture.GetRenderBitmap();
    CRect render = m_rcRender;
    if (!bitmap || render.IsRectEmpty()) {
        return;
    }
    CRect image(render.left, render.top, render.left + static_cast<int>(bitmap->GetWidth()),
                render.top + static_cast<int>(bitmap->GetHeight()));
    if (image.IsRectEmpty()) {
        return;
    }
    float scale = 1.0f;
    CRect fitted = ZoomRect(image, render, scale);
    if (mode == 2) {
        fitted = ExtractRect(image, render, scale);
    } else if (mode == 3) {
        CRect cover = ExtractRect(image, render, scale);
        fitted = ComprehensiveRect(cover, fitted);
    }
    m_rcRender = fitted;
    UpdateBoundingBoxByRenderRect();
}
