/*
 * Tests the midnight rollover of the game day through GameFixture: weekday turn, Sunday pay and
 * restock, repricing, hacker attacks, daily experience, automatic scans, system level rerolls and
 * the mission block. Each test sets GameState fields and scripts random draws with
 * f.random.on(range, values); draws left unscripted give 0. It then ticks past midnight and checks
 * state, notices, shown forms and the last journal event.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "journal_checks.h"

namespace kremnedol {
namespace {

using testing::GameFixture;

// Puts the clock one tick before a midnight, `daysPlayed` days into the game.
void lastHourOfDay(GameFixture& f, int daysPlayed) {
    // Starting at 22:00, one tick reaches 23:00, so the next tick crosses midnight.
    f.state.currentDate = f.state.startDate + daysPlayed;
    f.state.hour = 22;
    f.tickHours();  // shows 23:00
}

// Five midnights from the start reach Saturday, and the sixth reaches Sunday, which pays and
// restocks. With no draws scripted, all 21 restock draws give 0, which selects p2.
TEST(DailyCycle, WeekdaysTurnAndTheFirstSundayPaysAndRestocks) {
    GameFixture f;
    f.state.employed = true;
    f.state.jobLoader = true;
    f.state.salary = 100;
    f.state.satiety = f.state.energy = 100;
    f.state.chairsLevel = 6;  // comfort 100, mood 100 by the end of the first day
    for (int day = 1; day <= 5; ++day) f.tickToMidnight();
    EXPECT_EQ(f.state.weekdayText, "Суббота");
    EXPECT_EQ(f.state.money, 200);
    EXPECT_TRUE(f.game.hardwareStock.inStock("p2"));
    f.tickToMidnight();
    EXPECT_EQ(f.state.weekday, 7);
    EXPECT_EQ(f.state.weekdayText, "Воскресенье");
    EXPECT_EQ(f.state.mood, 100);
    EXPECT_EQ(f.state.money, 333);  // 100 + Round(100 / 3)
    EXPECT_EQ(f.state.stockRollCount, 21);
    EXPECT_FALSE(f.game.hardwareStock.inStock("p2"));  // every draw picked processor p2
    f.tickToMidnight();
    EXPECT_EQ(f.state.weekdayText, "Понедельник");
    EXPECT_EQ(f.main->control("Label1")->text, "Понедельник");
}

TEST(DailyCycle, RestockDisablesTheDrawnItemsOnly) {
    GameFixture f;
    f.state.weekday = 6;
    // Weekday 6 means the coming midnight is Sunday's restock. Draws over ranges 6, 7, 12 and 4
    // are scripted, and the rest give 0.
    f.random.on(6, {0, 2, 5}).on(7, {6}).on(12, {11}).on(4, {0});
    lastHourOfDay(f, 3);
    f.tickHours();
    EXPECT_FALSE(f.game.hardwareStock.inStock("p8"));
    EXPECT_FALSE(f.game.hardwareStock.inStock("hdd12"));
    EXPECT_FALSE(f.game.hardwareStock.inStock("cd1"));
    EXPECT_FALSE(f.game.hardwareStock.inStock("p2"));  // the other 18 draws fall back to 0
    EXPECT_TRUE(f.game.hardwareStock.inStock("m1"));
    EXPECT_TRUE(f.game.hardwareStock.inStock("ram6"));
}

TEST(DailyCycle, SoftwareIsRepricedEveryFifteenDays) {
    struct Case {
        int daysPlayed;
        bool repriced;
    };
    // Days 13 and 14 leave repriceDay at 15. On day 15 the prices are redrawn and repriceDay moves
    // on to 30.
    for (const Case& c : {Case{13, false}, Case{14, false}, Case{15, true}}) {
        GameFixture f;
        f.state.experience = 100;
        f.state.reachedTeapot = true;
        f.random.on(20, {7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}).on(7, {3});
        lastHourOfDay(f, c.daysPlayed);
        f.tickHours();
        if (c.repriced) {
            EXPECT_EQ(f.state.repriceDay, 30);
            EXPECT_EQ(f.state.osPrices, (std::array<int, 5>{37, 51, 72, 93, 124}));
            EXPECT_EQ(f.state.antivirusPrices, (std::array<int, 4>{10, 21, 37, 53}));
            EXPECT_EQ(f.state.languagePrices, (std::array<int, 6>{4, 25, 46, 72, 83, 94}));
            EXPECT_EQ(f.state.protectionPrice, 23);
        } else {
            EXPECT_EQ(f.state.repriceDay, 15) << c.daysPlayed;
            EXPECT_EQ(f.state.osPrices[0], 30);
        }
    }
}

TEST(DailyCycle, HostileHackersNeedFiftyDaysAndAProvider) {
    // Only the case of more than 50 days with a provider is attacked. The attack lowers protection
    // from 5 to 2 and records a journal event, while every other case leaves "none".
    for (int days : {50, 51}) {
        for (bool provider : {false, true}) {
            GameFixture f;
            f.state.protectionLevel = 5;
            f.state.experience = 700;
            f.state.reachedTeapot = f.state.reachedUser = f.state.reached500 = true;
            f.state.reachedSysadmin = true;
            if (provider) f.state.providerName = "Ростелеком";
            f.random.on(6, {1}).on(5, {2});
            lastHourOfDay(f, days);
            f.notices.shown.clear();
            f.tickHours();
            const bool attacked = days > 50 && provider;
            EXPECT_EQ(f.state.protectionLevel, attacked ? 2 : 5) << days << provider;
            if (attacked) {
                EXPECT_TRUE(f.sawNotice(
                    "Злобные хакеры пытались хакнуть твой комп, но пробив 3-й уровень защиты, "
                    "они обломались!"));
            }
            EXPECT_EQ(testing::lastEvent(f.game.journal),
                      attacked ? "22.02.1999 0 | Злобные хакеры обломались | "
                                 "пробили 3-й уровень защиты"
                               : "none");
        }
    }
}

// Range-2 draws decide the outcome. In the first game, drawing 0 costs $40 and 4 experience (300 →
// 260, 150 → 146). In the second, drawing 1 disconnects the provider and clears its fee, and money
// stays at 200.
TEST(DailyCycle, BrokenProtectionLosesMoneyOrTheProvider) {
    GameFixture f;
    f.state.money = 300;
    f.state.experience = 150;
    f.state.reachedTeapot = true;
    f.state.providerName = "Ростелеком";
    f.state.providerFee = 12;
    f.state.repriceDay = 100;  // keeps the prices' draws out of the way
    f.random.on(6, {1}).on(100, {40}).on(10, {3}).on(2, {0, 0});
    lastHourOfDay(f, 60);
    f.notices.shown.clear();
    f.tickHours();
    EXPECT_TRUE(f.sawNotice("Твоя защита была пробита злобными хакерами!"));
    EXPECT_TRUE(f.sawNotice("Злобные хакеры спёрли $40 и твой опыт понизился на 4 ед."));
    EXPECT_EQ(f.state.money, 260);
    EXPECT_EQ(f.state.experience, 146);
    EXPECT_EQ(testing::lastEvent(f.game.journal),
              "03.03.1999 0 | Злобные хакеры ограбили | спёрли $40 и 4 е.о.");

    GameFixture g;
    g.state.providerName = "Ростелеком";
    g.state.providerFee = 12;
    g.random.on(6, {1}).on(2, {1});
    lastHourOfDay(g, 60);
    g.tickHours();
    EXPECT_TRUE(
        g.sawNotice("Хакеры спёрли твой пароль и логин, и провайдер отключил тебя от Инета!"));
    EXPECT_EQ(g.state.providerName, "");
    EXPECT_EQ(g.state.providerFee, 0);
    EXPECT_EQ(g.state.money, 200);
}

// A member pointer picks which job flag to set. Each job rolls over its own range, and 8 % 6 = 2
// means the clerk's roll is 3. The range-10 draw of 7 is the day's gain whether or not it is
// granted.
TEST(DailyCycle, DailyExperienceDependsOnTheJobsRoll) {
    struct Case {
        bool GameState::*job;
        int range;
        int roll;  // drawn value; the roll is value + 1
        bool granted;
    };
    const Case cases[] = {{&GameState::jobLoader, 11, 2, true},
                          {&GameState::jobLoader, 11, 3, false},
                          {&GameState::jobWaiter, 9, 5, true},
                          {&GameState::jobClerk, 6, 8 % 6, true},
                          {&GameState::jobHacker, 4, 1, false}};
    for (const Case& c : cases) {
        GameFixture f;
        f.state.*c.job = true;
        f.state.employed = true;
        f.state.money = 1000;
        lastHourOfDay(f, 2);
        if (c.range == 4) f.random.on(4, {0});  // the tiredness roll comes first
        f.random.on(10, {7}).on(c.range, {c.roll});
        f.tickHours();
        EXPECT_EQ(f.state.expRoll, c.roll + 1);
        EXPECT_EQ(f.state.dailyExpGain, 7);
        EXPECT_EQ(f.state.experience, c.granted ? 7 : 0) << c.range << "/" << c.roll;
    }
}

// With no job, expRoll is not redrawn and keeps its old value.
TEST(DailyCycle, PoorDosUserWithoutLanguageGainsNothing) {
    GameFixture f;
    f.state.expRoll = 3;  // an old roll stays while unemployed
    lastHourOfDay(f, 2);
    f.tickHours();
    EXPECT_EQ(f.state.expRoll, 3);
    EXPECT_EQ(f.state.dailyExpGain, 0);
    EXPECT_EQ(f.state.experience, 0);
}

TEST(DailyCycle, AutomaticScanRunsOnItsDayUnlessTheWindowIsOpen) {
    for (bool windowOpen : {false, true}) {
        GameFixture f;
        f.state.antivirusText = "AVP";
        f.state.autoCheckOn = true;
        f.state.autoCheckDays = 3;
        f.state.scanWindowOpen = windowOpen;
        lastHourOfDay(f, 4);
        // Set after lastHourOfDay, so the scan falls due on the very day that ends. The next scan
        // date moves 3 days past it whether or not the scan window is open.
        f.state.nextAutoCheckDate = f.state.currentDate;
        f.tickHours();
        EXPECT_EQ(f.state.nextAutoCheckDate, f.state.startDate + 4 + 3);
        EXPECT_EQ(f.navigator.shown == std::vector<std::string>{"TForm9"}, !windowOpen);
    }
}

// The first range-3 draw goes to hunger, so the system's own roll is 2, which leaves osLevel at 6.
TEST(DailyCycle, UnstableSystemsRerollTheirLevel) {
    GameFixture f;
    f.state.osText = "Windows 2000";
    lastHourOfDay(f, 1);
    f.random.on(3, {0, 2});  // the hunger roll of the tick, then the system's
    f.tickHours();
    EXPECT_EQ(f.state.osLevel, 6);
}

// The first midnight draws 1 and keeps the block. The second is unscripted, draws 0 and lifts it.
TEST(DailyCycle, MissionBlockLiftsOnHalfTheDays) {
    GameFixture f;
    f.state.missionsBlocked = true;
    f.random.on(2, {1});
    lastHourOfDay(f, 1);
    f.tickHours();
    EXPECT_TRUE(f.state.missionsBlocked);
    f.tickToMidnight();
    EXPECT_FALSE(f.state.missionsBlocked);
}

}  // namespace
}  // namespace kremnedol
