/*
 * Holds the state of a text object: its record, its natural rectangle and the two scales that
 * relate that rectangle to the bounding box. Laying out the text goes from scale to box, while
 * OnResizing goes the other way.
 */
#include <tessarine/page/scene/text_object.h>
#include <tessarine/platform/system/cstring.h>

namespace {

constexpr int kTextShadowAlpha = 100;
constexpr int kTextShadowSmooth = 1;
constexpr int kTextShadowOffset = 3;
constexpr COLORREF kTextShadowColor = 0;
const CRect kInitialTextRect{0, 0, 20, 20};

}  // namespace

STextObject::STextObject() : STextObject(nullptr) {}

STextObject::STextObject(SceneGraph* page) : SSceneObject(page) {
    InitTextInfo(&m_TextInfo);
    ResetData(page);
}

// Delegating first gives every field its default, so the assignment works on a complete object.
STextObject::STextObject(const STextObject& other) : STextObject(other.m_pSceneGraph) {
    *this = other;
}

STextObject& STextObject::operator=(const STextObject& other) {
    if (this == &other) {
        return *this;
    }
    SSceneObject::operator=(other);
    m_TextInfo = other.m_TextInfo;
    m_fTextScaleX = other.m_fTextScaleX;
    m_fTextScaleY = other.m_fTextScaleY;
    m_rcText = other.m_rcText;
    return *this;
}

STextObject::~STextObject() = default;

void STextObject::ResetData(SceneGraph* /*page*/) {
    m_fTextScaleX = 1.0f;
    m_fTextScaleY = 1.0f;
    m_rcText = kInitialTextRect;
    m_bShadowEnabled = false;
    m_dwShadowColor = kTextShadowColor;
    m_iShadowAlpha = kTextShadowAlpha;
    m_iShadowSmooth = kTextShadowSmooth;
    m_iShadowOffsetX = kTextShadowOffset;
    m_iShadowOffsetY = kTextShadowOffset;
}

// Changes the record alone; the texture shows the new words once SetTextFormat has run.
void STextObject::SetText(const wchar_t* text) {
    tessarine::CopyToField(m_TextInfo.text, text != nullptr ? text : L"");
}

void STextObject::OnResizing() {
    if (m_rcText.Width() != 0) {
        // A box 300 wide over a natural width of 200 gives 1.5. A natural side of 0 leaves the
        // previous scale, as there is nothing to divide by.
        m_fTextScaleX =
            static_cast<float>(m_rcBoundingBox.Width()) / static_cast<float>(m_rcText.Width());
    }
    if (m_rcText.Height() != 0) {
        m_fTextScaleY =
            static_cast<float>(m_rcBoundingBox.Height()) / static_cast<float>(m_rcText.Height());
    }
}
