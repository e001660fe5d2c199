/*
 * Renders calendars into their textures and checks size, ink and pixels against a grid measured
 * separately. Grid works out the cell size from the default font, so the expected values follow
 * whatever the font measures on the machine. Render passes one set of data to the calendar and
 * returns the bitmap it drew; DayCells reduces that bitmap to text, and Expected draws the same
 * words directly for a comparison by pixel. The preferences' font has to be set up before the grid
 * is measured, which the order of the fixture's members ensures.
 */
#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/calendar_object.h>
#include <tessarine/platform/graphics/device_context.h>

#include "pixels.h"
#include "support/sandbox.h"

#include <array>
#include <limits>
#include <string>

namespace tessarine::test {
namespace {

/// The grid of a calendar drawn in the default font: what "30" measures in it.
struct Grid {
    // The font is the first member and so is ready when the body measures with it.
    Grid() : font(MakeFont()) {
        Gdiplus::StringFormat format;
        format.SetAlignment(Gdiplus::StringAlignmentCenter);
        const Gdiplus::RectF thirty = Measure(L"30", font, format);
        w = thirty.Width;
        h = thirty.Height;
        // A cell is two "30" wide and four thirds of one high, cut to whole pixels. With w = 17.4
        // and h = 24.6 that gives 34 x 32, and the cut must match the calendar's or the later
        // cells drift away from its text.
        cellWidth = static_cast<int>(2 * w);
        cellHeight = static_cast<int>(h / 3 + h);
    }
    static Gdiplus::Font MakeFont() {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        LOGFONTW logfont = Preferences::m_OriginalFont.lf;
        // Works on a copy, so the preferences keep their own face name.
        CopyToField(logfont.lfFaceName, L"Tahoma");
        const Gdiplus::Font deviceFont(dc.GetSafeHdc(), &logfont);
        // The size is cut to a whole number and then read as points, so 9.75 becomes 9.
        return Gdiplus::Font(L"Tahoma", static_cast<float>(static_cast<int>(deviceFont.GetSize())),
                             deviceFont.GetStyle(), Gdiplus::UnitPoint);
    }
    /// Cell `column` of row `row`, rows counted from the top of the image.
    CRect Cell(int column, int row) const {
        // Right and bottom are exclusive, so neighbours share an edge but no pixel. With cells of
        // 34 x 32, column 2 of row 1 is (68, 32, 102, 64).
        return {column * cellWidth, row * cellHeight, (column + 1) * cellWidth,
                (row + 1) * cellHeight};
    }

    Gdiplus::Font font;
    float w = 0;
    float h = 0;
    int cellWidth = 0;
    int cellHeight = 0;
};

class CalendarObjectTest : public Sandbox {
protected:
    // The returned bitmap belongs to the calendar, so callers finish with it before they render
    // again.
    const Gdiplus::Bitmap& Render(tagCalendarData data) {
        // Only the corner (30, 40) of this box lasts; the rendering replaces its 20 x 20 size with
        // the calendar's own.
        CRect box(30, 40, 50, 60);
        calendar.SetBoundingBox(box);
        calendar.SetCalendar(data);
        return *calendar.m_Texture.GetRenderBitmap();
    }
    /// Whether the day cells of the six week rows below title and header hold ink, as a text of
    /// '#' and '.' for each row.
    std::array<std::string, 6> DayCells(const Gdiplus::Bitmap& image, int firstColumn) const {
        std::array<std::string, 6> rows;
        for (int week = 0; week < 6; ++week) {
            for (int column = 0; column < 7; ++column) {
                // The offset of 2 skips the title and header rows, so both must be shown.
                // `firstColumn` is 1 when week numbers take up column 0.
                rows[week] += HasInk(image, grid.Cell(firstColumn + column, week + 2)) ? '#' : '.';
            }
        }
        return rows;
    }

    /// The font the host's preferences start with, in place before the grid measures it.
    struct OriginalFont {
        OriginalFont() { InitTextInfo(&Preferences::m_OriginalFont); }
    } originalFont;
    // Stays below `originalFont`: members are built in the order they are declared, and the grid
    // reads the preferences while it is built.
    Grid grid;
    SCalendarObject calendar;
};

TEST_F(CalendarObjectTest, StartsWithTheDefaultMonth) {
    // The later tests start from these defaults and change only what they need, so a new default
    // here moves their expected cells and titles too.
    const tagCalendarData data;
    EXPECT_EQ(data.DayOffset, 0);
    EXPECT_EQ(data.DaysInMonth, 30);
    EXPECT_EQ(data.DaysInPreviousMonth, 30);
    EXPECT_EQ(data.Year, 2011);
    EXPECT_EQ(data.Month, 5);
    EXPECT_TRUE(data.ShowYear && data.ShowMonth && data.ShowWeekHeader);
    EXPECT_FALSE(data.ShowWeekNumber || data.Bold || data.Italic || data.Underline);
    EXPECT_EQ(data.Language, 0);
    EXPECT_STREQ(data.FontName, L"Tahoma");
    EXPECT_EQ(data.FontColor, 0u);
    EXPECT_EQ(data.AlignType, 1);
    EXPECT_EQ(data.BackgroundType, 0);
    EXPECT_STREQ(data.BackgroundImage, L"");
    EXPECT_EQ(data.FillColor, 0x646464u);
    EXPECT_EQ(calendar.m_iShadowAlpha, 100);
    EXPECT_EQ(calendar.m_iShadowSmooth, 1);
    EXPECT_EQ(calendar.GetObjectType(), 3);
    EXPECT_EQ(calendar.CheckCalendarType(), &calendar);
}

TEST_F(CalendarObjectTest, IsSizedByItsCellsAndRows) {
    struct Case {
        bool title;
        bool header;
        bool numbers;
        int rowsAdded;
    };
    for (const Case& c :
         {Case{true, true, false, 2}, Case{false, false, false, 0}, Case{false, true, true, 1}}) {
        tagCalendarData data;
        data.ShowYear = c.title;
        data.ShowMonth = c.title;
        data.ShowWeekHeader = c.header;
        data.ShowWeekNumber = c.numbers;
        const Gdiplus::Bitmap& image = Render(data);
        // Seven rows of cells are always there; each title or header row then adds the bare text
        // height, not a full cell.
        int height = 7 * grid.cellHeight;
        for (int row = 0; row < c.rowsAdded; ++row) {
            // The cut happens after each row, as one sum would round differently. With h = 24.6,
            // 224 goes to 248 and then 272, while adding both at once gives 273.
            height = static_cast<int>(static_cast<float>(height) + grid.h);
        }
        int width = 8 * grid.cellWidth;
        // Week numbers widen the image by one "30" and add no row.
        if (c.numbers) {
            width = static_cast<int>(static_cast<float>(width) + grid.w);
        }
        EXPECT_EQ(calendar.m_rcCalendar, CRect(0, 0, width, height));
        EXPECT_EQ(image.GetWidth(), static_cast<UINT>(width));
        EXPECT_EQ(image.GetHeight(), static_cast<UINT>(height));
        EXPECT_EQ(calendar.GetBoundingBox(), CRect(30, 40, 30 + width, 40 + height));
    }
}

TEST_F(CalendarObjectTest, PlacesTheDaysOfTheMonth) {
    tagCalendarData data;
    // A day stands in cell day - DayOffset, counted from 0 along the weeks. Day 1 is therefore in
    // column 1, and day 30 is in cell 30, the third of the fifth week.
    EXPECT_EQ(DayCells(Render(data), 0),
              (std::array<std::string, 6>{".######", "#######", "#######", "#######", "###....",
                                          "......."}));
    // Day 1 moves to cell 1 + 5 = 6, the last of the first week, and day 31 to cell 36, the second
    // of the sixth.
    data.DayOffset = -5;
    data.DaysInMonth = 31;
    EXPECT_EQ(DayCells(Render(data), 0),
              (std::array<std::string, 6>{"......#", "#######", "#######", "#######", "#######",
                                          "##....."}));
    data.ShowWeekNumber = true;
    const Gdiplus::Bitmap& numbered = Render(data);
    // The days move one column to the right, so the sixth empty cell is now followed by day 1 in
    // column 7.
    EXPECT_EQ(DayCells(numbered, 1)[0], "......#");
    for (int week = 0; week < 6; ++week) {
        EXPECT_TRUE(HasInk(numbered, grid.Cell(0, week + 2))) << week;
    }
    // The header has no name above the week numbers, and its last name has moved to column 7.
    EXPECT_FALSE(HasInk(numbered, grid.Cell(0, 1)));
    EXPECT_TRUE(HasInk(numbered, grid.Cell(7, 1)));
}

TEST_F(CalendarObjectTest, DrawsNoDayOutsideTheMonth) {
    tagCalendarData data;
    data.DaysInMonth = std::numeric_limits<int>::max();
    // Only the last day of so long a month fits, in the first cell.
    for (const auto& [offset, firstWeek] :
         {std::pair{std::numeric_limits<int>::min(), "......."},
          std::pair{std::numeric_limits<int>::max(), "#......"}}) {
        // With the smallest offset even day 1 would stand in cell 2147483649, beyond the range of
        // int. With the largest one, only the last day reaches cell 0 and the others come out
        // negative.
        data.DayOffset = offset;
        EXPECT_EQ(DayCells(Render(data), 0),
                  (std::array<std::string, 6>{firstWeek, ".......", ".......", ".......", ".......",
                                              "......."}))
            << offset;
    }
}

/// `text` drawn as the calendar draws it into `cell` of a transparent bitmap of `size`.
std::unique_ptr<Gdiplus::Bitmap> Expected(
    const Grid& grid, CSize size, const std::vector<std::pair<std::wstring, CRect>>& texts) {
    // A new bitmap of this kind starts fully transparent, like a calendar without a background.
    auto image = std::make_unique<Gdiplus::Bitmap>(size.cx, size.cy);
    Gdiplus::Graphics graphics(image.get());
    // The hint, the font, the alignment and the colour must equal the calendar's, because the
    // images are compared by pixel.
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    const Gdiplus::SolidBrush black(Gdiplus::Color(255, 0, 0, 0));
    for (const auto& [text, cell] : texts) {
        const Gdiplus::RectF layout(static_cast<float>(cell.left), static_cast<float>(cell.top),
                                    static_cast<float>(cell.Width()),
                                    static_cast<float>(cell.Height()));
        graphics.DrawString(text.c_str(), -1, &grid.font, layout, &format, &black);
    }
    return image;
}

TEST_F(CalendarObjectTest, NamesMonthsAndDaysInFiveLanguages) {
    struct Case {
        int language;
        const wchar_t* march;
        std::array<const wchar_t*, 7> days;
    };
    // Language 9 has no names of its own and expects those of language 0.
    const Case cases[] = {
        {0, L"March", {L"Sun", L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat"}},
        {1, L"März", {L"So", L"Mo", L"Di", L"Mi", L"Do", L"Fr", L"Sa"}},
        {2, L"Marzo", {L"D", L"L", L"M", L"M", L"J", L"V", L"S"}},
        {3, L"3月", {L"日", L"一", L"二", L"三", L"四", L"五", L"六"}},
        {4, L"3月", {L"日", L"一", L"二", L"三", L"四", L"五", L"六"}},
        {9, L"March", {L"Sun", L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat"}},
    };
    for (const Case& c : cases) {
        tagCalendarData data;
        data.Language = c.language;
        data.Month = 3;
        const Gdiplus::Bitmap& image = Render(data);
        const CSize size(static_cast<int>(image.GetWidth()), static_cast<int>(image.GetHeight()));
        std::vector<std::pair<std::wstring, CRect>> texts{
            {std::wstring(c.march) + L"    2011", CRect(0, 0, size.cx, grid.cellHeight)}};
        for (int day = 0; day < 7; ++day) {
            texts.emplace_back(c.days[day], grid.Cell(day, 1));
        }
        const auto expected = Expected(grid, size, texts);
        // Only the two top rows are compared, since the expected image holds no days.
        EXPECT_TRUE(SamePixels(image, *expected, CRect(0, 0, size.cx, 2 * grid.cellHeight)))
            << c.language;
    }
}

TEST_F(CalendarObjectTest, TitlesWithTheYearOrTheMonthAlone) {
    // A month without its year is shown as a number, not as a name.
    for (const auto& [showYear, title] : {std::pair{true, L"2011"}, std::pair{false, L"3"}}) {
        tagCalendarData data;
        data.Month = 3;
        data.ShowYear = showYear;
        data.ShowMonth = !showYear;
        data.ShowWeekHeader = false;
        const Gdiplus::Bitmap& image = Render(data);
        const CSize size(static_cast<int>(image.GetWidth()), static_cast<int>(image.GetHeight()));
        const auto expected =
            Expected(grid, size, {{title, CRect(0, 0, size.cx, grid.cellHeight)}});
        EXPECT_TRUE(SamePixels(image, *expected, CRect(0, 0, size.cx, grid.cellHeight))) << title;
    }
}

TEST_F(CalendarObjectTest, FillsItsBackground) {
    tagCalendarData data;
    data.BackgroundType = CALENDAR_BACKGROUND_COLOR;
    // Three different channels would reveal a mix-up of red and blue, which a COLORREF stores in
    // the opposite order to a GDI+ colour.
    data.FillColor = RGB(1, 2, 3);
    const Gdiplus::Bitmap& filled = Render(data);
    // The lower left corner lies below the last week of this month, so no text covers it.
    EXPECT_EQ(PixelAt(filled, 0, filled.GetHeight() - 1).GetValue(),
              Gdiplus::Color(255, 1, 2, 3).GetValue());

    data.BackgroundType = CALENDAR_BACKGROUND_IMAGE;
    CopyToField(data.BackgroundImage, Path("missing.png").GetString());
    const Gdiplus::Bitmap& missing = Render(data);
    // A picture that cannot be loaded leaves the background transparent, and the colour of the
    // rendering before must not show through.
    EXPECT_EQ(PixelAt(missing, 0, missing.GetHeight() - 1).GetA(), 0);

    Gdiplus::Bitmap green(4, 4);
    // The temporary Graphics ends with this statement, so it no longer holds the bitmap when that
    // is saved.
    Gdiplus::Graphics(&green).Clear(Gdiplus::Color(255, 0, 200, 0));
    CLSID png{};
    ASSERT_GE(GetEncoderClsid(L"image/png", &png), 0);
    ASSERT_EQ(green.Save(Path("green.png").GetString(), &png), Gdiplus::Ok);
    CopyToField(data.BackgroundImage, Path("green.png").GetString());
    const Gdiplus::Bitmap& pictured = Render(data);
    // The point lies far outside 4 x 4 pixels, so the picture must have been spread over the
    // calendar.
    EXPECT_EQ(PixelAt(pictured, pictured.GetWidth() / 2, pictured.GetHeight() - 2).GetValue(),
              Gdiplus::Color(255, 0, 200, 0).GetValue());
}

TEST_F(CalendarObjectTest, KeepsItsScalesAcrossRenderings) {
    tagCalendarData data;
    Render(data);
    // Taken as a copy, because the rendering below changes the calendar's own rectangle.
    const CRect natural = calendar.m_rcCalendar;
    calendar.m_rcBoundingBox.bottom = calendar.m_rcBoundingBox.top + natural.Height() * 3;
    // The scales come from the box divided by the unscaled size: the width is unchanged and gives
    // 1, the tripled height gives 3.
    calendar.OnResizing();
    EXPECT_FLOAT_EQ(calendar.m_fCalendarScaleX, 1.0f);
    EXPECT_FLOAT_EQ(calendar.m_fCalendarScaleY, 3.0f);
    data.ShowWeekHeader = false;
    calendar.SetCalendar(data);
    // The scale is kept and not the height in pixels. If dropping the header takes the natural
    // height from 272 to 248, the box becomes 744 high.
    EXPECT_EQ(calendar.GetBoundingBox().Height(), 3 * calendar.m_rcCalendar.Height());

    SCalendarObject copy;
    // The target is a fresh calendar with the header on, so the values checked below can only come
    // from the assignment.
    copy = calendar;
    EXPECT_FALSE(copy.m_CalendarData.ShowWeekHeader);
    EXPECT_FLOAT_EQ(copy.m_fCalendarScaleY, 3.0f);
    EXPECT_EQ(copy.m_rcCalendar, calendar.m_rcCalendar);
}

}  // namespace
}  // namespace tessarine::test
