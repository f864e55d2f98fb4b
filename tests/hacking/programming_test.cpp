/*
 * Tests the programming window, which writes a program or, when writeMode is 1, a protection
 * level, checking its labels, the game-state changes and the processor-heat rules. The fake timers
 * are advanced tick by tick. The Programming fixture sets a Pascal language at level 3 and OS
 * level 1 and registers the window with the navigator. writeFor picks whichever timer matches
 * writeMode, so a tick count means the same in both modes. Table-driven tests build a
 * Fresh<Programming> per case, so each case starts from its own game and its own scripted random
 * draws.
 */
#include <gtest/gtest.h>

#include "programming_model.h"
#include "window_fixture.h"

namespace kremnedol {
namespace {

// A fresh fixture inside a test, for a table of cases that each need a game of their own.
template <typename Fixture>
struct Fresh : Fixture {
    // The empty override gives the otherwise abstract gtest test class a body, so the fixture can
    // be built as a plain object for its fields and is never run as a test.
    void TestBody() override {}
};

struct Programming : testing::StartupFixture {
    Programming() {
        game.state.languageText = "Pascal";
        game.state.languageLevel = 3;  // the speed draws keep away from the coin's Random(2)
        game.state.osLevel = 1;
        navigator.add(window);
    }
    // Runs the writing up to and including tick `ticks`.
    void writeFor(int ticks) {
        // writeMode 1 is driven by the protection timer and any other mode by the program timer,
        // so a test that switches mode still counts the right ticks.
        const Timer& timer =
            game.state.writeMode == 1 ? window.protectionTimer() : window.programTimer();
        // Advancing by ticks times the interval makes the timer fire exactly that many times; for
        // example 30 ticks at 500 ms is 15000 ms. The cast to 64 bits keeps the product from
        // overflowing int.
        timers.advance(static_cast<std::int64_t>(ticks) * timer.interval());
    }
    std::string text(const char* name) { return window.control(name)->text; }

    ProgrammingModel window{game};
};

TEST_F(Programming, ProgramWrittenInAGoodMoodAtTickThirtyThenClosesAtThirtySix) {
    game.state.mood = 71;
    game.state.hour = 10;
    game.state.energy = 50;
    window.show();
    EXPECT_TRUE(game.state.programmingOpen);
    EXPECT_EQ(text("lbwr"), "Пишу...");
    EXPECT_TRUE(window.programTimer().isRunning());
    EXPECT_FALSE(window.protectionTimer().isRunning());

    // At tick 29 the writing is still going: one dot per tick and no result yet.
    writeFor(29);
    EXPECT_EQ(text("lbprogress"), std::string(29, '.'));
    EXPECT_EQ(text("lbres"), "");
    // Tick 30 finishes the writing. It adds no thirtieth dot, and the result text, experience, own
    // program, heat and cooling hour all change on this one tick.
    writeFor(1);
    EXPECT_EQ(text("lbprogress"), std::string(29, '.'));
    EXPECT_EQ(text("lbwr"), "Ну, вроде написал.");
    EXPECT_EQ(text("lbres"), "Успешно написал!!! Ес!");
    EXPECT_EQ(game.state.experience, 1) << "the first program gives exactly one point";
    EXPECT_EQ(game.state.ownProgram, 1);
    EXPECT_EQ(game.state.ownProgramLevel, 3);
    EXPECT_EQ(game.state.cpuHeat, 1);
    EXPECT_EQ(game.state.coolHour, 16);

    // The window stays up for six ticks after the result. Ticks 31 to 35 keep it open and tick 36
    // closes it, which sets writeMode to 2 and takes 3 energy, from 50 to 47.
    writeFor(5);
    EXPECT_TRUE(window.isShowing());
    writeFor(1);
    EXPECT_FALSE(window.isShowing());
    EXPECT_FALSE(game.state.programmingOpen);
    EXPECT_EQ(game.state.writeMode, 2);
    EXPECT_EQ(game.state.energy, 47);
}

// Mood 71 succeeds whatever the coin says, while mood 70 succeeds only on coin 0. A success
// replaces the preset level 5 with the language level 3; a failure leaves both the level and the
// experience untouched.
TEST_F(Programming, MoodAboveSeventyAlwaysSucceedsSeventyNeedsLuck) {
    struct Case {
        int mood, coin;
        bool success;
    } cases[] = {{70, 1, false}, {70, 0, true}, {71, 1, true}};
    for (const Case& c : cases) {
        Fresh<Programming> f;
        f.game.state.mood = c.mood;
        f.game.state.ownProgramLevel = 5;
        // Scripts the coin's Random(2) and one Random(5) draw, so the only thing that differs
        // between cases is the mood and the coin.
        f.random.on(2, {c.coin}).on(5, {2});
        f.window.show();
        f.writeFor(30);
        EXPECT_EQ(f.text("lbres"),
                  c.success ? "Успешно написал!!! Ес!" : "Блин, ошибся где-то! :(((")
            << "mood " << c.mood << ", coin " << c.coin;
        EXPECT_EQ(f.game.state.experience, c.success ? 3 : 0);
        EXPECT_EQ(f.game.state.ownProgramLevel, c.success ? 3 : 5);
    }
}

// The old program is dropped on the first tick, before the outcome is known, so a failing coin at
// tick 30 leaves no program at all.
TEST_F(Programming, StartingAProgramThrowsAwayTheOldOneEvenWhenItFails) {
    game.state.ownProgram = 1;
    random.on(2, {1});
    window.show();
    writeFor(1);
    EXPECT_EQ(game.state.ownProgram, 0);
    writeFor(29);
    EXPECT_EQ(game.state.ownProgram, 0);
}

// Heat rises by one for each finished writing, so five writings leave the processor intact and the
// sixth burns it. The processor falls to level 1 with the "386DX-44" name and the heat is cleared.
TEST_F(Programming, SixthWritingWithoutCoolingBurnsTheProcessor) {
    game.state.cpuText = "Pentium-200";
    game.state.cpuLevel = 4;
    for (int writing = 1; writing <= 6; ++writing) {
        window.show();
        writeFor(ProgrammingModel::kCloseTick);
        ASSERT_FALSE(window.isShowing());
        EXPECT_EQ(game.state.cpuLevel, writing < 6 ? 4 : 1) << "writing " << writing;
    }
    EXPECT_EQ(notices.shown, std::vector<std::string>{"Загонял ты процессор! Он перегрелся и "
                                                      "сдох! Пришлось ставить тройку взад!"})
        << "on DOS only the processor message";
    EXPECT_EQ(game.state.cpuText, "386DX-44");
    EXPECT_EQ(game.state.cpuHeat, 0);
}

// Starting at heat 5, a single writing burns the processor. Because the OS is Windows (level 3), a
// second notice follows and the system is reset to DOS level 1. Its 100 Mb size is freed, taking
// diskUsed from 150 to 50.
TEST_F(Programming, BurnOutDropsWindowsBackToDos) {
    game.state.cpuHeat = 5;
    game.state.osLevel = 3;
    game.state.osText = "Windows 95";
    game.state.osSize = 100;
    game.state.diskUsed = 150;
    window.show();
    writeFor(30);
    EXPECT_EQ(notices.shown.back(), "Операционку пришлось до ДОСа сбросить!");
    EXPECT_EQ(notices.shown.size(), 2u);
    EXPECT_EQ(game.state.osText, "Dos 5.0");
    EXPECT_EQ(game.state.osLevel, 1);
    EXPECT_EQ(game.state.diskUsed, 50);
}

// With the processor cooled and the writing done at hour 20, heat 5 is cleared without burning
// anything and without a notice.
TEST_F(Programming, WritingInTheCooledHourResetsTheHeat) {
    game.state.cpuHeat = 5;
    game.state.cpuCooled = true;
    game.state.hour = 20;
    window.show();
    writeFor(30);
    EXPECT_EQ(game.state.cpuHeat, 0);
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_EQ(game.state.coolHour, 5) << "cooling after 22 starts at five";
}

// Protection uses Random(2) coins: 1 succeeds and raises the level from 2 to 3. Up to two leading
// 0 coins are forgiven, but three 0 coins fail before the fourth draw is reached, so the level
// stays at 2.
TEST_F(Programming, ProtectionGetsThreeTries) {
    struct Case {
        std::initializer_list<int> coins;
        int level;
        const char* result;
    } cases[] = {
        {{1}, 3, "Создан 3-й уровень"},
        {{0, 0, 1}, 3, "Создан 3-й уровень"},
        {{0, 0, 0, 1}, 2, "Блин, ошибся где-то! :((("},
    };
    for (const Case& c : cases) {
        Fresh<Programming> f;
        f.game.state.writeMode = 1;
        f.game.state.protectionLevel = 2;
        f.random.on(2, c.coins);
        f.window.show();
        EXPECT_TRUE(f.window.protectionTimer().isRunning());
        f.writeFor(30);
        EXPECT_EQ(f.game.state.protectionLevel, c.level);
        EXPECT_EQ(f.text("lbres"), c.result);
        EXPECT_EQ(f.game.state.ownProgram, 0);
    }
}

TEST_F(Programming, TimerSpeedsAreDrawnFromTheMachineWithinLimits) {
    game.state.cpuLevel = 3;
    game.state.osLevel = 3;
    game.state.languageLevel = 3;
    // Timer1: 2+2+1 gives 100 ms, too fast: then 1+0+0 gives 500. Timer2: 2+2+1 gives 100.
    random.on(3, {2, 2, 1, 1, 0, 0, 2, 2, 1});
    window.show();
    EXPECT_EQ(window.programTimer().interval(), 500);
    EXPECT_EQ(window.protectionTimer().interval(), 100);
}

// Closing with sbexit at tick 12 stops the protection timer without any result. The level stays 1
// and the heat stays 0, yet the usual 3 energy is still taken and writeMode becomes 2.
TEST_F(Programming, ClosingEarlyGivesNothingButStillTires) {
    game.state.writeMode = 1;
    game.state.protectionLevel = 1;
    window.show();
    writeFor(12);
    window.click("sbexit");
    EXPECT_FALSE(window.isShowing());
    EXPECT_EQ(game.state.energy, 97);
    EXPECT_EQ(game.state.writeMode, 2);
    EXPECT_EQ(game.state.protectionLevel, 1);
    EXPECT_FALSE(window.protectionTimer().isRunning());
    EXPECT_EQ(game.state.cpuHeat, 0);
}

}  // namespace
}  // namespace kremnedol
