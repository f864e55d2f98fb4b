/*
 * Drives the antivirus window. The constructor binds each control to a lambda that reads the
 * model's fields, and a 100 ms scan timer calls scanTick. scanTick advances progress_ by scanStep
 * until kScanLength, then lets finishScan change the game state and fill the report. onShow clears
 * the report, status and bar but leaves a running timer alone, so a scan already started by the
 * automatic check keeps going with Start disabled. Exit and stopActivity only stop the timer, so
 * only a scan that reaches the end touches the viruses.
 */
#include "antivirus_model.h"

#include <algorithm>

namespace kremnedol {

AntivirusModel::AntivirusModel(Game& game, std::function<void()> showAntivirusButton)
    : WindowModel("TForm9"),
      game_(game),
      random_(game.random.streamFor(windowName())),
      showAntivirusButton_(std::move(showAntivirusButton)),
      scanTimer_(game.timers, "Timer1", kScanMs, [this] { scanTick(); }) {
    bind({.name = "SpeedButton2",
          .view =
              [this] {
                  return ControlView{.text = "Начать сканирование", .enabled = startEnabled_};
              },
          .click = [this] { startScan(); }});
    bindButton("SpeedButton1", "Выход", [this] { exit(); });
    bindText("lbst", [this] { return status_; });
    bind({.name = "pb", .view = [this] { return ControlView{.position = progress_}; }});
    bind({.name = "Animate1", .view = [this] { return ControlView{.checked = animating_}; }});
    bindText("lb5", [this] { return report_.found; });
    bindText("lb1", [this] { return report_.curedText; });
    bindText("lb2", [this] { return report_.remainingText; });
    bindText("lb3", [this] { return report_.attackDay; });
    bindText("lb4", [this] { return report_.attackHour; });
}

void AntivirusModel::onShow() {
    game_.state.scanWindowOpen = true;
    // The automatic check has started the scan already.
    const bool automatic = scanTimer_.isRunning();
    caption_ = automatic ? "Антивирус - автопроверка..." : "Антивирус";
    startEnabled_ = !automatic;
    report_ = {};
    status_.clear();
    progress_ = 0;
}

void AntivirusModel::startScan() {
    animating_ = true;
    scanTimer_.start();
    startEnabled_ = false;
    changed();
}

void AntivirusModel::scanTick() {
    // The min holds the bar at kScanLength exactly: with a step of 7, a tick at 147 ends at 150,
    // not 154.
    progress_ = std::min(progress_ + scanStep(game_.state), kScanLength);
    status_ = "Scanning...";
    if (progress_ >= kScanLength) {
        animating_ = false;
        status_ = "Finished";
        scanTimer_.stop();
        // This is the only place a scan changes the game state, and it runs once because the timer
        // stops just before.
        report_ = finishScan(game_.state, random_);
    }
    changed();
}

void AntivirusModel::exit() {
    scanTimer_.stop();
    progress_ = 0;
    // An empty callback is skipped, so the model also works without a main window.
    if (showAntivirusButton_) showAntivirusButton_();
    game_.navigator.close(windowName());
}

// A scan cut short has no effect.
void AntivirusModel::stopActivity() {
    scanTimer_.stop();
    animating_ = false;
}

void AntivirusModel::onClose() {
    game_.state.scanWindowOpen = false;
}

}  // namespace kremnedol
