/*
 * Renders a month calendar into the object's texture. SetCalendar stores the settings, measures a
 * grid from the font, allocates a bitmap of that size, paints background, title, weekday names and
 * days in that order, and last resizes the bounding box. MeasureGrid and DrawMonth must agree: a
 * line or column that one draws needs room made for it by the other.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/calendar_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/system/cstring.h>

#include "calendar_names.h"
#include "text_font.h"
#include "text_geometry.h"

#include <cstdint>
#include <memory>

namespace {

constexpr wchar_t kWidestDay[] = L"30";
// Seven days and one spare column, which is used when week numbers push the days to the right.
constexpr int kGridColumns = 8;
// One row more than the six weeks. With the extra line that the title and the weekday row each
// add, both fit.
constexpr int kGridRows = 7;
constexpr int kWeekRows = 6;
constexpr int kDaysInWeek = 7;

// Starts from the preferences font and replaces face, italic and underline. Bold is not set here;
// SetCalendar hands it to MakeDrawingFont separately.
LOGFONTW CalendarLogFont(const tagCalendarData& data) {
    LOGFONTW logfont = Preferences::m_OriginalFont.lf;
    tessarine::CopyToField(logfont.lfFaceName, tessarine::FieldText(data.FontName).GetString());
    logfont.lfItalic = data.Italic ? 1 : 0;
    logfont.lfUnderline = data.Underline ? 1 : 0;
    return logfont;
}

/// The cell and the whole of a month as rendered: cells twice as wide as the widest day number
/// and a third higher; the title and the weekday row add a line each, the week numbers a number.
struct MonthGrid {
    int cellWidth;
    int cellHeight;
    int width;
    int height;
};

// If "30" measures 20 by 15, a cell is 40 by 20 and the grid 320 by 140. Title and weekday row
// raise the height to 170, where the eight rows drawn need 160; week numbers raise the width to
// 340, where eight columns need 320.
MonthGrid MeasureGrid(CDC& dc, const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                      const tagCalendarData& data) {
    Gdiplus::RectF measured;
    Gdiplus::Graphics measuring(dc.GetSafeHdc());
    measuring.MeasureString(kWidestDay, -1, &font, Gdiplus::PointF(0, 0), &format, &measured);
    const float w = measured.Width;
    const float h = measured.Height;

    MonthGrid grid{};
    grid.cellWidth = tessarine::Truncate(2 * w);
    grid.cellHeight = tessarine::Truncate(h / 3 + h);
    // Multiplied in 64 bits, since a very large cell could overflow int before the result is
    // narrowed.
    grid.width = tessarine::Saturate(std::int64_t{kGridColumns} * grid.cellWidth);
    grid.height = tessarine::Saturate(std::int64_t{kGridRows} * grid.cellHeight);
    if (data.ShowYear || data.ShowMonth) {
        grid.height = tessarine::Truncate(static_cast<float>(grid.height) + h);
    }
    if (data.ShowWeekHeader) {
        grid.height = tessarine::Truncate(static_cast<float>(grid.height) + h);
    }
    if (data.ShowWeekNumber) {
        grid.width = tessarine::Truncate(static_cast<float>(grid.width) + w);
    }
    return grid;
}

/// The cells of one rendering and what they are drawn with.
class MonthPainter {
public:
    MonthPainter(Gdiplus::Graphics& graphics, const Gdiplus::Font& font,
                 const Gdiplus::StringFormat& format, COLORREF color, Gdiplus::REAL cellWidth,
                 Gdiplus::REAL cellHeight)
        : m_graphics(graphics),
          m_font(font),
          m_format(format),
          m_brush(OpaqueColor(color)),
          m_cellWidth(cellWidth),
          m_cellHeight(cellHeight) {}

    void Cell(const CString& text, int column, int row) {
        Text(text, static_cast<Gdiplus::REAL>(column) * m_cellWidth, m_cellWidth,
             static_cast<Gdiplus::REAL>(row));
    }
    void Title(const CString& text, Gdiplus::REAL width) { Text(text, 0, width, 0); }

private:
    void Text(const CString& text, Gdiplus::REAL x, Gdiplus::REAL width, Gdiplus::REAL row) {
        const Gdiplus::RectF cell(x, row * m_cellHeight, width, m_cellHeight);
        m_graphics.DrawString(text.GetString(), -1, &m_font, cell, &m_format, &m_brush);
    }

    // References, not copies: the graphics, font and format must outlive the painter.
    Gdiplus::Graphics& m_graphics;
    const Gdiplus::Font& m_font;
    const Gdiplus::StringFormat& m_format;
    Gdiplus::SolidBrush m_brush;
    Gdiplus::REAL m_cellWidth;
    Gdiplus::REAL m_cellHeight;
};

// Needs at least one of the two flags set. Both together give the month's name and the year; one
// alone gives a bare number, so June without its year reads 6.
CString TitleText(const tagCalendarData& data) {
    if (data.ShowYear && data.ShowMonth) {
        return tessarine::Format(L"%s    %d", CalendarMonthName(data.Language, data.Month),
                                 data.Year);
    }
    return tessarine::Format(L"%d", data.ShowYear ? data.Year : data.Month);
}

// Any other background type leaves the bitmap as allocated, and so does an image that fails to
// load.
void DrawBackground(Gdiplus::Graphics& graphics, const tagCalendarData& data, int width,
                    int height) {
    if (data.BackgroundType == CALENDAR_BACKGROUND_COLOR) {
        const Gdiplus::SolidBrush brush(OpaqueColor(data.FillColor));
        graphics.FillRectangle(&brush, 0, 0, width, height);
    } else if (data.BackgroundType == CALENDAR_BACKGROUND_IMAGE) {
        const CString path = tessarine::FieldText(data.BackgroundImage);
        Gdiplus::Bitmap image(path.GetString());
        if (image.GetLastStatus() == Gdiplus::Ok) {
            graphics.DrawImage(&image, 0, 0, width, height);
        }
    }
}

void DrawMonth(MonthPainter& painter, const tagCalendarData& data, int width) {
    int row = 0;
    if (data.ShowYear || data.ShowMonth) {
        painter.Title(TitleText(data), static_cast<Gdiplus::REAL>(width));
        ++row;
    }
    // Week numbers take column 0 and move the days one column on.
    const int firstDayColumn = data.ShowWeekNumber ? 1 : 0;
    if (data.ShowWeekHeader) {
        for (int day = 0; day < kDaysInWeek; ++day) {
            painter.Cell(CalendarDayName(data.Language, day), firstDayColumn + day, row);
        }
        ++row;
    }
    for (int week = 0; week < kWeekRows; ++week, ++row) {
        if (data.ShowWeekNumber) {
            // Numbers the rows of this month from 1 to 6, not the weeks of the year.
            painter.Cell(tessarine::Format(L"%d", week + 1), 0, row);
        }
        for (int column = 0; column < kDaysInWeek; ++column) {
            // DayOffset is the day number of the first cell, 0 or less when the month starts later
            // in the week. With -2, columns 0 to 2 of the first row give -2, -1 and 0 and stay
            // blank, column 3 shows 1, and 31 falls in week 4, column 5.
            const std::int64_t day = std::int64_t{data.DayOffset} + kDaysInWeek * week + column;
            if (day >= 1 && day <= data.DaysInMonth) {
                painter.Cell(tessarine::Format(L"%d", static_cast<int>(day)),
                             firstDayColumn + column, row);
            }
        }
    }
}

}  // namespace

void SCalendarObject::SetCalendar(tagCalendarData& data) {
    m_CalendarData = data;
    ViewDC dc;
    const std::unique_ptr<Gdiplus::Font> font = MakeDrawingFont(
        dc.Get().GetSafeHdc(), CalendarLogFont(m_CalendarData), m_CalendarData.Bold);
    Gdiplus::StringFormat format(0, 0);
    format.SetAlignment(TextAlignment(m_CalendarData.AlignType));
    const MonthGrid grid = MeasureGrid(dc.Get(), *font, format, m_CalendarData);
    // Set before the allocation, so it takes the new size even when there is no bitmap to draw on;
    // the bounding box then keeps its old one.
    m_rcCalendar = CRect(0, 0, grid.width, grid.height);

    m_Texture.AllocateBitmap(PixelSide(static_cast<float>(grid.width)),
                             PixelSide(static_cast<float>(grid.height)),
                             Gdiplus::PixelFormat32bppARGB);
    if (m_Texture.GetRenderBitmap() == nullptr) {
        return;
    }
    {
        // The block destroys this Graphics before ForceUpdate, so drawing on the bitmap has ended
        // by then.
        Gdiplus::Graphics graphics(m_Texture.GetRenderBitmap());
        if (graphics.GetLastStatus() != Gdiplus::Ok) {
            return;
        }
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
        DrawBackground(graphics, m_CalendarData, grid.width, grid.height);
        MonthPainter painter(graphics, *font, format, m_CalendarData.FontColor,
                             static_cast<Gdiplus::REAL>(grid.cellWidth),
                             static_cast<Gdiplus::REAL>(grid.cellHeight));
        DrawMonth(painter, m_CalendarData, grid.width);
    }
    // Left and top stay put; right and bottom follow from the grid size and the object's own
    // scale.
    m_rcBoundingBox.right =
        ScaledEnd(m_rcBoundingBox.left, static_cast<float>(grid.width), m_fCalendarScaleX);
    m_rcBoundingBox.bottom =
        ScaledEnd(m_rcBoundingBox.top, static_cast<float>(grid.height), m_fCalendarScaleY);
    ForceUpdateRenderRect();
    m_Texture.ForceUpdate();
}
