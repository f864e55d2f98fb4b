#pragma once

#include <functional>
#include <optional>

#include "ports/navigator.h"
#include "world_windows.h"

namespace kremnedol::testing {

// Remembers what the rules wrote into the other windows; the windows it opens go to the
// navigator, and a test may hand the scan's start button to a model of its own.
class RecordingWorldWindows : public WorldWindows {
public:
    explicit RecordingWorldWindows(Navigator& navigator) : navigator_(navigator) {}

    void setMarketCdPrice(int price) override { marketPrice = price; }
    void setMissionButton(bool enabled) override { missionButton = enabled; }
    void setGiveTaskButton(bool enabled) override { giveTaskButton = enabled; }
    void revealBbsEnlargeButton() override { ++bbsEnlargeReveals; }
    void softwareShopHour(int, bool) override {}
    void setHardwareShopMoney(int) override {}
    void setSoftwareShopMoney(int) override {}
    void setSoftwareFreeSpace(int) override {}
    void startVirusAttack() override { navigator_.show("TForm6", Modality::ModalNonBlocking); }
    void startAutomaticScan() override {
        if (pressScanStart) pressScanStart();
        navigator_.show("TForm9", Modality::ModalNonBlocking);
    }

    std::optional<int> marketPrice;
    bool missionButton = false;
    bool giveTaskButton = false;
    int bbsEnlargeReveals = 0;
    std::function<void()> pressScanStart;

private:
    Navigator& navigator_;
};

}  // namespace kremnedol::testing
