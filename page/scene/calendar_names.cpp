#include "calendar_names.h"

#include <tessarine/page/scene/calendar_object.h>

#include <array>

namespace {

constexpr int kDaysInWeek = 7;
constexpr int kMonthsInYear = 12;
constexpr int kNamedLanguages = 5;

using DayNames = std::array<const wchar_t*, kDaysInWeek>;
using MonthNames = std::array<const wchar_t*, kMonthsInYear>;

constexpr DayNames kEnglishDays{L"Sun", L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat"};
constexpr DayNames kGermanDays{L"So", L"Mo", L"Di", L"Mi", L"Do", L"Fr", L"Sa"};
constexpr DayNames kSpanishDays{L"D", L"L", L"M", L"M", L"J", L"V", L"S"};
constexpr DayNames kChineseDays{L"日", L"一", L"二", L"三", L"四", L"五", L"六"};

constexpr MonthNames kEnglishMonths{L"January",   L"February", L"March",    L"April",
                                    L"May",       L"June",     L"July",     L"August",
                                    L"September", L"October",  L"November", L"December"};
constexpr MonthNames kGermanMonths{L"Januar",    L"Februar", L"März",     L"April",
                                   L"Mai",       L"Juni",    L"Juli",     L"August",
                                   L"September", L"Oktober", L"November", L"Dezember"};
constexpr MonthNames kSpanishMonths{L"Enero",      L"Febrero", L"Marzo",     L"Abril",
                                    L"Mayo",       L"Junio",   L"Julio",     L"Agosto",
                                    L"Septiembre", L"Octubre", L"Noviembre", L"Diciembre"};
constexpr MonthNames kChineseMonths{L"1月", L"2月", L"3月", L"4月",  L"5月",  L"6月",
                                    L"7月", L"8月", L"9月", L"10月", L"11月", L"12月"};

constexpr std::array<const DayNames*, kNamedLanguages> kDays{
    &kEnglishDays, &kGermanDays, &kSpanishDays, &kChineseDays, &kChineseDays};
constexpr std::array<const MonthNames*, kNamedLanguages> kMonths{
    &kEnglishMonths, &kGermanMonths, &kSpanishMonths, &kChineseMonths, &kChineseMonths};

int LanguageIndex(int language) {
    return language >= CALENDAR_ENGLISH && language < kNamedLanguages ? language : CALENDAR_ENGLISH;
}

}  // namespace

const wchar_t* CalendarDayName(int language, int weekday) {
    if (weekday < 0 || weekday >= kDaysInWeek) {
        return L"";
    }
    return (*kDays[LanguageIndex(language)])[weekday];
}

const wchar_t* CalendarMonthName(int language, int month) {
    if (month < 1 || month > kMonthsInYear) {
        return L"";
    }
    return (*kMonths[LanguageIndex(language)])[month - 1];
}
