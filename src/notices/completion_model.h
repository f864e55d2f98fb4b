#pragma once

#include "clock_hold.h"
#include "game_state.h"
#include "model/window_model.h"
#include "ports/game_paths.h"
#include "ports/navigator.h"
#include "ports/notices.h"
#include "ports/timer.h"

namespace kremnedol {

// TForm21: the game is won. Showing it writes the player into "Finished.txt"; while it is open
// the game clock is held. Whoever shows it marks the game completed once it closes.
class CompletionModel : public WindowModel {
public:
    // `hold` is the game's one clock hold, shared with the pause and information windows.
    CompletionModel(const GameState& state, Notices& notices, Navigator& navigator, ClockHold& hold,
                    Timer& gameClock, GamePaths paths);

    // The window became the active one again.
    void onActivate() override { gameClock_.stop(); }
    bool isHoldingClock() const { return hold_.isHolding(); }

private:
    void onShow() override;
    void onClose() override;

    const GameState& state_;
    Notices& notices_;
    Timer& gameClock_;
    const GamePaths paths_;
    ClockHold& hold_;
};

}  // namespace kremnedol
