/*
 * Tests for the system installation window. Selecting an owned system in "list" and pressing
 * "binst" reserves disk space at once. A timer then moves the status bar one step every 100 ms,
 * and the system becomes installed after eighty steps. The fixture starts with Dos installed and
 * Windows 95 owned, on a 220 Mb disk with 100 Mb used. install() selects a system by its index in
 * ownedOsTitles, clicks, and returns the notices told() collected since its previous call.
 */
#include <gtest/gtest.h>

#include "computer_fixture.h"

namespace kremnedol {
namespace {

using testing::ComputerFixture;

// Dos installed and Windows 95 bought, on a 220 Mb disk.
struct Installation : ComputerFixture {
    Installation() {
        state.hddSize = 220;
        state.diskUsed = 100;
        state.ownedOsTitles = {"Dos 5.0", "Windows 95"};
        installation.show();
        // Discards any notices from showing so each test starts with none.
        told();
    }
    // A title that is not owned yields ownedOsTitles.size(), one past the last row.
    int row(const std::string& system) const {
        const auto& titles = state.ownedOsTitles;
        return static_cast<int>(std::find(titles.begin(), titles.end(), system) - titles.begin());
    }
    std::vector<std::string> install(const std::string& system) {
        EXPECT_TRUE(installation.select("list", row(system)));
        installation.click("binst");
        return told();
    }
};

// The click reserves space: 100 + 100 - 2 = 198 Mb used, and binst is disabled. At 100 ms the
// status is 1 and exit is disabled. At 7900 ms it is 79 with no notice yet. At 8000 ms "DONE!"
// appears, the system is set and the status returns to 0.
TEST_F(Installation, ReservesAtTheClickAndInstallsAfterEightyTicks) {
    EXPECT_TRUE(install("Windows 95").empty());
    EXPECT_EQ(state.diskUsed, 100 + 100 - 2);
    EXPECT_TRUE(state.spareFlag5);
    EXPECT_FALSE(enabled(installation, "binst"));
    timers.advance(100);
    EXPECT_EQ(state.osText, "Installing...");
    EXPECT_EQ(installation.control("status")->position, 1);
    EXPECT_FALSE(enabled(installation, "bexit"));
    timers.advance(7800);
    EXPECT_EQ(installation.control("status")->position, 79);
    EXPECT_TRUE(told().empty());
    timers.advance(100);
    EXPECT_EQ(told(), std::vector<std::string>{"       DONE!"});
    EXPECT_EQ(state.osText, "Windows 95");
    EXPECT_EQ(state.installedOsName, "Windows 95");
    EXPECT_EQ(installation.control("status")->position, 0);
    EXPECT_TRUE(enabled(installation, "bexit"));
    EXPECT_FALSE(enabled(installation, "binst"));
    EXPECT_FALSE(installation.installing());
}

TEST_F(Installation, TheClockDerivesLevelAndSizeFromTheNewSystem) {
    install("Windows 95");
    // osLevel 3 and osSize 100 appear only after the hourly tick, not when the installation ends.
    timers.advance(8000);  // eight game hours pass meanwhile
    tickHours();
    EXPECT_EQ(state.osLevel, 3);
    EXPECT_EQ(state.osSize, 100);
    EXPECT_EQ(state.diskUsedText, std::to_string(state.diskUsed) + " Mb");
}

// With exactly 100 Mb free, installing starts and used becomes 120 + 98 = 218, that is hddSize -
// 2. With 99 Mb free it is refused and used stays at 121.
TEST_F(Installation, NeedsTheSystemsSizeFree) {
    struct Case {
        int free;
        std::vector<std::string> told;
    };
    for (const Case& c : {Case{100, {}}, Case{99, {"Места мало!!!"}}}) {
        state.diskUsed = state.hddSize - c.free;
        installation.show();
        EXPECT_EQ(install("Windows 95"), c.told) << c.free;
        EXPECT_EQ(installation.installing(), c.told.empty());
        EXPECT_EQ(state.diskUsed, state.hddSize - (c.told.empty() ? 2 : c.free));
        // Lets any running installation finish, then puts Dos back as the current system so the
        // next case can install Windows 95 again.
        timers.advance(8000);
        state.osText = "Dos 5.0";
        told();
    }
}

TEST_F(Installation, LanguageAndAntivirusRuleOutTheOldSystems) {
    struct Case {
        const char* system;
        int languageLevel;
        int antivirusLevel;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"Dos 5.0", 6, 4, {"Язык программирования не позволяет!", "Антивирус не позволяет!"}},
        {"Dos 5.0", 4, 0, {"Язык программирования не позволяет!"}},
        {"Dos 5.0", 3, 3, {"Антивирус не позволяет!"}},
        {"Windows 3.11", 5, 4, {"Язык программирования не позволяет!"}},
        {"Windows 3.11", 4, 4, {}},
    };
    state.ownedOsTitles = {"Dos 5.0", "Windows 3.11", "Windows 95"};
    // Dos starts installed and cannot be chosen, so Windows 95 is installed first to make Dos
    // selectable.
    install("Windows 95");  // an earlier installation in the same open window
    timers.advance(8000);
    told();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.system << " " << c.languageLevel);
        state.languageLevel = c.languageLevel;
        state.antivirusLevel = c.antivirusLevel;
        const int used = state.diskUsed;
        EXPECT_EQ(install(c.system), c.told);
        EXPECT_EQ(installation.installing(), c.told.empty());
        // A refusal reserves nothing.
        if (!c.told.empty()) {
            EXPECT_EQ(state.diskUsed, used);
        }
    }
}

// The installed system keeps binst disabled, and clicking it anyway returns false.
TEST_F(Installation, TheInstalledSystemCannotBeChosenAgain) {
    installation.select("list", row("Dos 5.0"));
    EXPECT_FALSE(enabled(installation, "binst"));
    EXPECT_FALSE(installation.click("binst"));
    installation.select("list", row("Windows 95"));
    EXPECT_TRUE(enabled(installation, "binst"));
}

// Mid-installation, picking another system leaves binst disabled and a close request is ignored.
// At 8000 ms the system chosen at the click is installed with 198 Mb used, and closing works
// again.
TEST_F(Installation, ARunningInstallationCannotBeSwitchedOrLeft) {
    state.ownedOsTitles.push_back("Windows 3.11");
    install("Windows 95");
    timers.advance(1000);
    installation.select("list", row("Windows 3.11"));
    EXPECT_FALSE(enabled(installation, "binst")) << "its space is reserved already";
    installation.requestClose();
    EXPECT_TRUE(installation.isShowing());
    timers.advance(7000);
    EXPECT_EQ(state.osText, "Windows 95") << "the system chosen at the click";
    EXPECT_EQ(state.diskUsed, 198);
    installation.requestClose();
    EXPECT_FALSE(installation.isShowing());
}

}  // namespace
}  // namespace kremnedol
