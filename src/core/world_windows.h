#pragma once

namespace kremnedol {

// What the clock and the daily cycle do to windows that the market, the Internet choice and the
// antivirus own. Those windows' models implement it; until a window exists,
// WindowFaces keeps what the clock wrote so nothing is lost.
class WorldWindows {
public:
    virtual ~WorldWindows() = default;
    virtual void setMarketCdPrice(int price) = 0;
    virtual void setMissionButton(bool enabled) = 0;
    virtual void setGiveTaskButton(bool enabled) = 0;
    virtual void startVirusAttack() = 0;
    // Presses the scan window's start button, disables it and shows the window.
    virtual void startAutomaticScan() = 0;
};

}  // namespace kremnedol
