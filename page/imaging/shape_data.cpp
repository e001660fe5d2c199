/*
 * Keeps the kind, outline and fill of a drawn shape, and turns the stored line width into the
 * width to draw.
 */
#include <tessarine/page/imaging/shapes.h>
#include <tessarine/platform/system/numeric.h>

SShapeData::SShapeData() {
    ResetData();
}

SShapeData::SShapeData(const SShapeData& other) = default;

// The members are listed by hand here while the copy constructor is defaulted, so a new member has
// to be added to this list too.
SShapeData& SShapeData::operator=(const SShapeData& other) {
    if (this == &other) {
        return *this;
    }
    m_eShapeType = other.m_eShapeType;
    m_iLineType = other.m_iLineType;
    m_dLineWidth = other.m_dLineWidth;
    m_iLineUnit = other.m_iLineUnit;
    m_crLineColor = other.m_crLineColor;
    m_FillPattern = other.m_FillPattern;
    return *this;
}

SShapeData::~SShapeData() = default;

void SShapeData::ResetData() {
    m_eShapeType = SHAPE_RECTANGLE;
    m_iLineType = 0;
    m_dLineWidth = 1.0;
    m_iLineUnit = SHAPE_LINE_UNIT_PERCENT;
    m_crLineColor = RGB(0, 0, 0);
    m_FillPattern.SetType(FILL_COLOR);
    m_FillPattern.SetColorFillType(FILL_COLOR_SOLID);
    m_FillPattern.SetSolidColor(RGB(255, 255, 255));
    m_FillPattern.SetSolidColor2(RGB(0, 0, 0));
}

// A percentage is taken of `referenceLength` and loses its fraction: 1.0 of 350 is 3.5 and gives
// 3. In another unit the stored width is returned as it is.
double SShapeData::GetRenderLineWidth(int referenceLength) const {
    if (m_iLineUnit != SHAPE_LINE_UNIT_PERCENT) {
        return m_dLineWidth;
    }
    return tessarine::Truncate(m_dLineWidth / 100.0 * referenceLength);
}
