#pragma once

#include <functional>
#include <string>

#include "antivirus_scan.h"
#include "game.h"
#include "model/window_model.h"

namespace kremnedol {

// TForm9 "Антивирус": scans for the viruses of a coming attack and cures what it can. The daily
// cycle starts the scan itself before showing the window for the automatic check.
class AntivirusModel : public WindowModel {
public:
    static constexpr int kScanMs = 100;
    // The search animation plays its frames this many times over while a scan runs.
    static constexpr int kAnimationFrames = 8;
    static constexpr int kAnimationLoops = 300;

    // `showAntivirusButton` shows the main window's antivirus button again on "Выход".
    AntivirusModel(Game& game, std::function<void()> showAntivirusButton);

    std::string caption() const override { return caption_; }

    void startScan();
    void exit();

    const Timer& scanTimer() const { return scanTimer_; }
    int progress() const { return progress_; }
    bool animating() const { return animating_; }

private:
    void onShow() override;
    void onClose() override;
    void stopActivity() override;
    void scanTick();

    Game& game_;
    RandomSource& random_;  // this window's chance
    std::function<void()> showAntivirusButton_;
    std::string caption_ = "Антивирус";
    bool startEnabled_ = true;
    bool animating_ = false;
    int progress_ = 0;
    std::string status_;
    ScanReport report_;
    Timer scanTimer_;
};

}  // namespace kremnedol
