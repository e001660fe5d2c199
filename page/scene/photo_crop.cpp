#include <tessarine/foundation/rectangles.h>
#include <tessarine/page/scene/photo_object.h>

void SPhotoObject::SetCropRect(const CRect& crop) {
    if (crop.IsRectEmpty()) {
        return;
    }
    const std::lock_guard lock(m_ResourceLock);
    m_rcCrop = crop;
    m_Texture.SetCropRect(m_rcCrop);
    m_Texture.ForceUpdate();
}

void SPhotoObject::MoveCropRect(int dx, int dy) {
    const std::lock_guard lock(m_ResourceLock);
    m_rcCrop.OffsetRect(dx, dy);
    m_Texture.SetCropRect(m_rcCrop);
    m_Texture.ForceUpdate();
}

void SPhotoObject::RestrictCropRect(CRect& rect) {
    const std::lock_guard lock(m_ResourceLock);
    const int width = m_rcCrop.Width();
    const int height = m_rcCrop.Height();
    const CRect image = WholeImage();
    if (rect.left < 0) {
        rect.left = 0;
        rect.right = width;
    }
    if (rect.top < 0) {
        rect.top = 0;
        rect.bottom = height;
    }
    if (rect.right > image.right) {
        rect.right = image.right;
        rect.left = image.right - width;
    }
    if (rect.bottom > image.bottom) {
        rect.bottom = image.bottom;
        rect.top = image.bottom - height;
    }
    m_rcCrop = rect;
}

CRect SPhotoObject::CenteredCrop(const CRect& pictureArea) const {
    float scale = 1.0f;
    return ZoomRect(pictureArea, WholeImage(), scale);
}

void SPhotoObject::AutoCropRect() {
    const std::lock_guard lock(m_ResourceLock);
    SetCropRect(CenteredCrop(CalcPhotoRenderRectByFrameParameters(m_rcRender)));
}

CRect SPhotoObject::GetBestFitCropRect() {
    const std::lock_guard lock(m_ResourceLock);
    return CenteredCrop(m_rcRender);
}

void SPhotoObject::CropPhotoWhenFrameResizing() {
    const std::lock_guard lock(m_ResourceLock);
    CRect crop = CenteredCrop(CalcPhotoRenderRectByFrameParameters(m_rcRender));
    if (crop.IsRectEmpty()) {
        return;
    }
    // The new crop keeps the centre of the old one, so that the part of the picture the user
    // chose stays in view while the frame changes shape.
    if (!m_rcCrop.IsRectEmpty()) {
        const CPoint centre = m_rcCrop.CenterPoint();
        crop.OffsetRect(centre.x - crop.Width() / 2 - crop.left,
                        centre.y - crop.Height() / 2 - crop.top);
    }
    SetCropRect(RestrictRect(crop, WholeImage()));
}
