/*
 * Keeps a font as a heap-allocated handle that holds a copy of its LOGFONTW. Creation fails while
 * a handle is held, so DeleteObject has to come before the object is used for another font.
 */
#include <tessarine/platform/graphics/cfont.h>

#include "platform/graphics/text/text.h"

#include <cwchar>
#include <memory>

namespace {

constexpr int kScreenDotsPerInch = 96;
constexpr int kTenthsOfPointPerInch = 720;
constexpr BYTE kDefaultCharSet = 1;

}  // namespace

CFont::~CFont() {
    DeleteObject();
}

BOOL CFont::CreateFontIndirect(const LOGFONTW* logfont) {
    if (m_hObject != nullptr || logfont == nullptr) {
        return FALSE;
    }
    m_hObject = std::make_unique<HFONT__>(HFONT__{*logfont}).release();
    return TRUE;
}

BOOL CFont::CreatePointFont(int pointSize, const wchar_t* faceName, CDC* /*dc*/) {
    if (faceName == nullptr) {
        return FALSE;
    }
    LOGFONTW logfont{};
    // Tenths of a point to pixels: 120 gives 96 * 120 / 720 = 16, stored as -16. The wide type
    // keeps the product from overflowing.
    const long long height =
        static_cast<long long>(kScreenDotsPerInch) * pointSize / kTenthsOfPointPerInch;
    logfont.lfHeight = -static_cast<LONG>(height < 0 ? -height : height);
    logfont.lfCharSet = kDefaultCharSet;
    // Copying one character less than the array holds keeps the final zero from the cleared
    // structure.
    std::wcsncpy(logfont.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&logfont);
}

int CFont::GetLogFont(LOGFONTW* logfont) const {
    if (m_hObject == nullptr || logfont == nullptr) {
        return 0;
    }
    *logfont = m_hObject->logFont;
    return static_cast<int>(sizeof(LOGFONTW));
}

BOOL CFont::DeleteObject() {
    if (m_hObject == nullptr) {
        return FALSE;
    }
    std::unique_ptr<HFONT__> owned(m_hObject);
    m_hObject = nullptr;
    return TRUE;
}
