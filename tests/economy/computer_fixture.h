#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "hardware_shop_model.h"
#include "installation_model.h"
#include "software_shop_model.h"

namespace kremnedol::testing {

// What the clock writes into the two shops reaches their models.
class ShopsOnTheRoad : public RecordingWorldWindows {
public:
    ShopsOnTheRoad(Navigator& navigator, HardwareShopModel& hardware, SoftwareShopModel& software)
        : RecordingWorldWindows(navigator), hardware_(hardware), software_(software) {}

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

// A running game with the three windows of the computer made as at start-up and hooked to
// the clock.
struct ComputerFixture : GameFixture, ::testing::Test {
    ComputerFixture() { game.windows = &shops; }

    // What the player was told since the last call.
    std::vector<std::string> told() {
        std::vector<std::string> shown = std::move(notices.shown);
        notices.shown.clear();
        return shown;
    }
    std::string text(const WindowModel& window, const char* control) const {
        return window.control(control)->text;
    }
    bool enabled(const WindowModel& window, const char* control) const {
        return window.control(control)->enabled;
    }

    SoftwareShopModel software{game};
    InstallationModel installation{game};
    HardwareShopModel hardware{game};
    ShopsOnTheRoad shops{navigator, hardware, software};
};

}  // namespace kremnedol::testing
