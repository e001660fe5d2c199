#pragma once

/// The weekday name of `language`, Sunday being 0; a language outside the table counts as
/// English. Empty outside 0 to 6.
const wchar_t* CalendarDayName(int language, int weekday);

/// The month name of `language`, January being 1; a language outside the table counts as
/// English. Empty outside 1 to 12.
const wchar_t* CalendarMonthName(int language, int month);
