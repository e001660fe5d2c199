/*
 * Sets a photo to its empty state, copies photos and answers simple questions about their
 * decoration. The constructors go through ResetData; the copy constructor then assigns, so what
 * the assignment leaves out keeps its reset value. The end of a resize only marks the mask, and a
 * later paint does the work.
 */
#include <tessarine/page/scene/photo_object.h>

namespace {

constexpr wchar_t kNoMask[] = L"masknull";

}  // namespace

SPhotoObject::SPhotoObject() {
    ResetData(nullptr);
}

SPhotoObject::SPhotoObject(SceneGraph* page) : SSceneObject(page) {
    ResetData(page);
}

SPhotoObject::SPhotoObject(const SPhotoObject& other) : SSceneObject(other.m_pSceneGraph) {
    ResetData(other.m_pSceneGraph);
    *this = other;
}

void SPhotoObject::ResetData(SceneGraph* /*page*/) {
    const std::lock_guard lock(m_ResourceLock);
    m_iAngle = 0;
    m_strImagePath.Empty();
    // RecordRequestedMask compares with this name to tell that no mask is wanted.
    m_strAlphaMaskName = kNoMask;
    m_bAlphaMaskEnabled = false;
    m_bAlphaMaskDirty = false;
    m_bBorderDirty = false;
    m_rcCrop.SetRectEmpty();
    m_bPendingAutoCrop = false;
    m_bBorderEnabled = false;
    m_strBorderName.Empty();
    m_iBorderType = BORDER_COLOR;
    m_ColorBorder.Reset();
    m_bUpdateThreadRunning = false;
    m_rcPendingFit.SetRectEmpty();
    m_bPendingFit = false;
    m_bImageChanged = false;
    m_bMaskChanged = false;
    m_iRotateAngle = 0;
}

SPhotoObject& SPhotoObject::operator=(const SPhotoObject& other) {
    if (this == &other) {
        return *this;
    }
    // Taking both together avoids a deadlock when two threads assign a pair of photos to each
    // other. It also waits for a load due on either photo, unless this thread already holds that
    // photo.
    const std::scoped_lock lock(m_ResourceLock, other.m_ResourceLock);
    SSceneObject::operator=(other);
    // The copied cache shows what the source had painted; its pending paints come along.
    m_bAlphaMaskDirty = other.m_bAlphaMaskDirty;
    m_bBorderDirty = other.m_bBorderDirty;
    m_strImagePath = other.m_strImagePath;
    m_rcCrop = other.m_rcCrop;
    m_strAlphaMaskName = other.m_strAlphaMaskName;
    m_bAlphaMaskEnabled = other.m_bAlphaMaskEnabled;
    if (m_bAlphaMaskEnabled) {
        EnalbeAlphaMask(true, m_strAlphaMaskName);
    }
    m_strBorderName = other.m_strBorderName;
    m_bBorderEnabled = other.m_bBorderEnabled;
    m_iBorderType = other.m_iBorderType;
    m_ColorBorder = other.m_ColorBorder;
    if (m_bBorderEnabled) {
        ReapplyBorder();
    }
    m_iRotateAngle = other.m_iRotateAngle;
    return *this;
}

bool SPhotoObject::BoarderEnabled() const {
    return m_bBorderEnabled;
}

bool SPhotoObject::AlphaMaskEnabled() const {
    return m_bAlphaMaskEnabled;
}

// The type alone says nothing, since a freshly reset photo has BORDER_COLOR with its border off.
bool SPhotoObject::IsColorBorderEnabled() const {
    return m_bBorderEnabled && m_iBorderType == BORDER_COLOR;
}

bool SPhotoObject::IsComplexBorderEnabled() const {
    return m_bBorderEnabled && m_iBorderType == BORDER_FRAME;
}

void SPhotoObject::OnResizeEnd() {
    const std::lock_guard lock(m_ResourceLock);
    if (m_bAlphaMaskEnabled) {
        // UpdateDecoration rebuilds the mask at the next paint and clears this flag.
        m_bAlphaMaskDirty = true;
    }
}

void SPhotoObject::RenderDefaultImage(CDC* /*dc*/, CRect& /*rect*/) {}
