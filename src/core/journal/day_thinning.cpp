/*
 * Decides which day samples to keep by comparing their age with the newest sample. The kept day
 * numbers get sparser each time the age doubles. thinDays applies this in place and never removes
 * the first sample.
 */
#include "journal/day_thinning.h"

#include <algorithm>
#include <cmath>

namespace kremnedol {

namespace {

constexpr long long kEveryDayFor = 365;

long long strideForAge(long long age) {
    long long stride = 1;
    // For age 400 the stride is 2, since 365 ≤ 400 < 730. For age 800 it is 4.
    for (long long span = kEveryDayFor; age >= span; span *= 2) stride *= 2;
    return stride;
}

}  // namespace

bool keepsDay(Date day, Date newest) {
    const auto number = static_cast<long long>(std::floor(day));
    const auto age = static_cast<long long>(std::floor(newest)) - number;
    return age < kEveryDayFor || number % strideForAge(age) == 0;
}

void thinDays(std::vector<DaySample>& days) {
    if (days.size() < 2) return;
    const Date newest = days.back().day;
    // Starting at begin()+1 spares the first sample whatever its number.
    const auto dropped = std::remove_if(days.begin() + 1, days.end(), [newest](const DaySample& s) {
        return !keepsDay(s.day, newest);
    });
    days.erase(dropped, days.end());
}

}  // namespace kremnedol
