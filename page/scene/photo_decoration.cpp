#include <tessarine/foundation/preferences.h>
#include <tessarine/page/resources/alpha_mask.h>
#include <tessarine/page/resources/border_manager.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/platform/graphics/bitmap.h>

#include <memory>

namespace {

constexpr wchar_t kNoMask[] = L"masknull";

bool AutoCropAfterDecorating(bool autoCrop) {
    return autoCrop && Preferences::m_bAutoCropPhoto && !Preferences::m_bKeepRatioWhenResize;
}

}  // namespace

void SPhotoObject::TurnBorderOn(int type, bool autoCrop) {
    m_bAlphaMaskEnabled = false;
    // A mask switched off before this border must not switch the border off at the next render.
    m_bAlphaMaskDirty = false;
    m_bBorderEnabled = true;
    m_iBorderType = type;
    if (AutoCropAfterDecorating(autoCrop)) {
        AutoCropRect();
    }
    m_bBorderDirty = true;
    m_Texture.ForceUpdate();
}

void SPhotoObject::ApplyBorder(const wchar_t* name, bool autoCrop) {
    const std::lock_guard lock(m_ResourceLock);
    m_strBorderName = name;
    TurnBorderOn(BORDER_FRAME, autoCrop);
}

void SPhotoObject::ApplyColorBorder(const SColorBorderProp& border, bool autoCrop) {
    const std::lock_guard lock(m_ResourceLock);
    m_ColorBorder = border;
    TurnBorderOn(BORDER_COLOR, autoCrop);
}

void SPhotoObject::ReapplyBorder() {
    if (IsColorBorderEnabled()) {
        ApplyColorBorder(SColorBorderProp(m_ColorBorder), false);
    } else {
        ApplyBorder(CString(m_strBorderName), false);
    }
}

void SPhotoObject::ClearBorder() {
    const std::lock_guard lock(m_ResourceLock);
    if (!m_bBorderEnabled) {
        return;
    }
    m_bBorderEnabled = false;
    m_strBorderName.Empty();
    m_bBorderDirty = false;
    m_Texture.ForceUpdate();
}

void SPhotoObject::ClearBoarderAndMask() {
    const std::lock_guard lock(m_ResourceLock);
    if (m_bBorderEnabled || m_bAlphaMaskEnabled) {
        return;
    }
    m_strBorderName.Empty();
    m_strAlphaMaskName = kNoMask;
    m_bBorderDirty = false;
    m_bAlphaMaskDirty = false;
    m_Texture.ForceUpdate();
}

void SPhotoObject::EnalbeAlphaMask(bool on, const wchar_t* name) {
    const std::lock_guard lock(m_ResourceLock);
    m_bAlphaMaskEnabled = on;
    m_strAlphaMaskName = name;
    m_bAlphaMaskDirty = true;
    const bool borderWasOn = m_bBorderEnabled;
    if (borderWasOn) {
        m_bBorderEnabled = false;
        m_bBorderDirty = false;
        m_Texture.ForceUpdate();
    }
    if (!on || borderWasOn) {
        m_Texture.ClearAlpha();
    }
}

void SPhotoObject::ClearAlphaMask() {
    const std::lock_guard lock(m_ResourceLock);
    m_bAlphaMaskEnabled = false;
    m_strAlphaMaskName = kNoMask;
    m_bAlphaMaskDirty = false;
    // The mask was painted into the display cache alone; a cache rebuilt from the working bitmap
    // shows the picture's own transparency again.
    m_Texture.ForceUpdate();
}

SBorder* SPhotoObject::GetBoarderByName() {
    const std::lock_guard lock(m_ResourceLock);
    return BoarderManager::GetInstance()->GetBoarder(m_strBorderName);
}

SComplexBorder* SPhotoObject::GetComplexBoarderByName() {
    const std::lock_guard lock(m_ResourceLock);
    return BoarderManager::GetInstance()->GetComplexBoarder(m_strBorderName);
}

SAlphaMask* SPhotoObject::GetAlphaMaskByName() {
    const std::lock_guard lock(m_ResourceLock);
    if (m_strAlphaMaskName == kNoMask) {
        return nullptr;
    }
    return AlphaMaskManager::GetInstance()->GetMask(m_strAlphaMaskName);
}

bool SPhotoObject::UpdateAlphaMask() {
    const std::lock_guard lock(m_ResourceLock);
    if (m_bBorderEnabled) {
        m_bBorderEnabled = false;
        m_Texture.ClearAlpha();
    }
    SAlphaMask* mask = m_bAlphaMaskEnabled ? GetAlphaMaskByName() : nullptr;
    if (mask) {
        const std::unique_ptr<Gdiplus::Bitmap> image(Gdiplus::Bitmap::FromFile(mask->GetKey()));
        if (image && image->GetLastStatus() == Gdiplus::Ok) {
            m_Texture.SetAlphaFromBitmap(*image);
            return true;
        }
    }
    ClearAlphaMask();
    return false;
}

void SPhotoObject::UpdateBoarder() {
    const std::lock_guard lock(m_ResourceLock);
    if (m_iBorderType == BORDER_FRAME) {
        if (SComplexBorder* frame = GetComplexBoarderByName()) {
            frame->ApplyTo(m_Texture);
        }
        return;
    }
    PrepareColorBorder();
}

void SPhotoObject::PrepareColorBorder() {
    const std::lock_guard lock(m_ResourceLock);
    m_Texture.AddOverlayColorRect(m_ColorBorder, DrawZoom(), ReferenceLength());
}
