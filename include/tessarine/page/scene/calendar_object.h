#pragma once

#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/types.h>

inline constexpr int kCalendarFontNameChars = 32;     ///< the terminating NUL included
inline constexpr int kCalendarImagePathChars = 1024;  ///< the terminating NUL included

/// The languages of a calendar's names.
enum ECalendarLanguage : int {
    CALENDAR_ENGLISH = 0,
    CALENDAR_GERMAN = 1,
    CALENDAR_SPANISH = 2,
    CALENDAR_CHINESE = 3,
    CALENDAR_CHINESE_OTHER = 4,
};

/// What lies behind a calendar's grid.
enum ECalendarBackground : WORD {
    CALENDAR_BACKGROUND_NONE = 0,
    CALENDAR_BACKGROUND_COLOR = 1,
    CALENDAR_BACKGROUND_IMAGE = 2,
};

/// How one month is shown. A plain record, copied whole by assignment. No dates are computed: the
/// record says which day number the first cell of the grid has and how long the month is.
struct TESSARINE_API tagCalendarData {
    /// The defaults: May 2011 of 30 days starting on Monday, titled, with weekday names in
    /// English, black centred Tahoma and no background.
    tagCalendarData();

    int DayOffset;  ///< the day number of the grid's first cell; the 1st is in cell 1 - DayOffset
    int DaysInMonth;
    int DaysInPreviousMonth;  ///< numbers the leading cells, which are not drawn
    int Year;
    int Month;  ///< 1 to 12
    bool ShowYear;
    bool ShowMonth;
    bool ShowWeekHeader;
    bool ShowWeekNumber;  ///< rows numbered from 1 in a first column
    int Language;         ///< an `ECalendarLanguage`; any other value counts as English
    wchar_t FontName[kCalendarFontNameChars];
    bool Bold;
    bool Italic;
    bool Underline;
    COLORREF FontColor;
    WORD AlignType;       ///< within each cell: 0 near, 1 centre, 2 far
    WORD BackgroundType;  ///< an `ECalendarBackground`
    wchar_t BackgroundImage[kCalendarImagePathChars];
    COLORREF FillColor;
};

/// A month on a page as a grid of day numbers, with an optional title row, row of weekday names
/// and column of week numbers. Setting the record renders the month once, at the view's
/// resolution, into the texture at its natural size; the object then draws that image stretched
/// to its bounding box, and its scales are the bounding box's size over the natural size.
/// A calendar never draws a shadow.
///
/// The object keeps its own copy of the record, and the rendered month lives in its texture; the
/// background image is only named by its path and read at each rendering. An image that does
/// not load leaves the grid without a background, and a texture that cannot get its memory
/// leaves the bounding box as it was.
class TESSARINE_API SCalendarObject : public SSceneObject {
public:
    SCalendarObject();
    explicit SCalendarObject(SceneGraph* page);
    /// An object constructed for `other`'s page and assigned from it.
    SCalendarObject(const SCalendarObject& other);
    SCalendarObject& operator=(const SCalendarObject& other);
    ~SCalendarObject() override;

    SCalendarObject* CheckCalendarType() override { return this; }
    int GetObjectType() const override { return SCENE_OBJECT_CALENDAR; }
    /// Draws the rendered month stretched into `rect`, turned by the angle.
    void RenderGdiPlus(Gdiplus::Graphics& g, const CRect& rect, bool highQuality) override;
    /// The scales from the bounding box over the natural size; a natural side of 0 keeps its
    /// scale.
    void OnResizing() override;

    /// Scales 1, natural size (0, 0, 20, 20) and the shadow values of calendars; `page` is not
    /// used.
    void ResetData(SceneGraph* page);

    /// Stores `data` and renders the month: the texture gets it at its natural size and the
    /// bounding box keeps its top-left corner and the scales. A month that measures nothing
    /// leaves an empty texture and the bounding box as it was.
    void SetCalendar(tagCalendarData& data);

    tagCalendarData m_CalendarData;
    float m_fCalendarScaleX = 1.0f;
    float m_fCalendarScaleY = 1.0f;
    /// The natural size of the last rendering, from (0, 0), in view pixels of that rendering.
    CRect m_rcCalendar{0, 0, 20, 20};
};
