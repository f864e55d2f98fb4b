#pragma once

#include <functional>

#include "game_state.h"
#include "ports/timer.h"

namespace kremnedol {

// The job and Internet commands blink green and red until the player notices them. Both blinks
// share one half-second counter, which the clock resets.
class AttentionBlinks {
public:
    AttentionBlinks(TimerHost& host, GameState& state, std::function<void()> onChange);

    void startJobBlink();
    void stopJobBlink();  // the player pressed "Устроиться"
    void startInternetBlink();
    void stopInternetBlink();  // the player opened the menu or pressed "Интернет"
    void markInternetPressed() { internetGreen_ = true; }
    void resetCounter() { blinkTicks_ = 0; }

    int blinkTicks() const { return blinkTicks_; }
    bool jobBlinking() const { return jobBlinking_; }
    bool internetBlinking() const { return internetBlinking_; }
    bool jobTextGreen() const { return jobGreen_; }
    bool internetTextGreen() const { return internetGreen_; }
    bool internetMenuCaptionShown() const { return internetMenuShown_; }

    static constexpr int kIntervalMs = 500;
    static constexpr int kLastCount = 48;

private:
    void tick();
    void updateTimer();

    GameState& state_;
    std::function<void()> onChange_;
    Timer timer_;
    int blinkTicks_ = 0;
    bool jobBlinking_ = false;
    bool internetBlinking_ = false;
    bool jobGreen_ = false;
    bool internetGreen_ = false;
    bool internetMenuShown_ = true;
};

}  // namespace kremnedol
