/*
 * Drives the antivirus window model through virtual time. scanStep derives the progress per step
 * from the CPU, system and antivirus levels. A scan, started by the button or by the automatic
 * check, moves a progress bar every kScanMs. At the end, pending viruses at or below the antivirus
 * level are cured, and labels report the found, cured and remaining counts and, depending on
 * random draws and the antivirus level, the attack's day and hour. Closing mid-scan stops the
 * timer and leaves the game state as it was.
 */
#include <gtest/gtest.h>

#include "antivirus_model.h"
#include "window_fixture.h"

namespace kremnedol {
namespace {

using testing::StartupFixture;

// Registers the model with the test navigator and lets the world's scan-start press begin a scan;
// currentDate anchors the attack dates below.
struct Antivirus : StartupFixture {
    Antivirus() {
        navigator.add(antivirus);
        world.pressScanStart = [this] { antivirus.startScan(); };
        s.currentDate = 36170;
    }

    // A machine whose scan advances 2 a step: 75 steps of 100 ms.
    void machineScanningAtTwo() {
        s.cpuLevel = 3;
        s.osLevel = 1;
        s.antivirusLevel = 2;
    }
    // Fills the first levels.size() slots and sets the attack day, always at hour 7; slots past
    // the count keep their earlier values.
    void pending(std::initializer_list<int> levels, Date day) {
        s.pendingVirusCount = static_cast<int>(levels.size());
        std::copy(levels.begin(), levels.end(), s.pendingViruses.begin());
        s.virusAttackDate = day;
        s.virusAttackHour = 7;
    }
    void scanToTheEnd() {
        antivirus.click("SpeedButton2");
        // 75 steps finish only a machine set up by machineScanningAtTwo; on another machine the
        // scan may still be running.
        timers.advance(75 * AntivirusModel::kScanMs);
    }
    std::string text(const char* label) const { return antivirus.control(label)->text; }

    int buttonShown = 0;
    // Counts how often the model asks for its button to be shown; buttonShown is declared first,
    // so it exists before this model is built.
    AntivirusModel antivirus{game, [this] { ++buttonShown; }};
    GameState& s = game.state;
};

TEST(ScanStep, FollowsMachineSystemAndAntivirus) {
    struct Case {
        int cpu, os, antivirus, step;
    };
    const Case cases[] = {
        {1, 0, 0, 0},  // never finishes
        {1, 1, 1, 1},
        {3, 2, 0, 2},  // 1.5 rounds to even
        {8, 5, 5, 6},
    };
    for (const Case& c : cases) {
        GameState s;
        s.cpuLevel = c.cpu;
        s.osLevel = c.os;
        s.antivirusLevel = c.antivirus;
        // The three levels are streamed unseparated into a failure message, so the last case
        // prints 855.
        EXPECT_EQ(scanStep(s), c.step) << c.cpu << c.os << c.antivirus;
    }
}

TEST_F(Antivirus, AScanCuresWhatItCanAndMovesTheSurvivorsToTheFront) {
    machineScanningAtTwo();
    // The attack falls three days after currentDate.
    pending({3, 1, 4, 2}, 36173);
    random.on(4, {0, 1});  // the day is revealed, the hour is not
    navigator.show("TForm9", Modality::Modal);
    EXPECT_EQ(antivirus.caption(), "Антивирус");
    EXPECT_TRUE(s.scanWindowOpen);
    antivirus.click("SpeedButton2");
    // Starting disables the start button and checks Animate1 while the scan runs.
    EXPECT_FALSE(antivirus.control("SpeedButton2")->enabled);
    EXPECT_TRUE(antivirus.control("Animate1")->checked);
    timers.advance(74 * AntivirusModel::kScanMs);
    // 74 steps of 2 give 148, one step short of the end, so no result label is filled yet.
    EXPECT_EQ(antivirus.control("pb")->position, 148);
    EXPECT_EQ(text("lbst"), "Scanning...");
    EXPECT_EQ(text("lb5"), "");
    timers.advance(AntivirusModel::kScanMs);
    EXPECT_EQ(text("lbst"), "Finished");
    EXPECT_FALSE(antivirus.control("Animate1")->checked);
    EXPECT_FALSE(antivirus.scanTimer().isRunning());
    // All four count as found because an attack is pending; levels 1 and 2 are within antivirus
    // level 2 and cured, and 3 and 4 move to the front in their old order.
    EXPECT_EQ(text("lb5"), "Вирусов найдено: 4");
    EXPECT_EQ(text("lb1"), "Вирусов вылечено: 2");
    EXPECT_EQ(text("lb2"), "Вирусов осталось: 2");
    EXPECT_EQ(text("lb3"), "День атаки вирусов: 13.01.1999");
    EXPECT_EQ(text("lb4"), "");
    EXPECT_EQ(s.pendingVirusCount, 2);
    EXPECT_EQ(s.pendingViruses[0], 3);
    EXPECT_EQ(s.pendingViruses[1], 4);
    EXPECT_EQ(s.virusAttackDate, 36173);
}

TEST_F(Antivirus, TheTopAntivirusAlwaysRevealsDayAndHour) {
    s.cpuLevel = 8;
    s.antivirusLevel = 5;
    s.pendingViruses = {6, 0, 0, 0, 0};  // a level beyond every antivirus, from an old save
    s.pendingVirusCount = 1;
    s.virusAttackDate = s.currentDate;
    s.virusAttackHour = 7;
    navigator.show("TForm9", Modality::Modal);
    antivirus.click("SpeedButton2");
    // No random draws are scripted here, so the day and hour below show whatever chance would
    // decide.
    timers.advance(30 * AntivirusModel::kScanMs);
    EXPECT_EQ(text("lb3"), "День атаки вирусов: 10.01.1999");
    EXPECT_EQ(text("lb4"), "Время атаки вирусов: 7 часов");
}

TEST_F(Antivirus, CuringEveryVirusCallsTheAttackOff) {
    machineScanningAtTwo();
    pending({1, 2}, 36175);
    navigator.show("TForm9", Modality::Modal);
    scanToTheEnd();
    EXPECT_EQ(text("lb2"), "Вирусов осталось: 0");
    EXPECT_EQ(s.pendingVirusCount, 0);
    // Curing everything moves the attack date to the day before currentDate, which the next test
    // shows counts as no pending attack.
    EXPECT_EQ(s.virusAttackDate, 36169);
    EXPECT_EQ(text("lb3"), "");
}

TEST_F(Antivirus, WithoutAPendingAttackItFindsNothingButStillSortsTheLevels) {
    machineScanningAtTwo();
    // With the attack day already past, nothing is found or cured, yet the count stays 3 and level
    // 5 ends up first.
    pending({1, 5, 2}, 36169);
    navigator.show("TForm9", Modality::Modal);
    scanToTheEnd();
    EXPECT_EQ(text("lb5"), "Вирусов найдено: 0");
    EXPECT_EQ(text("lb1"), "");
    EXPECT_EQ(s.pendingVirusCount, 3);
    EXPECT_EQ(s.pendingViruses[0], 5);
}

TEST_F(Antivirus, TheAutomaticCheckStartsTheScanBeforeShowingTheWindow) {
    machineScanningAtTwo();
    pending({3}, 36172);
    // Only this window is shown, and the scan is already running when it appears, so the caption
    // marks an automatic check and the start button is disabled.
    game.windows->startAutomaticScan();
    EXPECT_EQ(navigator.shown, std::vector<std::string>{"TForm9"});
    EXPECT_EQ(antivirus.caption(), "Антивирус - автопроверка...");
    EXPECT_FALSE(antivirus.control("SpeedButton2")->enabled);
    timers.advance(75 * AntivirusModel::kScanMs);
    EXPECT_EQ(text("lbst"), "Finished");
    EXPECT_EQ(text("lb2"), "Вирусов осталось: 1");

    // SpeedButton1 closes the window and calls the button callback once; shown again by hand, the
    // window is back in its normal state with no results.
    antivirus.click("SpeedButton1");
    EXPECT_FALSE(antivirus.isShowing());
    EXPECT_EQ(buttonShown, 1);
    navigator.show("TForm9", Modality::Modal);
    EXPECT_EQ(antivirus.caption(), "Антивирус");
    EXPECT_TRUE(antivirus.control("SpeedButton2")->enabled);
    EXPECT_EQ(text("lb5"), "");
}

TEST_F(Antivirus, LeavingCutsTheScanShortWithoutEffect) {
    machineScanningAtTwo();
    pending({1, 3}, 36172);
    navigator.show("TForm9", Modality::Modal);
    antivirus.click("SpeedButton2");
    timers.advance(40 * AntivirusModel::kScanMs);
    navigator.close("TForm9");  // the close box
    // Time runs well past 75 steps, but the close has stopped the timer: no result is applied,
    // both viruses stay pending and the callback never runs.
    timers.advance(100 * AntivirusModel::kScanMs);
    EXPECT_FALSE(s.scanWindowOpen);
    EXPECT_FALSE(antivirus.scanTimer().isRunning());
    EXPECT_EQ(s.pendingVirusCount, 2);
    EXPECT_EQ(buttonShown, 0);
}

}  // namespace
}  // namespace kremnedol
