#include <tessarine/page/scene/calendar_object.h>

#include <algorithm>

namespace {

constexpr int kDefaultDaysInMonth = 30;
constexpr int kDefaultYear = 2011;
constexpr int kDefaultMonth = 5;
constexpr wchar_t kDefaultFontName[] = L"Tahoma";
constexpr WORD kCentred = 1;
constexpr COLORREF kDefaultFillColor = 0x646464;

constexpr int kCalendarShadowAlpha = 100;
constexpr int kCalendarShadowSmooth = 1;
constexpr int kCalendarShadowOffset = 3;
const CRect kInitialCalendarRect{0, 0, 20, 20};

}  // namespace

tagCalendarData::tagCalendarData()
    : DayOffset(0),
      DaysInMonth(kDefaultDaysInMonth),
      DaysInPreviousMonth(kDefaultDaysInMonth),
      Year(kDefaultYear),
      Month(kDefaultMonth),
      ShowYear(true),
      ShowMonth(true),
      ShowWeekHeader(true),
      ShowWeekNumber(false),
      Language(CALENDAR_ENGLISH),
      FontName{},
      Bold(false),
      Italic(false),
      Underline(false),
      FontColor(0),
      AlignType(kCentred),
      BackgroundType(CALENDAR_BACKGROUND_NONE),
      BackgroundImage{},
      FillColor(kDefaultFillColor) {
    std::copy(std::begin(kDefaultFontName), std::end(kDefaultFontName), FontName);
}

SCalendarObject::SCalendarObject() : SCalendarObject(nullptr) {}

SCalendarObject::SCalendarObject(SceneGraph* page) : SSceneObject(page) {
    ResetData(page);
}

SCalendarObject::SCalendarObject(const SCalendarObject& other)
    : SCalendarObject(other.m_pSceneGraph) {
    *this = other;
}

SCalendarObject& SCalendarObject::operator=(const SCalendarObject& other) {
    if (this == &other) {
        return *this;
    }
    SSceneObject::operator=(other);
    m_fCalendarScaleX = other.m_fCalendarScaleX;
    m_fCalendarScaleY = other.m_fCalendarScaleY;
    m_rcCalendar = other.m_rcCalendar;
    m_CalendarData = other.m_CalendarData;
    return *this;
}

SCalendarObject::~SCalendarObject() = default;

void SCalendarObject::ResetData(SceneGraph* /*page*/) {
    m_fCalendarScaleX = 1.0f;
    m_fCalendarScaleY = 1.0f;
    m_rcCalendar = kInitialCalendarRect;
    m_bShadowEnabled = false;
    m_dwShadowColor = 0;
    m_iShadowAlpha = kCalendarShadowAlpha;
    m_iShadowSmooth = kCalendarShadowSmooth;
    m_iShadowOffsetX = kCalendarShadowOffset;
    m_iShadowOffsetY = kCalendarShadowOffset;
}

void SCalendarObject::OnResizing() {
    if (m_rcCalendar.Width() != 0) {
        m_fCalendarScaleX =
            static_cast<float>(m_rcBoundingBox.Width()) / static_cast<float>(m_rcCalendar.Width());
    }
    if (m_rcCalendar.Height() != 0) {
        m_fCalendarScaleY = static_cast<float>(m_rcBoundingBox.Height()) /
                            static_cast<float>(m_rcCalendar.Height());
    }
}
