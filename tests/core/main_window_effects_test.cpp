/*
 * Tests the main window's animated effects: the step that rolls the shown money and experience
 * towards their real values, the money roll paced at 55 ms, and the blinking of the job and
 * internet buttons every 500 ms. Each test builds a GameFixture, changes game state, then moves
 * the virtual clock on and checks control text, colour and roll or blink status.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "main/rolling_number.h"

namespace kremnedol {
namespace {

using testing::GameFixture;

TEST(RollingNumbers, StepDividesTheWholeDifference) {
    struct Case {
        int difference, money, experience;
    };
    // Each expected step divides its difference exactly, so a roll lands on the value without
    // overshooting: 340 goes in 20 money steps of 17 or 170 experience steps of 2, while 41 only
    // goes by 1. A negative difference gives a negative step, and zero still gives 1.
    const Case cases[] = {{138, 2, 2}, {-57, -19, -3}, {35, 1, 1}, {45, 9, 3},   {39, 1, 1},
                          {40, 10, 2}, {-40, -10, -2}, {41, 1, 1}, {340, 17, 2}, {0, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(moneyRollStep(c.difference), c.money) << c.difference;
        EXPECT_EQ(experienceRollStep(c.difference), c.experience) << c.difference;
    }
}

TEST(RollingNumbers, MoneyRollsTowardsItsValueEveryFiftyFiveMilliseconds) {
    GameFixture f;
    f.state.money = 338;  // +138: 69 steps of 2
    f.tickHours();
    EXPECT_EQ(f.main->control("lbmoney")->text, "$200");
    // The hour tick starts the roll but takes no step itself, so 68 steps give 200 + 68 * 2 = 336,
    // one step short of 338.
    f.timers.advance(55 * 68);
    EXPECT_EQ(f.main->shownMoney().shown(), 336);
    f.state.money = 1000;  // a change during the roll waits for the next one
    f.timers.advance(55);
    // The 69th step lands on 338, the value the roll set out for, and the roll ends; 1000 waits
    // for the next hour tick.
    EXPECT_EQ(f.main->control("lbmoney")->text, "$338");
    EXPECT_FALSE(f.main->shownMoney().isRolling());
    f.tickHours();
    EXPECT_TRUE(f.main->shownMoney().isRolling());
}

TEST(AttentionBlinks, JobButtonBlinksUntilCountFortyEight) {
    GameFixture f;
    const auto colour = [&] { return *f.main->control("sbjob")->textColour; };
    f.timers.advance(500);
    EXPECT_EQ(colour(), 0x00FF00u);
    f.timers.advance(500);
    EXPECT_EQ(colour(), 0xFF0000u);
    // 48 blinks in all: the last one leaves the first colour shown and blinking ends.
    f.timers.advance(500 * 46);
    EXPECT_EQ(colour(), 0x00FF00u);
    EXPECT_FALSE(f.main->blinks().jobBlinking());
}

TEST(AttentionBlinks, InternetBlinkRunsWhileTheClockKeepsResettingIt) {
    GameFixture f;
    f.state.modemText = "Zyxel 14400";
    f.state.experience = 200;
    f.state.reachedTeapot = true;
    f.tickHours(60);  // 60 seconds: far past count 48, but every tick resets the count
    EXPECT_TRUE(f.main->blinks().internetBlinking());
    EXPECT_FALSE(f.state.internetHintDone);
    // Stopping by hand marks the hint done, so later ticks do not start it again.
    f.main->blinks().stopInternetBlink();
    EXPECT_TRUE(f.state.internetHintDone);
    f.tickHours();
    EXPECT_FALSE(f.main->blinks().internetBlinking());
}

}  // namespace
}  // namespace kremnedol
