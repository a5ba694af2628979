// The device's local calendar, as the invitation's default date reads it; tests may fix the day.
#pragma once

#include <optional>

struct CalendarDay {
    int day = 1;    // 1..31
    int month = 1;  // 1..12
    int year = 1970;
};

// Today in local time, or the fixed day while one is set.
CalendarDay localCalendarToday();
// Fixes "today" (std::nullopt goes back to the device's clock).
void setLocalCalendarToday(std::optional<CalendarDay> day);

// The month after `today`'s, as (month, year): December rolls over into January of the next year.
CalendarDay nextCalendarMonth(const CalendarDay& today, int dayOfMonth);
