/*
 * Tests the splash window model as start-up goes on: its labels, its progress bar's cap, and its
 * fold-away on virtual timers, which ends by running the start decision once. The fixture writes
 * an options file, registers the splash with the navigator and shows it. It also wires a
 * StartDecision whose name prompt only counts calls and whose silent load always succeeds. Members
 * are built in declaration order, so `decision` exists before `splash` takes it. The constructor
 * body, which registers and shows the splash, runs only after both are built.
 */
#include <gtest/gtest.h>

#include "splash_model.h"
#include "text/line_file.h"
#include "window_fixture.h"

namespace kremnedol {
namespace {

using testing::StartupFixture;

// Splash window fixture on virtual time, with the start decision it runs once it has folded away.
struct Splash : StartupFixture {
    Splash() {
        // Autoload is off in the options file, so the decision at the end of the fold goes to the
        // name prompt and bumps `decisions`.
        writeLines(folder / "load.opt", {"Autoload = no", "Music=yes", "Intro = no"});
        navigator.add(splash);
        navigator.show("TForm14", Modality::Modeless);
    }

    int decisions = 0;
    // Each call to askPlayerName adds one to `decisions`, which lets the test count how often the
    // decision ran.
    StartDecision decision{
        game.paths,
        game.notices,
        std::nullopt,
        {.askPlayerName = [this] { ++decisions; },
         .loadWithoutDialog = [](const std::filesystem::path&) { return true; }}};
    // The screen size 1024x768 is what the splash centres on, and "2.0" is the version that
    // showVersion puts into Label1. The test expects the progress bar to stop at 22.
    SplashModel splash{timers, navigator, {1024, 768}, "2.0", decision, 22};
};

TEST_F(Splash, ShowsTheStartUpAsItGoes) {
    EXPECT_EQ(splash.control("Label1")->text, "Версия 1.4");
    splash.showVersion();
    EXPECT_EQ(splash.control("Label1")->text, "Версия 2.0");
    splash.showAutoload(true);
    splash.showMusic(false);
    EXPECT_EQ(splash.control("Label2")->text, "Автозагрузка включена");
    EXPECT_EQ(splash.control("Label3")->text, "Музыка отключена");
    splash.showAutoload(false);
    splash.showMusic(true);
    EXPECT_EQ(splash.control("Label2")->text, "Автозагрузка отключена");
    EXPECT_EQ(splash.control("Label3")->text, "Музыка включена");

    // Twenty-two advances bring pb1 to 22. The 23rd advance below leaves it there, so the bar
    // never passes its maximum.
    for (int window = 1; window <= 22; ++window) splash.advance();
    EXPECT_EQ(splash.control("pb1")->position, 22);
    splash.advance();
    EXPECT_EQ(splash.control("pb1")->position, 22) << "the bar ends at its maximum";
}

TEST_F(Splash, FoldsAwayIn29And32TicksAndThenDecidesOnce) {
    // Centred means (1024 − 640) / 2 = 192 across and (768 − 479) / 2 = 144 down, rounded down.
    // The width 640 and height 479 show up in the checks below.
    EXPECT_EQ(splash.geometry().left, 192) << "centred on the screen";
    EXPECT_EQ(splash.geometry().top, 144);
    // Ten 55 ms ticks pass, but nothing folds until startClosing is called.
    timers.advance(10 * 55);
    EXPECT_EQ(splash.geometry().height, 479) << "nothing moves before the main window is shown";

    splash.startClosing();
    // Each collapse tick moves the top down 8 and takes 16 off the height, so the window stays
    // centred. After 28 ticks the height is 479 − 448 = 31.
    timers.advance(28 * 55);
    EXPECT_EQ(splash.geometry().top, 144 + 28 * 8);
    EXPECT_EQ(splash.geometry().height, 479 - 28 * 16);
    EXPECT_TRUE(splash.collapseTimer().isRunning());
    // A full step would leave 479 − 464 = 15, yet the height lands at 10 while the top still moves
    // 8. This last tick also stops the collapse timer and starts the narrowing one.
    timers.advance(55);
    EXPECT_EQ(splash.geometry().top, 144 + 29 * 8);
    EXPECT_EQ(splash.geometry().height, 10);
    EXPECT_FALSE(splash.collapseTimer().isRunning());
    EXPECT_TRUE(splash.narrowTimer().isRunning());

    // Each narrowing tick moves the left edge 10 right and takes 20 off the width, so after 31
    // ticks the width is 640 − 620 = 20. The splash still shows, and no decision has run yet.
    timers.advance(31 * 55);
    EXPECT_EQ(splash.geometry().left, 192 + 31 * 10);
    EXPECT_EQ(splash.geometry().width, 640 - 31 * 20);
    EXPECT_TRUE(splash.isShowing());
    EXPECT_EQ(decisions, 0);
    // The 32nd tick hides the splash, stops the timer and runs the decision exactly once.
    timers.advance(55);
    EXPECT_FALSE(splash.isShowing());
    EXPECT_FALSE(splash.narrowTimer().isRunning());
    EXPECT_EQ(decisions, 1);

    // More ticks, and a new show and close, must not run the decision a second time.
    timers.advance(100 * 55);
    splash.show();
    splash.close();
    EXPECT_EQ(decisions, 1);
}

}  // namespace
}  // namespace kremnedol
