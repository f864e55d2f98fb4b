/*
 * Models the splash window: three text lines and a progress bar that advance moves one step per
 * counted window. Two timers then fold the window, first in height and then in width, and close
 * it. Closing stops both timers and runs the start decision only once.
 */
#include "splash_model.h"

#include <algorithm>

namespace kremnedol {

SplashModel::SplashModel(TimerHost& timers, Navigator& navigator, ScreenSize screen,
                         std::string versionText, StartDecision& decision, int countedWindows)
    : WindowModel("TForm14"),
      navigator_(navigator),
      versionText_(std::move(versionText)),
      decision_(decision),
      countedWindows_(countedWindows),
      geometry_{.left = (screen.width - kWidth) / 2,
                .top = (screen.height - kHeight) / 2,
                .width = kWidth,
                .height = kHeight},
      collapseTimer_(timers, "Timer2", kTickMs, [this] { collapse(); }),
      narrowTimer_(timers, "Timer3", kTickMs, [this] { narrow(); }) {
    bindText("Label1", [this] { return versionLine_; });
    bindText("Label2", [this] { return autoloadLine_; });
    bindText("Label3", [this] { return musicLine_; });
    bind({.name = "pb1", .view = [this] { return ControlView{.position = progress_}; }});
}

void SplashModel::showVersion() {
    versionLine_ = "Версия " + versionText_;
    changed();
}

void SplashModel::showAutoload(bool on) {
    autoloadLine_ = on ? "Автозагрузка включена" : "Автозагрузка отключена";
    changed();
}

void SplashModel::showMusic(bool on) {
    musicLine_ = on ? "Музыка включена" : "Музыка отключена";
    changed();
}

void SplashModel::advance() {
    // Capped at countedWindows_, so extra calls leave the bar full.
    progress_ = std::min(progress_ + 1, countedWindows_);
    changed();
}

void SplashModel::collapse() {
    // Moving the top 8 down while losing 16 of height keeps the centre in place. Example: a height
    // of 100 goes 84, 68, 52, 36, 20, 4, which is at most 16, so it becomes 10 and the narrowing
    // begins.
    geometry_.top += 8;
    geometry_.height -= 16;
    if (geometry_.height <= 16) {
        geometry_.height = 10;
        collapseTimer_.stop();
        narrowTimer_.start();
    }
    changed();
}

void SplashModel::narrow() {
    // Likewise keeps the centre while losing 20 of width per tick; at 6 or less the window closes.
    geometry_.left += 10;
    geometry_.width -= 20;
    changed();
    if (geometry_.width > 6) return;
    narrowTimer_.stop();
    navigator_.close(windowName());
}

// The splash is never shown again, but the decision must not be taken twice whatever happens.
void SplashModel::onClose() {
    collapseTimer_.stop();
    narrowTimer_.stop();
    // The timers are stopped on every close, but the decision runs only the first time.
    if (decided_) return;
    decided_ = true;
    decision_.run();
}

}  // namespace kremnedol
