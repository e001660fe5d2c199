/*
 * Collects the rectangles of one template and turns away those without any area, leaving the list
 * unchanged.
 */
#include <tessarine/projectfile/photo_template.h>

bool PhotoTemplateUnit::Add(const tagRECT& rect) {
    const CRect place(rect);
    if (place.IsRectEmpty()) {
        return false;
    }
    m_RectList.push_back(place);
    return true;
}

void PhotoTemplateUnit::Load(const wchar_t* /*path*/) {}

void PhotoTemplateUnit::Save(const wchar_t* /*path*/) {}
