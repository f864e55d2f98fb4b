/*
 * Checks the pause window and the information window, which share one clock hold. InfoWindowModel
 * is built with pause.clockHold(), so either window stops the same game clock while it is open.
 * The StartupFixture supplies the game, timers, clock, folder and the hours counter that the tests
 * read. The pause window also blinks its title on its own timer and shows the playing time; the
 * information window rereads readme.txt each time it is shown.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "info_window_model.h"
#include "pause_window_model.h"
#include "text/line_file.h"
#include "window_fixture.h"

namespace kremnedol {
namespace {

using testing::StartupFixture;

// Built after the StartupFixture base, so game, clock and navigator exist before pause and info
// are made. pause is declared first because info needs its clock hold.
struct Windows : StartupFixture {
    Windows() {
        navigator.add(pause);
        navigator.add(info);
        // The clock runs from the start, so each test can see whether a window stops it.
        clock.start();
    }

    PauseWindowModel pause{game, clock};
    InfoWindowModel info{game.paths, game.notices, navigator, pause.clockHold(), clock};
};

TEST_F(Windows, PauseHoldsTheClockWhoeverRestartsItAndOkayLetsItGo) {
    timers.advance(400);
    navigator.show("Tpauseform", Modality::Modal);
    EXPECT_FALSE(clock.isRunning());
    // Five restarts are each followed by 900 ms, and hours stays 0: the hold stops the clock again
    // after every start, before it can count an hour.
    for (int restart = 0; restart < 5; ++restart) {
        clock.start();
        timers.advance(900);
    }
    EXPECT_EQ(hours, 0);
    clock.start();
    // activate stops a restarted clock at once, without waiting for the hold.
    pause.activate();
    EXPECT_FALSE(clock.isRunning());

    EXPECT_EQ(pause.control("SpeedButton1")->text, "Окей");
    pause.click("SpeedButton1");
    EXPECT_FALSE(pause.isShowing());
    EXPECT_TRUE(clock.isRunning());
    EXPECT_FALSE(pause.clockHold().isHolding());
    // Closing also stops the blink timer. The released clock then counts three hours in the next
    // 3000 ms.
    EXPECT_FALSE(pause.blinkTimer().isRunning());
    timers.advance(3000);
    EXPECT_EQ(hours, 3);
}

// The title starts dark, stays dark for one more half second, then alternates; blinkTicks counts
// the half-second ticks and is 5 after five steps. The second round sees the same sequence, so
// each showing restarts the blink from dark.
TEST_F(Windows, PauseTitleStartsDarkAndBlinksEveryHalfSecond) {
    const std::uint32_t dark = 0x800000;
    const std::uint32_t bright = 0xFF0000;
    for (int round = 0; round < 2; ++round) {
        navigator.show("Tpauseform", Modality::Modal);
        for (const std::uint32_t colour : {dark, dark, bright, dark, bright}) {
            EXPECT_EQ(pause.control("Label1")->text, "Пауза");
            EXPECT_EQ(pause.control("Label1")->textColour, colour)
                << "count " << pause.blinkTicks();
            timers.advance(500);
        }
        EXPECT_EQ(pause.blinkTicks(), 5);
        pause.click("SpeedButton1");
    }
}

// Playing time is days × 0.4 minutes with two decimals, written with the chosen decimal separator:
// 3 days give 1.2, shown as "1,20" with a comma, and 1000 days give "400.00".
TEST_F(Windows, PauseTellsThePlayingTime) {
    struct Case {
        double days;
        const char* separator;
        const char* text;
    };
    const Case cases[] = {{0, ".", "Всего ты играешь 0.00 мин."},
                          {1, ".", "Всего ты играешь 0.40 мин."},
                          {3, ",", "Всего ты играешь 1,20 мин."},
                          {1000, ".", "Всего ты играешь 400.00 мин."}};
    for (const Case& c : cases) {
        game.state.currentDate = game.state.startDate + c.days;
        pause.setDecimalSeparator(c.separator);
        navigator.show("Tpauseform", Modality::Modal);
        EXPECT_EQ(pause.control("st")->text, c.text);
        pause.click("SpeedButton1");
    }
}

// The readme is read at every opening. After the file is deleted, both following openings show the
// fallback line instead of the old text.
TEST_F(Windows, InfoShowsTheReadmeEachTimeItOpens) {
    const std::vector<std::string> readme = {"Как играть", "", "Ешь, спи и учись, Ёжик!"};
    ASSERT_TRUE(writeLines(folder / "readme.txt", readme));
    navigator.show("TForm23", Modality::Modal);
    EXPECT_EQ(info.caption(), "Информация");
    EXPECT_EQ(info.control("Memo1")->items, readme);
    info.click("SpeedButton1");

    std::filesystem::remove(folder / "readme.txt");
    for (int opening = 0; opening < 2; ++opening) {
        navigator.show("TForm23", Modality::Modal);
        EXPECT_EQ(info.control("Memo1")->items,
                  std::vector<std::string>{"К сожалению нет текстового файла с инфо!"});
        info.click("SpeedButton1");
    }
}

// Copies the readme shipped with the game. It must give more than 50 lines, contain a known
// greeting, and no line may hold a question mark or a carriage return.
TEST_F(Windows, InfoReadsTheReadmeTheGameShips) {
    std::filesystem::copy_file(KREMNEDOL_SHIPPED_README, folder / "readme.txt");
    navigator.show("TForm23", Modality::Modal);
    const std::vector<std::string> lines = info.control("Memo1")->items;
    ASSERT_GT(lines.size(), 50u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Привет, компутерщик!"), lines.end());
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find_first_of("?\r"), std::string::npos) << line;
    }
}

// The information window holds the same clock as the pause window: 5000 ms pass with no hour
// counted. After Понятно! is clicked, two seconds give two hours.
TEST_F(Windows, InfoHoldsTheClockUntilUnderstood) {
    clock.stop();
    navigator.show("TForm23", Modality::Modal);
    EXPECT_TRUE(pause.clockHold().isHolding());
    clock.start();
    timers.advance(5000);
    EXPECT_EQ(hours, 0);

    EXPECT_EQ(info.control("SpeedButton1")->text, "Понятно!");
    info.click("SpeedButton1");
    EXPECT_FALSE(info.isShowing());
    EXPECT_FALSE(pause.clockHold().isHolding());
    timers.advance(2000);
    EXPECT_EQ(hours, 2);
}

}  // namespace
}  // namespace kremnedol
