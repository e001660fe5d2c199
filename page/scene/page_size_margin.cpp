#include <tessarine/page/scene/page_size.h>

#include "page/scene/page_size_units.h"

using tessarine::scene::ConvertLength;
using tessarine::scene::ExpressInAllUnits;
using tessarine::scene::LengthInUnits;

SBackMargin::SBackMargin() {
    RefreshActualSize();
}

void SBackMargin::SetMargin(float left, float top, float right, float bottom) {
    m_dLeft = left;
    m_dTop = top;
    m_dRight = right;
    m_dBottom = bottom;
    RefreshActualSize();
}

void SBackMargin::ConvertSizeUnit(int unit) {
    for (double* margin : {&m_dLeft, &m_dRight, &m_dTop, &m_dBottom}) {
        *margin = ConvertLength(*margin, m_iUnit, unit, m_iDPI);
    }
    m_iUnit = unit;
    RefreshActualSize();
}

void SBackMargin::RefreshActualSize() {
    LengthInUnits left;
    LengthInUnits top;
    LengthInUnits right;
    LengthInUnits bottom;
    if (!ExpressInAllUnits(m_dLeft, m_iUnit, m_iDPI, left) ||
        !ExpressInAllUnits(m_dTop, m_iUnit, m_iDPI, top) ||
        !ExpressInAllUnits(m_dRight, m_iUnit, m_iDPI, right) ||
        !ExpressInAllUnits(m_dBottom, m_iUnit, m_iDPI, bottom)) {
        return;
    }
    const auto pair = [](double x, double y) {
        return Gdiplus::PointF(static_cast<float>(x), static_cast<float>(y));
    };
    m_PixelLT = pair(left.pixel, top.pixel);
    m_PixelRB = pair(right.pixel, bottom.pixel);
    m_MMLT = pair(left.mm, top.mm);
    m_MMRB = pair(right.mm, bottom.mm);
    m_InchLT = pair(left.inch, top.inch);
    m_InchRB = pair(right.inch, bottom.inch);
}

Gdiplus::PointF SBackMargin::GetMarginLTByUnit() const {
    switch (m_iUnit) {
        case UNIT_MM:
            return m_MMLT;
        case UNIT_INCH:
            return m_InchLT;
        default:
            return m_PixelLT;
    }
}

Gdiplus::PointF SBackMargin::GetMarginRBByUnit() const {
    switch (m_iUnit) {
        case UNIT_MM:
            return m_MMRB;
        case UNIT_INCH:
            return m_InchRB;
        default:
            return m_PixelRB;
    }
}
