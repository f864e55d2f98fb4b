#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "hardware_shop_model.h"
#include "installation_model.h"
#include "shop_windows_link.h"
#include "software_shop_model.h"

namespace kremnedol::testing {

// A running game with the three windows of the computer made as at start-up and hooked to
// the clock.
struct ComputerFixture : GameFixture, ::testing::Test {
    ComputerFixture() { game.shops = &link; }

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
    ShopWindowsLink link{hardware, software};
};

}  // namespace kremnedol::testing
