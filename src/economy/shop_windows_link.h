#pragma once

#include "hardware_shop_model.h"
#include "shop_windows.h"
#include "software_shop_model.h"

namespace kremnedol {

// Hands what the clock writes into the shops to the two shop windows' models.
class ShopWindowsLink : public ShopWindows {
public:
    ShopWindowsLink(HardwareShopModel& hardware, SoftwareShopModel& software)
        : hardware_(hardware), software_(software) {}

    void softwareShopHour(int hour, bool shopWindowOpen) override {
        software_.hourPassing(hour, shopWindowOpen);
    }
    void setHardwareShopMoney(int money) override { hardware_.setMoneyLine(money); }
    void setSoftwareShopMoney(int money) override { software_.setMoneyLine(money); }
    void setSoftwareFreeSpace(int megabytes) override { software_.setFreeSpaceLine(megabytes); }

private:
    HardwareShopModel& hardware_;
    SoftwareShopModel& software_;
};

}  // namespace kremnedol
