// The local calendar from the C library, with a fixed day for tests.
#include "game/activities/decoration/LocalCalendar.h"

#include <ctime>

namespace {
// An override, when set, is returned by localCalendarToday before the clock is read.
std::optional<CalendarDay> fixedToday;
}

CalendarDay localCalendarToday()
{
    if (fixedToday) return *fixedToday;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm_mon counts from 0 and tm_year from 1900, so 11 and 124 become December 2024.
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

void setLocalCalendarToday(std::optional<CalendarDay> day) { fixedToday = day; }

// The day is passed through unchecked, so the caller must pick one that exists in the following
// month.
CalendarDay nextCalendarMonth(const CalendarDay& today, int dayOfMonth)
{
    if (today.month >= 12) return {dayOfMonth, 1, today.year + 1};
    return {dayOfMonth, today.month + 1, today.year};
}
