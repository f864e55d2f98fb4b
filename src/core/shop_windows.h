#pragma once

namespace kremnedol {

// What the clock and the daily cycle write into the hardware and software shops' windows.
class ShopWindows {
public:
    virtual ~ShopWindows() = default;
    // The software shop's opening hours, checked before the hour advances.
    virtual void softwareShopHour(int hour, bool shopWindowOpen) = 0;
    virtual void setHardwareShopMoney(int money) = 0;
    virtual void setSoftwareShopMoney(int money) = 0;
    virtual void setSoftwareFreeSpace(int megabytes) = 0;
};

}  // namespace kremnedol
