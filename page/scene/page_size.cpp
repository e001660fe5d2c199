#include <tessarine/page/scene/page_size.h>

#include "page/scene/page_size_units.h"

#include <utility>

using tessarine::scene::ConvertLength;
using tessarine::scene::ExpressInAllUnits;
using tessarine::scene::LengthInUnits;
using tessarine::scene::UnitLabel;

std::vector<SCollagePageSize> SCollagePageSize::s_PredefinedPageArray;

namespace {

constexpr wchar_t kWallpaperName[] = L"Desktop Wallpaper";

}  // namespace

SCollagePageSize::SCollagePageSize() {
    RefreshActualSize();
}

void SCollagePageSize::SetSize(float width, float height) {
    m_fWidth = width;
    m_fHeight = height;
    RefreshActualSize();
}

void SCollagePageSize::SetDPI(int dpi) {
    m_iDPI = dpi;
    RefreshActualSize();
}

void SCollagePageSize::SetLandscape(bool landscape) {
    if (landscape != m_bLandscape) {
        std::swap(m_fWidth, m_fHeight);
    }
    m_bLandscape = landscape;
    RefreshActualSize();
}

void SCollagePageSize::SetWallpaperSize(int width, int height) {
    m_fWidth = static_cast<float>(width);
    m_fHeight = static_cast<float>(height);
    m_iUnit = UNIT_PIXEL;
    m_bLandscape = true;
    m_strName = kWallpaperName;
    RefreshActualSize();
}

void SCollagePageSize::ConvertSizeUnit(int unit) {
    m_fWidth = static_cast<float>(ConvertLength(m_fWidth, m_iUnit, unit, m_iDPI));
    m_fHeight = static_cast<float>(ConvertLength(m_fHeight, m_iUnit, unit, m_iDPI));
    m_iUnit = unit;
    RefreshActualSize();
}

void SCollagePageSize::RefreshActualSize() {
    LengthInUnits width;
    LengthInUnits height;
    if (!ExpressInAllUnits(m_fWidth, m_iUnit, m_iDPI, width) ||
        !ExpressInAllUnits(m_fHeight, m_iUnit, m_iDPI, height)) {
        return;
    }
    m_PixelSize = {static_cast<float>(width.pixel), static_cast<float>(height.pixel)};
    m_MMSize = {static_cast<float>(width.mm), static_cast<float>(height.mm)};
    m_InchSize = {static_cast<float>(width.inch), static_cast<float>(height.inch)};
}

Gdiplus::SizeF SCollagePageSize::GetSizeByUnit() const {
    switch (m_iUnit) {
        case UNIT_MM:
            return m_MMSize;
        case UNIT_INCH:
            return m_InchSize;
        default:
            return m_PixelSize;
    }
}

CString SCollagePageSize::GetPageUnitString() const {
    return UnitLabel(m_iUnit);
}

CString SCollagePageSize::GetPageSizeInfoString() const {
    return GetPageSizeInfoString(m_iUnit);
}

CString SCollagePageSize::GetPageSizeInfoString(int unit) const {
    const Gdiplus::SizeF size = unit == m_iUnit     ? Gdiplus::SizeF(m_fWidth, m_fHeight)
                                : unit == UNIT_MM   ? m_MMSize
                                : unit == UNIT_INCH ? m_InchSize
                                                    : m_PixelSize;
    const double width = size.Width;
    const double height = size.Height;
    switch (unit) {
        case UNIT_PIXEL:
            return tessarine::Format(L"%.0f x %.0f %s", width, height, UnitLabel(unit));
        case UNIT_MM:
            return tessarine::Format(L"%.1f x %.1f %s", width, height, UnitLabel(unit));
        case UNIT_INCH:
            return tessarine::Format(L" %.2f%s x %.2f%s ", width, UnitLabel(unit), height,
                                     UnitLabel(unit));
        default:
            return {};
    }
}

void SCollagePageSize::AddPredefinedPage(float width, float height, int dpi, int unit,
                                         const wchar_t* name, int editWidth, int editHeight,
                                         bool landscape) {
    SCollagePageSize size;
    size.m_fWidth = width;
    size.m_fHeight = height;
    size.m_iDPI = dpi;
    size.m_iUnit = unit;
    size.m_strName = name ? name : L"";
    size.m_EditSize = {static_cast<float>(editWidth), static_cast<float>(editHeight)};
    size.m_bLandscape = landscape;
    size.RefreshActualSize();
    s_PredefinedPageArray.push_back(size);
}

SCollagePageSize* SCollagePageSize::GetPredefinedPage(int index) {
    if (index < 0 || index >= GetPredefinedPageCount()) {
        return nullptr;
    }
    return &s_PredefinedPageArray[static_cast<size_t>(index)];
}

int SCollagePageSize::GetPredefinedPageCount() {
    return static_cast<int>(s_PredefinedPageArray.size());
}
