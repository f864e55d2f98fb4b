/*
 * Drives the job and Internet blinks from one 500 ms timer that runs only while either blink is
 * on. Each tick sets both colours from the parity of the shared counter and stops a blink once the
 * counter reaches kLastCount. A blink that starts while the counter is already high therefore ends
 * early unless resetCounter has run. startInternetBlink refuses once internetHintDone is set, and
 * stopping the Internet blink sets it.
 */
#include "main/attention_blinks.h"

namespace kremnedol {

AttentionBlinks::AttentionBlinks(TimerHost& host, GameState& state, std::function<void()> onChange)
    : state_(state),
      onChange_(std::move(onChange)),
      timer_(host, "Timer2", kIntervalMs, [this] { tick(); }) {}

void AttentionBlinks::startJobBlink() {
    jobBlinking_ = true;
    updateTimer();
}

void AttentionBlinks::stopJobBlink() {
    jobBlinking_ = false;
    jobGreen_ = true;
    updateTimer();
}

void AttentionBlinks::startInternetBlink() {
    if (state_.internetHintDone || internetBlinking_) return;
    internetBlinking_ = true;
    updateTimer();
}

void AttentionBlinks::stopInternetBlink() {
    internetBlinking_ = false;
    internetGreen_ = true;
    internetMenuShown_ = true;
    state_.internetHintDone = true;
    updateTimer();
}

void AttentionBlinks::updateTimer() {
    const bool needed = jobBlinking_ || internetBlinking_;
    if (needed && !timer_.isRunning()) timer_.start();
    if (!needed && timer_.isRunning()) timer_.stop();
}

// Odd ticks show green. From a zero counter, a blink lasts 48 ticks, which is 24 seconds.
void AttentionBlinks::tick() {
    ++blinkTicks_;
    const bool odd = blinkTicks_ % 2 == 1;
    if (jobBlinking_) {
        jobGreen_ = odd;
        if (blinkTicks_ >= kLastCount) stopJobBlink();
    }
    if (internetBlinking_) {
        internetGreen_ = odd;
        internetMenuShown_ = odd;
        if (blinkTicks_ >= kLastCount) stopInternetBlink();
    }
    onChange_();
}

}  // namespace kremnedol
