/*
 * Tests the end-of-game windows: the hall of fame, which reads finished games from Finished.txt in
 * the session folder, and the completion window, which appends the player to that file when it is
 * shown and holds the game clock while it is up. A derived fixture opens the completion window in
 * the state a finished game reaches. Its tests then check what happens on continue and on finish.
 * The quit confirmation is answered through the fixture's scripted notice answers, which are
 * consumed in order, and quitting is observed through the fake application's quit counter.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTextEdit>

#include "session_windows.h"
#include "text/line_file.h"

namespace kremnedol {
namespace {

using testing::SessionWindows;

// This is the title and text of the confirmation as the notice recorder stores them.
const char* const kQuitQuestion = "Выйти?: Действительно хочешь выйти?";

// The labels st1 to st10 are read in order, which is the order of the hall of fame.
QStringList entries(SessionWindows& windows) {
    QStringList shown;
    for (int i = 1; i <= 10; ++i) {
        shown << windows.shownText("Thiform", ("st" + std::to_string(i)).c_str());
    }
    return shown;
}

TEST_F(SessionWindows, HallOfFameShowsTheFirstTenFinishedGames) {
    view("Thiform").show();
    // With no file, all ten slots show the empty placeholder.
    EXPECT_EQ(entries(*this), QStringList(10, "Пусто!!! :((("));
    click("Thiform", "SpeedButton1");
    EXPECT_FALSE(view("Thiform").isVisible());

    std::vector<std::string> finished;
    for (int i = 1; i <= 12; ++i) finished.push_back("Игрок " + std::to_string(i));
    // The file is written while the window is hidden. Showing the window again reads the new file.
    ASSERT_TRUE(writeLines(folder / "Finished.txt", {finished[0], finished[1]}));
    view("Thiform").show();
    QStringList expected(10, "Пусто!!! :(((");
    expected[0] = "Игрок 1";
    expected[1] = "Игрок 2";
    EXPECT_EQ(entries(*this), expected);
    view("Thiform").close();

    // Of the twelve names in the file, only the first ten are shown, so the last slot holds "Игрок
    // 10".
    ASSERT_TRUE(writeLines(folder / "Finished.txt", finished));
    view("Thiform").show();
    EXPECT_EQ(entries(*this).last(), "Игрок 10");
}

// The clock is stopped before the completion window shows, so no game time passes and the written
// line reads 0 minutes with the starting $200.
struct CompletionShown : SessionWindows {
    CompletionShown() {
        session.game.state.playerName = "Vasya";
        mainWindow.show();
        session.main.clock().stop();
        view("TForm21").show();
    }
};

TEST_F(CompletionShown, ShowingItWritesThePlayerIntoTheListAndHoldsTheClock) {
    EXPECT_EQ(readLines(folder / "Finished.txt"),
              (std::vector<std::string>{
                  "Vasya прошёл игру за 0 мин. Конечное кол-во денег составляет $200"}));
    auto* story = control<QTextEdit>("TForm21", "Memo1");
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(story->toPlainText().startsWith("Однажды, рывшись в куче старого \nхлама, \n"));
    EXPECT_TRUE(story->toPlainText().endsWith("Диабло!!!\n ХА-ХА-ХА!!! :)))"));
    EXPECT_TRUE(story->isReadOnly());
    EXPECT_EQ(story->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(story->viewport()->cursor().shape(), Qt::ArrowCursor);

    // Restarting the clock and then activating the window stops it again, so the window holds the
    // clock on every activation and not only when it first shows.
    session.main.clock().start();
    activate("TForm21");
    EXPECT_FALSE(session.main.clock().isRunning());
}

// Continuing hides the window, restarts the clock and asks nothing.
TEST_F(CompletionShown, ContinueGoesBackToTheRunningGame) {
    click("TForm21", "SpeedButton2");
    EXPECT_FALSE(view("TForm21").isVisible());
    EXPECT_TRUE(session.main.clock().isRunning());
    EXPECT_FALSE(session.completion.isHoldingClock());
    EXPECT_FALSE(sawNotice(kQuitQuestion));
}

TEST_F(CompletionShown, FinishingAsksToQuitAndStaysWhenThePlayerSaysNo) {
    // A "no" answer keeps both the main window and the completion window open.
    notices.answers = {false};
    click("TForm21", "SpeedButton1");
    EXPECT_EQ(timesSeen(kQuitQuestion), 1);
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_TRUE(view("TForm21").isVisible());

    notices.answers = {true};
    click("TForm21", "SpeedButton1");
    EXPECT_EQ(timesSeen(kQuitQuestion), 2);
    // The second click, answered "yes", quits exactly once and records the player as the reason.
    EXPECT_EQ(application.quits, 1);
    EXPECT_EQ(session.game.quitReason(), QuitReason::Player);
}

}  // namespace
}  // namespace kremnedol
