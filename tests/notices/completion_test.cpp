/*
 * Checks the game-completion window and the hall of fame that reads the list of finished games.
 * finishedLine turns a finished GameState into one text line. CompletionModel appends that line to
 * Finished.txt each time the navigator shows TForm21, holds the clock while it is open and
 * restarts the clock on closing. HallOfFameModel reads a Finished.txt back into ten labels
 * whenever Thiform is shown. Both fixtures register their model with a ModelNavigator in the
 * constructor, so every show and close goes through the navigator.
 */
#include <gtest/gtest.h>

#include "completion_model.h"
#include "finished_list.h"
#include "hall_of_fame_model.h"
#include "ports/virtual_timer_host.h"
#include "test_doubles.h"
#include "text/cp1251.h"
#include "text/line_file.h"

namespace kremnedol {
namespace {

using namespace persistence_test;

// Builds a finished game whose play lasted `days` game days past the start date; every other field
// keeps GameState's default.
GameState finishedAfter(int days, int money, const std::string& name) {
    GameState state;
    state.playerName = name;
    state.currentDate = state.startDate + days;
    state.money = money;
    return state;
}

// Playing time is printed as days × 0.4, rounded to whole minutes: 3 days give 1.2 → 1, 4 days
// give 1.6 → 2, 400 days give 160, and 0 days give 0. Negative money keeps its minus sign after
// the dollar.
TEST(FinishedList, LineGivesNameMinutesAndMoney) {
    struct Case {
        int days;
        int money;
        const char* line;
    };
    const Case cases[] = {
        {3, 1234, "? прошёл игру за 1 мин. Конечное кол-во денег составляет $1234"},
        {0, -50, "? прошёл игру за 0 мин. Конечное кол-во денег составляет $-50"},
        {4, 0, "? прошёл игру за 2 мин. Конечное кол-во денег составляет $0"},  // 1.6
        {400, 7, "? прошёл игру за 160 мин. Конечное кол-во денег составляет $7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(finishedLine(finishedAfter(c.days, c.money, "?")), c.line);
    }
}

// Members are built in declaration order, so the folder, timers, clock, hold, notices, navigator
// and state all exist before completion, which is built from them. Moving completion above any of
// them would hand it an unbuilt object.
class CompletionTest : public ::testing::Test {
protected:
    // The model must be registered before navigator.show or navigator.close can reach it.
    CompletionTest() { navigator.add(completion); }

    std::filesystem::path list() const { return folder / "Finished.txt"; }

    TempFolder folder;
    VirtualTimerHost timers;
    // A one-second clock whose ticks do nothing; the tests only watch whether it runs.
    Timer clock{timers, "MTimer", 1000, [] {}};
    ClockHold hold{timers, clock};
    RecordingNotices notices;
    ModelNavigator navigator;
    // Three game days with $1234, which the list line shows as 1 minute and $1234.
    GameState state = finishedAfter(3, 1234, "Вася");
    CompletionModel completion{state, notices, navigator,
                               hold,  clock,   GamePaths{folder.path(), folder.path()}};
};

// The list is stored in CP1251 with CR LF line ends. A second showing adds a second line rather
// than rewriting the file, and neither showing raises a notice.
TEST_F(CompletionTest, EachShowingAppendsOneLineToTheList) {
    const std::string line = "Вася прошёл игру за 1 мин. Конечное кол-во денег составляет $1234";
    navigator.show("TForm21", Modality::Modal);
    EXPECT_EQ(readBytes(list()), utf8ToCp1251(line) + "\r\n");

    // Closing first lets the same window be shown again.
    navigator.close("TForm21");
    navigator.show("TForm21", Modality::Modal);
    EXPECT_EQ(readBytes(list()), utf8ToCp1251(line + "\r\n" + line + "\r\n"));
    EXPECT_TRUE(notices.messages.empty());
}

// The clock is stopped before showing, yet after closing it is running: as this case shows,
// closing restarts the clock whatever its state was when the window opened.
TEST_F(CompletionTest, HoldsTheClockWhileOpenAndRestartsItOnClosing) {
    clock.stop();
    navigator.show("TForm21", Modality::Modal);
    EXPECT_TRUE(completion.isHoldingClock());
    clock.start();  // someone else starts it; the hold stops it again within half a second
    timers.advance(500);
    EXPECT_FALSE(clock.isRunning());
    clock.start();
    // Activating the window stops a restarted clock at once, without waiting for the hold's next
    // check.
    completion.activate();
    EXPECT_FALSE(clock.isRunning());

    EXPECT_TRUE(completion.click("SpeedButton2"));  // "Продолжить"
    EXPECT_FALSE(completion.isShowing());
    EXPECT_FALSE(completion.isHoldingClock());
    EXPECT_TRUE(clock.isRunning());
    // Only TForm21 is recorded as closed; the main window is not touched.
    EXPECT_EQ(navigator.closed, std::vector<std::string>{"TForm21"});
}

// SpeedButton1 only sends a close request for TForm1 and leaves TForm21 itself open.
TEST_F(CompletionTest, WinButtonAsksTheMainWindowToClose) {
    navigator.show("TForm21", Modality::Modal);
    EXPECT_EQ(completion.control("SpeedButton1")->text, "Ура, прошел игру!!!");
    completion.click("SpeedButton1");
    EXPECT_EQ(navigator.closed, std::vector<std::string>{"TForm1"});
    EXPECT_TRUE(completion.isShowing());  // the player may still say no
}

// No showing happens here, so the story text is already set when the model is built.
TEST_F(CompletionTest, ShowsTheStory) {
    EXPECT_EQ(completion.control("Label1")->text, "Ты достиг 4000 единиц опыта!");
    EXPECT_EQ(completion.control("Memo1")->items,
              (std::vector<std::string>{
                  "Однажды, рывшись в куче старого ", "хлама, ", "ты нашёл дискету со странной",
                  "надписью: \"diablo.exe\"! ", "Вставив дискету ", "себе в лоб, ты превратился в ",
                  "Диабло!!!", " ХА-ХА-ХА!!! :)))"}));
}

// A non-empty directory where Finished.txt should be makes the append fail. The failure becomes
// exactly one notice naming the path, and the window still opens.
TEST_F(CompletionTest, UnwritableListIsReportedAndTheGameGoesOn) {
    std::filesystem::create_directories(list() / "inside");
    navigator.show("TForm21", Modality::Modal);
    EXPECT_EQ(notices.messages,
              std::vector<std::string>{"Не удалось записать файл " + list().string()});
    EXPECT_TRUE(completion.isShowing());
}

class HallOfFameTest : public ::testing::Test {
protected:
    HallOfFameTest() { navigator.add(hall); }

    // Reads the ten result labels, st1 to st10, in order.
    std::vector<std::string> entries() const {
        std::vector<std::string> shown;
        for (int i = 1; i <= 10; ++i) shown.push_back(hall.control("st" + std::to_string(i))->text);
        return shown;
    }
    // Makes `count` lines of the form "Игрок N", with N counting from 1.
    static std::vector<std::string> numbered(int count) {
        std::vector<std::string> lines;
        for (int i = 1; i <= count; ++i) lines.push_back("Игрок " + std::to_string(i));
        return lines;
    }

    TempFolder folder;
    RecordingNotices notices;
    ModelNavigator navigator;
    HallOfFameModel hall{GamePaths{folder.path(), folder.path()}, notices, navigator};
};

// Each case starts without a file, so a missing list and an empty one both give ten empty places.
// Lines past the tenth are not shown, so 12 lines give the same labels as 10.
TEST_F(HallOfFameTest, ShowsTheFirstTenLinesAndEmptyPlacesForTheRest) {
    const std::string empty = "Пусто!!! :(((";
    struct Case {
        std::optional<int> lines;  // none: no file at all
        std::vector<std::string> shown;
    };
    std::vector<std::string> three = numbered(3);
    three.resize(10, empty);
    const Case cases[] = {
        {std::nullopt, std::vector<std::string>(10, empty)},
        {0, std::vector<std::string>(10, empty)},
        {3, three},
        {10, numbered(10)},
        {12, numbered(10)},
    };
    for (const Case& c : cases) {
        // fs::remove returns false rather than throwing when the file is already gone, so the
        // first case really sees no file.
        std::filesystem::remove(folder / "Finished.txt");
        if (c.lines) writeLines(folder / "Finished.txt", numbered(*c.lines));
        // Every showing rereads the file, which lets one model serve all cases.
        navigator.show("Thiform", Modality::Modal);
        // -1 in the failure message marks the case without a file.
        EXPECT_EQ(entries(), c.shown) << c.lines.value_or(-1);
        EXPECT_TRUE(hall.click("SpeedButton1"));
        EXPECT_FALSE(hall.isShowing());
    }
    EXPECT_EQ(hall.caption(), "Hi-Scores");
    EXPECT_EQ(hall.control("StaticText1")->text, "Прохождения игры");
    EXPECT_TRUE(notices.messages.empty());
}

}  // namespace
}  // namespace kremnedol
