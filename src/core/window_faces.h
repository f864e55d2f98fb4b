#pragma once

#include <functional>
#include <string>

#include "ports/navigator.h"
#include "world_windows.h"

namespace kremnedol {

// The clock's view of the other windows, kept as plain state: what the Internet choice buttons
// show, and which windows the clock opened.
class WindowFaces : public WorldWindows {
public:
    explicit WindowFaces(Navigator& navigator) : navigator_(navigator) {}

    void setMarketCdPrice(int price) override {
        if (marketPriceBox) marketPriceBox(price);
    }
    void setMissionButton(bool enabled) override { missionButtonEnabled = enabled; }
    void setGiveTaskButton(bool enabled) override { giveTaskButtonEnabled = enabled; }
    void startVirusAttack() override;
    void startAutomaticScan() override;

    bool missionButtonEnabled = false;
    bool giveTaskButtonEnabled = false;
    // The antivirus window's "Начать сканирование", pressed by the automatic check.
    std::function<void()> pressScanStart;
    // Windows that keep what the clock and the main window write to them: the market's price
    // box, and the BBS window's enlargement button that the developer aid reveals.
    std::function<void(int)> marketPriceBox;
    std::function<void()> revealBbsEnlargeButton;

private:
    Navigator& navigator_;
};

}  // namespace kremnedol
