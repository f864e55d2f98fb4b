/*
 * Runs the pause window. Showing it takes the clock hold it owns, stops the game clock, starts the
 * blink timer and writes the playing-time text once. Each blink tick counts up and asks for a
 * redraw, and the label colour follows the count. Closing stops the hold and the blinking and
 * starts the game clock. Becoming active again stops the clock once more.
 */
#include "pause_window_model.h"

#include <charconv>

namespace kremnedol {

PauseWindowModel::PauseWindowModel(Game& game, Timer& gameClock, std::string decimalSeparator)
    : WindowModel("Tpauseform"),
      game_(game),
      gameClock_(gameClock),
      decimalSeparator_(std::move(decimalSeparator)),
      hold_(game.timers, gameClock),
      blinkTimer_(game.timers, "Timer1", kBlinkMs, [this] {
          // At 500 ms a tick, the count goes up twice a second while the window is open.
          ++pauseBlinkTicks_;
          changed();
      }) {
    bind({.name = "Label1", .view = [this] {
              // Count 0 and every odd count draw dark red, and even counts from 2 draw bright red.
              // The first bright phase therefore comes after one second.
              const bool bright = pauseBlinkTicks_ > 0 && pauseBlinkTicks_ % 2 == 0;
              return ControlView{.text = "Пауза", .textColour = bright ? kBrightRed : kDarkRed};
          }});
    bindText("st", [this] { return playingTimeText_; });
    bindButton("SpeedButton1", "Окей", [this] { game_.navigator.close(windowName()); });
}

void PauseWindowModel::onShow() {
    hold_.start();
    gameClock_.stop();
    blinkTimer_.start();
    pauseBlinkTicks_ = 0;
    // The text is written once per showing and does not advance while the window stays open.
    playingTimeText_ = "Всего ты играешь " + playingTime() + " мин.";
}

void PauseWindowModel::onClose() {
    hold_.stop();
    blinkTimer_.stop();
    gameClock_.start();
}

// A game day counts as 24 / 60 = 0.40, whatever that unit may be.
std::string PauseWindowModel::playingTime() const {
    // A date difference of 5 gives 5 * 24 / 60 = 2, shown as "2.00".
    const double played = (game_.state.currentDate - game_.state.startDate) * 24 / 60;
    // to_chars, unlike printf, ignores the C locale the toolkit may have set.
    char digits[32];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, played, std::chars_format::fixed, 2).ptr;
    std::string text(digits, end);
    if (const auto point = text.find('.'); point != std::string::npos) {
        // Only that one point is replaced, so "2.00" with "," becomes "2,00".
        text.replace(point, 1, decimalSeparator_);
    }
    return text;
}

}  // namespace kremnedol
