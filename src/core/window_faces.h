#pragma once

#include <functional>
#include <string>

#include "ports/navigator.h"
#include "world_windows.h"

namespace kremnedol {

// The clock's view of the other windows, kept as plain state: what the market's price field,
// the shops' labels and the Internet choice buttons show, and which windows the clock opened.
class WindowFaces : public WorldWindows {
public:
    explicit WindowFaces(Navigator& navigator) : navigator_(navigator) {}

    void setMarketCdPrice(int price) override {
        if (marketPriceBox) marketPriceBox(price);
    }
    void softwareShopHour(int hour, bool shopWindowOpen) override;
    void setShopMoney(int money) override;
    void setSoftwareFreeSpace(int megabytes) override;
    void setMissionButton(bool enabled) override { missionButtonEnabled = enabled; }
    void setGiveTaskButton(bool enabled) override { giveTaskButtonEnabled = enabled; }
    void startVirusAttack() override;
    void startAutomaticScan() override;

    bool softwareListsOpen = false;
    bool softwareBuyEnabled = true;
    bool softwareReopening = false;
    std::string softwareClosedText;
    std::string softwareMoneyLabel;
    std::string softwareFreeSpaceLabel;
    std::string hardwareMoneyLabel;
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
