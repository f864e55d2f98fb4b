#pragma once

#include <vector>

#include "journal/journal_record.h"

namespace kremnedol {

// Every day of the last game-year stays; a day older than that stays only on every 2nd day
// number, older than two years on every 4th, than four years on every 8th, and so on, so ten
// years take about a thousand days and the count grows only with the logarithm of the age.
// A day kept once is kept by every later thinning, and the first day of the game always stays.
void thinDays(std::vector<DaySample>& days);

// Whether the thinning keeps `day` while `newest` is the latest day recorded.
bool keepsDay(Date day, Date newest);

}  // namespace kremnedol
