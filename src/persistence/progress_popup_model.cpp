/*
 * Runs the save/load popup: showing it resets the bar and starts its timer. Each tick advances the
 * bar and redraws. When the bar is full, the timer stops and the popup closes itself. setTexts
 * supplies the caption and the label text.
 */
#include "progress_popup_model.h"

#include <algorithm>

namespace kremnedol {

ProgressPopupModel::ProgressPopupModel(TimerHost& timers, Navigator& navigator)
    : WindowModel("TForm22"),
      navigator_(navigator),
      barTimer_(timers, "t1", kTickMs, [this] { tick(); }) {
    bindText("st1", [this] { return text_; });
    bind({.name = "pb", .view = [this] { return ControlView{.position = progress_}; }});
}

void ProgressPopupModel::setTexts(std::string caption, std::string text) {
    caption_ = std::move(caption);
    text_ = std::move(text);
    changed();
}

void ProgressPopupModel::onShow() {
    progress_ = 0;
    barTimer_.start();
}

void ProgressPopupModel::tick() {
    // After 28 ticks the bar is at 980, and the 29th tick is capped at 1000. That takes 29 * 55 =
    // 1595 ms.
    progress_ = std::min(progress_ + kStep, kMaximum);
    changed();
    if (progress_ < kMaximum) return;
    // The timer is stopped before closing, so no further tick runs on a closed popup.
    barTimer_.stop();
    navigator_.close(windowName());
}

}  // namespace kremnedol
