#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/background.h>

void Preferences::ConstructBackground(Background* background) {
    if (!background) {
        return;
    }
    FillPattern& fill = background->m_Fill;
    fill.m_eFillType = m_BackgroundType;
    fill.m_eImageType = m_BackgroundImageType;
    fill.m_eColorFillType = m_BackgroundColorFillType;
    fill.m_fTextureBrushZoomFactor = m_fTextureBrushZoomFactor;

    background->m_fWidth = m_BackgroundWidth;
    background->m_fHeight = m_BackgroundHeight;
    background->m_bLandscape = m_bBackgroundLandscape;
    background->m_iUnit = m_iBackUnitType;
    background->m_strName = m_strBackDescription;
    background->RefreshActualSize();

    fill.m_crSolidColor = RGB(m_FillColorR, m_FillColorG, m_FillColorB);
    fill.m_crSolidColor2 = RGB(m_FillColor2R, m_FillColor2G, m_FillColor2B);
    fill.SetBitmap(m_BackgroundImagePath);
}

void Preferences::FromBackground(Background* background) {
    if (!background) {
        return;
    }
    const FillPattern& fill = background->m_Fill;
    m_BackgroundType = fill.m_eFillType;
    m_BackgroundImageType = fill.m_eImageType;
    m_BackgroundColorFillType = fill.m_eColorFillType;
    m_fTextureBrushZoomFactor = fill.m_fTextureBrushZoomFactor;

    m_BackgroundWidth = background->m_fWidth;
    m_BackgroundHeight = background->m_fHeight;
    m_bBackgroundLandscape = background->m_bLandscape;
    m_iBackUnitType = background->m_iUnit;
    m_strBackDescription = background->m_strName;

    m_FillColorR = GetRValue(fill.m_crSolidColor);
    m_FillColorG = GetGValue(fill.m_crSolidColor);
    m_FillColorB = GetBValue(fill.m_crSolidColor);
    m_FillColor2R = GetRValue(fill.m_crSolidColor2);
    m_FillColor2G = GetGValue(fill.m_crSolidColor2);
    m_FillColor2B = GetBValue(fill.m_crSolidColor2);
    m_BackgroundImagePath = fill.m_strImagePath;
}
