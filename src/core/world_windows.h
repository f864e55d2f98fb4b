#pragma once

namespace kremnedol {

// The one road from the clock, the daily cycle and the main window to the other windows: what
// they write into the shops, the market, the Internet choice and the BBS window, and the windows
// they open. The session fills it with the windows' models; the rules alone, without windows,
// keep the quiet one below.
class WorldWindows {
public:
    virtual ~WorldWindows() = default;
    virtual void setMarketCdPrice(int price) = 0;
    virtual void setMissionButton(bool enabled) = 0;
    virtual void setGiveTaskButton(bool enabled) = 0;
    virtual void revealBbsEnlargeButton() = 0;
    // The software shop's opening hours, checked before the hour advances.
    virtual void softwareShopHour(int hour, bool shopWindowOpen) = 0;
    virtual void setHardwareShopMoney(int money) = 0;
    virtual void setSoftwareShopMoney(int money) = 0;
    virtual void setSoftwareFreeSpace(int megabytes) = 0;
    // Above whatever window is open, even a modal one, so that the fight can always be fought.
    virtual void startVirusAttack() = 0;
    // Presses the scan window's start button, disables it and shows the window; the daily cycle
    // goes on, and the clock with it, while the check runs.
    virtual void startAutomaticScan() = 0;
};

// A game without windows: what the clock writes goes nowhere.
class NoWorldWindows : public WorldWindows {
public:
    void setMarketCdPrice(int) override {}
    void setMissionButton(bool) override {}
    void setGiveTaskButton(bool) override {}
    void revealBbsEnlargeButton() override {}
    void softwareShopHour(int, bool) override {}
    void setHardwareShopMoney(int) override {}
    void setSoftwareShopMoney(int) override {}
    void setSoftwareFreeSpace(int) override {}
    void startVirusAttack() override {}
    void startAutomaticScan() override {}
};

}  // namespace kremnedol
