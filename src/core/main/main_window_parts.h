#pragma once

#include "main/attention_blinks.h"
#include "main/main_window_state.h"
#include "main/rolling_number.h"
#include "ports/timer.h"

namespace kremnedol {

// The pieces of the main window that the clock refreshes.
struct MainWindowParts {
    MainWindowState& view;
    Timer& clock;  // MTimer
    RollingNumber& shownMoney;
    RollingNumber& shownExperience;
    AttentionBlinks& blinks;
};

}  // namespace kremnedol
