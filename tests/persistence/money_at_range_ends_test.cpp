/*
 * Checks that money and salary stop at the ends of int instead of wrapping around. Each test
 * drives a GameFixture with values at or near the limits, through hourly or midnight ticks or the
 * main window's wholesale button. It then compares the result with INT_MIN or INT_MAX.
 */
#include <gtest/gtest.h>

#include <climits>
#include <variant>

#include "game_fixture.h"
#include "plain_save.h"
#include "value_ranges.h"

namespace kremnedol {
namespace {

using testing::GameFixture;

// The game as the loader takes it back, so that every value is one a save may hold.
void loadInto(GameFixture& f, const GameState& saved) {
    // Writing and reading back clamps every field to the save's ranges. ASSERT_TRUE returns only
    // from this helper, so a caller goes on even after a refused load.
    auto outcome = readPlainSave(writePlainSave(saved), f.state);
    ASSERT_TRUE(std::holds_alternative<LoadedGame>(outcome));
    f.state = std::get<LoadedGame>(outcome).state;
}

// Each case sets money and experience at one end of their ranges, the most pirate CDs and every
// rank reached. One hourly tick fills the menu caption, a queued yes confirms the sale, and money
// must end at INT_MIN or INT_MAX.
TEST(MoneyAtTheRangeEnds, TheWholesaleSaleStopsAtTheEndOfAnInt) {
    const struct {
        int money;
        int experience;
        const char* caption;
        int moneyAfter;
    } cases[] = {
        {kMoneyRange.low, kExperienceRange.low, "Продать диски оптом за $-2000000000", INT_MIN},
        {kMoneyRange.high, kExperienceRange.high, "Продать диски оптом за $2000000000", INT_MAX},
    };
    for (const auto& c : cases) {
        GameFixture f;
        GameState saved = f.state;
        saved.money = c.money;
        saved.experience = c.experience;
        saved.pirateCds = kPirateCdRange.high;
        saved.reachedTeapot = saved.reachedUser = saved.reachedProgrammer = saved.reached500 =
            saved.reachedSysadmin = saved.reachedHacker = true;
        loadInto(f, saved);
        f.tickHours();
        EXPECT_EQ(f.main->control("mwholesale")->text, c.caption);
        f.notices.answers = {true};
        f.main->click("mwholesale");
        EXPECT_EQ(f.state.money, c.moneyAfter);
    }
}

// Play takes money past what a save holds; pay and fees keep adding up from there.
TEST(MoneyAtTheRangeEnds, PayAndFeesStopAtTheEndOfAnInt) {
    GameFixture f;
    // Five below INT_MAX, the largest salary and weekday 6: ticking to midnight pays the salary,
    // and money saturates at INT_MAX.
    f.state.money = INT_MAX - 5;
    f.state.salary = kAmountRange.high;
    f.state.weekday = 6;
    f.tickToMidnight();
    EXPECT_EQ(f.state.money, INT_MAX);

    // Five above INT_MIN, minus the largest provider fee due today, stays at INT_MIN. The notice
    // still names the full fee of 100000000.
    f.state.money = INT_MIN + 5;
    f.state.providerFee = kAmountRange.high;
    f.state.nextInternetFeeDate = f.state.currentDate;
    f.tickHours();
    EXPECT_EQ(f.state.money, INT_MIN);
    EXPECT_TRUE(f.sawNotice("Плата за Инет - $100000000"));
}

TEST(MoneyAtTheRangeEnds, ARaiseStopsAtTheEndOfAnInt) {
    GameFixture f;
    // A pending raise on a salary already at INT_MAX leaves it there, and the pay text shows that
    // unchanged value.
    f.state.salary = INT_MAX;
    f.state.employed = true;
    f.state.raisePending = 1;
    f.state.nextRaiseDate = f.state.currentDate;
    f.tickHours();
    EXPECT_EQ(f.state.salary, INT_MAX);
    EXPECT_EQ(f.state.payText, "$2147483647 в неделю");
}

}  // namespace
}  // namespace kremnedol
