#include <tessarine/page/scene/calendar_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/projectfile/xml_loader.h>

#include "projectfile/image_paths.h"
#include "projectfile/object_elements.h"

#include <algorithm>

namespace tessarine::projectfile {

void WriteCalendar(AttributeWriter& out, WriteContext& context, const SCalendarObject& calendar) {
    const tagCalendarData& data = calendar.m_CalendarData;
    out.Int("Type", SCENE_OBJECT_CALENDAR);
    out.Int("Angle", calendar.m_iAngle);
    WriteBoundingBox(out, calendar.m_rcBoundingBox);
    WriteVisibility(out, calendar);
    out.Real("CalendarScaleX", calendar.m_fCalendarScaleX);
    out.Real("CalendarScaleY", calendar.m_fCalendarScaleY);
    out.Int("CalendarDayOffset", data.DayOffset);
    out.Int("CalendarDaysInMonth", data.DaysInMonth);
    out.Int("CalendarDaysInPreviousMonth", data.DaysInPreviousMonth);
    out.Int("CalendarYear", data.Year);
    out.Int("CalendarMonth", data.Month);
    out.Bool("CalendarShowYear", data.ShowYear);
    out.Bool("CalendarShowMonth", data.ShowMonth);
    out.Bool("CalendarShowWeekHeader", data.ShowWeekHeader);
    out.Bool("CalendarShowWeekNumber", data.ShowWeekNumber);
    out.Int("CalendarLanguage", data.Language);
    out.Text("CalendarFontName", data.FontName);
    out.Bool("CalendarBold", data.Bold);
    out.Bool("CalendarItalic", data.Italic);
    out.Bool("CalendarUnderline", data.Underline);
    out.Int("CalendarFontColor", static_cast<int>(data.FontColor));
    out.Int("CalendarAlignType", data.AlignType);
    out.Int("CalendarBackgroundType", data.BackgroundType);
    WriteImagePath(out, context, "CalendarBackgroundImage", data.BackgroundImage,
                   XMLLoader::IMAGE_CALENDAR, OutsidePath::AsHeld, context.format.textEncoding);
    out.Int("CalendarFillColor", static_cast<int>(data.FillColor));
}

void ReadCalendar(const AttributeReader& in, const ReadContext& context, SceneGraph& page) {
    CRect box = ReadBoundingBox(in);
    tagCalendarData data;
    in.Int("CalendarDayOffset", data.DayOffset);
    in.Int("CalendarDaysInMonth", data.DaysInMonth);
    in.Int("CalendarDaysInPreviousMonth", data.DaysInPreviousMonth);
    in.Int("CalendarYear", data.Year);
    in.Int("CalendarMonth", data.Month);
    in.Bool("CalendarShowYear", data.ShowYear);
    in.Bool("CalendarShowMonth", data.ShowMonth);
    in.Bool("CalendarShowWeekHeader", data.ShowWeekHeader);
    in.Bool("CalendarShowWeekNumber", data.ShowWeekNumber);
    in.Int("CalendarLanguage", data.Language);
    in.Text("CalendarFontName", data.FontName, kCalendarFontNameChars);
    in.Bool("CalendarBold", data.Bold);
    in.Bool("CalendarItalic", data.Italic);
    in.Bool("CalendarUnderline", data.Underline);
    in.Colour("CalendarFontColor", data.FontColor);
    in.Word("CalendarAlignType", data.AlignType);
    in.Word("CalendarBackgroundType", data.BackgroundType);
    if (const std::optional<CString> path =
            ReadImagePath(in, context, "CalendarBackgroundImage", context.format.textEncoding,
                          context.format.calendarPathAsStored)) {
        const int count = std::min(path->GetLength(), kCalendarImagePathChars - 1);
        std::copy_n(path->GetString(), count, data.BackgroundImage);
        data.BackgroundImage[count] = L'\0';
    }
    in.Colour("CalendarFillColor", data.FillColor);

    SSceneObject* object = page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_CALENDAR);
    SCalendarObject* calendar = object ? object->CheckCalendarType() : nullptr;
    if (!calendar) {
        return;
    }
    ReadVisibility(in, *calendar);
    in.Int("Angle", calendar->m_iAngle);
    calendar->SetCalendar(data);
    calendar->SetBoundingBox(box);
    calendar->ForceUpdateRenderRect();
    const std::optional<double> scaleX = in.FindReal("CalendarScaleX");
    if (scaleX) {
        calendar->m_fCalendarScaleX = ToStoredFloat(*scaleX);
    }
    if (scaleX || !context.format.guardedAttributes) {
        if (const std::optional<double> scaleY = in.FindReal("CalendarScaleY")) {
            calendar->m_fCalendarScaleY = ToStoredFloat(*scaleY);
        }
    }
}

}  // namespace tessarine::projectfile
