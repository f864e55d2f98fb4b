#pragma once

#include <cstdint>
#include <string>

#include "clock_hold.h"
#include "game.h"
#include "model/window_model.h"

namespace kremnedol {

// Tpauseform: stops the game clock and tells how long the game has been played. It owns the
// clock hold that the information and completion windows use as well.
class PauseWindowModel : public WindowModel {
public:
    static constexpr std::uint32_t kDarkRed = 0x800000;
    static constexpr std::uint32_t kBrightRed = 0xFF0000;
    static constexpr int kBlinkMs = 500;

    // `decimalSeparator` is the system's, as the playing time is shown with it.
    PauseWindowModel(Game& game, Timer& gameClock, std::string decimalSeparator = ".");

    void setDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }
    // The window became the active one again.
    void onActivate() override { gameClock_.stop(); }

    ClockHold& clockHold() { return hold_; }
    int blinkTicks() const { return pauseBlinkTicks_; }
    const Timer& blinkTimer() const { return blinkTimer_; }

private:
    void onShow() override;
    void onClose() override;
    std::string playingTime() const;

    Game& game_;
    Timer& gameClock_;
    std::string decimalSeparator_;
    std::string playingTimeText_;
    int pauseBlinkTicks_ = 0;
    ClockHold hold_;
    Timer blinkTimer_;
};

}  // namespace kremnedol
