#pragma once

#include <string>

#include "game_state.h"

namespace kremnedol {

struct CivilDate {
    int year;
    int month;
    int day;
};

// 1 = "Понедельник" .. 7 = "Воскресенье"; out-of-range numbers wrap into the week.
const std::string& weekdayName(int weekday);
CivilDate toCivil(Date day);
Date fromCivil(CivilDate date);
// "dd.mm.yyyy", the short date the game shows where no system locale is at hand.
std::string shortDate(Date day);

}  // namespace kremnedol
