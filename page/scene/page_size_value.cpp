#include <tessarine/page/scene/page_size.h>

#include "page/scene/page_size_units.h"

using tessarine::scene::ConvertLength;
using tessarine::scene::ExpressInAllUnits;
using tessarine::scene::LengthInUnits;
using tessarine::scene::SelectUnit;
using tessarine::scene::UnitLabel;

namespace {

constexpr double kDefaultValue = 800.0;
constexpr int kDefaultDPI = 300;

}  // namespace

SCollageUnitValue::SCollageUnitValue() {
    ResetData();
}

SCollageUnitValue::SCollageUnitValue(double value, int dpi, int unit) {
    ResetData(value, dpi, unit);
}

void SCollageUnitValue::ResetData() {
    ResetData(kDefaultValue, kDefaultDPI, UNIT_PIXEL);
}

void SCollageUnitValue::ResetData(double value, int dpi, int unit) {
    m_dValue = value;
    m_iDPI = dpi;
    m_iUnit = unit;
    RefreshActualSize();
}

void SCollageUnitValue::SetSize(double value) {
    m_dValue = value;
    RefreshActualSize();
}

void SCollageUnitValue::SetDPI(int dpi) {
    m_iDPI = dpi;
    RefreshActualSize();
}

void SCollageUnitValue::ConvertSizeUnit(int unit) {
    m_dValue = ConvertLength(m_dValue, m_iUnit, unit, m_iDPI);
    m_iUnit = unit;
    RefreshActualSize();
}

void SCollageUnitValue::RefreshActualSize() {
    LengthInUnits value;
    if (ExpressInAllUnits(m_dValue, m_iUnit, m_iDPI, value)) {
        m_dPixel = value.pixel;
        m_dMM = value.mm;
        m_dInch = value.inch;
    }
}

double SCollageUnitValue::GetSizeByUnit() const {
    return GetSizeByUnit(m_iUnit);
}

double SCollageUnitValue::GetSizeByUnit(int unit) const {
    return SelectUnit({m_dPixel, m_dMM, m_dInch}, unit);
}

CString SCollageUnitValue::GetSizeString() const {
    switch (m_iUnit) {
        case UNIT_PIXEL:
            return tessarine::Format(L"%.0f", GetSizeByUnit());
        case UNIT_MM:
            return tessarine::Format(L"%.1f", GetSizeByUnit());
        case UNIT_INCH:
            return tessarine::Format(L"%.2f", GetSizeByUnit());
        default:
            return {};
    }
}

CString SCollageUnitValue::GetPageUnitString() const {
    return UnitLabel(m_iUnit);
}
