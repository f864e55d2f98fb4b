#pragma once

#include <QString>

#include "game_state.h"

namespace kremnedol {

// A game day number as the system writes short dates.
QString systemShortDate(Date day);

}  // namespace kremnedol
