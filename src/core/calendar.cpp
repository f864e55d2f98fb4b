/*
 * Converts between the game's day numbers and civil year, month and day, names weekdays, and
 * formats short dates. toCivil and fromCivil undo each other over whole days.
 */
#include "calendar.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace kremnedol {

namespace {

const std::array<std::string, 7> kWeekdays = {"Понедельник", "Вторник", "Среда",      "Четверг",
                                              "Пятница",     "Суббота", "Воскресенье"};

constexpr long kUnixEpochDay = 25569;  // 1 January 1970 in day numbers since 30 December 1899

}  // namespace

const std::string& weekdayName(int weekday) {
    // The second modulo keeps negative numbers in range: 0 gives index 6, the last name, and 8
    // gives index 0.
    const int index = ((weekday - 1) % 7 + 7) % 7;
    return kWeekdays[index];
}

// Howard Hinnant's days-from-civil algorithm, shifted to the game's epoch.
CivilDate toCivil(Date day) {
    // Fractions of a day are floored away, and the offsets move day 25569 onto the algorithm's own
    // epoch, so kFirstGameDay, 36161, comes out as {1999, 1, 1}.
    long z = static_cast<long>(std::floor(day)) - kUnixEpochDay + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Months are counted from March so that a leap day ends the year; January and February
    // therefore belong to the next civil year, hence the +1 below.
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    return {y, m, d};
}

Date fromCivil(CivilDate date) {
    // January and February move into the previous year, matching toCivil's March-based count.
    const long y = date.year - (date.month <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long mp = date.month > 2 ? date.month - 3 : date.month + 9;
    const long doy = (153 * mp + 2) / 5 + date.day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<Date>(era * 146097 + doe - 719468 + kUnixEpochDay);
}

std::string shortDate(Date day) {
    const CivilDate c = toCivil(day);
    char buffer[32];
    // Day 36161 prints as 01.01.1999.
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", c.day, c.month, c.year);
    return buffer;
}

}  // namespace kremnedol
