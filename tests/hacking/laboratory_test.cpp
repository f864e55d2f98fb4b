/*
 * Tests the CD copying laboratory. Each copy reads from CD to HDD on the reading timer and then
 * writes from HDD to CD on the writing timer, each phase filling its progress bar. After each
 * phase the drive faces a wear test drawn from Random(13) and Random(4), and a failure breaks the
 * drive and closes the window. Finished copies are counted in the labels but join pirateCds only
 * when the window closes. The fixture's helpers script those wear tests and run whole phases.
 */
#include <gtest/gtest.h>

#include "journal_checks.h"
#include "laboratory_model.h"
#include "window_fixture.h"

namespace kremnedol {
namespace {

// This is the number of ticks needed to fill a progress bar from 0 to kFullBar.
constexpr int kReadTicks = LaboratoryModel::kFullBar / LaboratoryModel::kBarStep;

struct Laboratory : testing::StartupFixture {
    Laboratory() {
        game.state.hddSize = 1000;
        game.state.cdText = "Creative 40x (CD-W)";
        game.state.cdWriter = true;
        game.state.cdSpeed = 40;
        game.state.pirateCds = 4;
        game.state.ramSize = 8;  // keeps the speed draw apart from the wear test's Random(4)
        navigator.add(lab);
    }
    // The drive survives the next `tests` wear tests (Random(13) drawn unlike Random(4)).
    void driveHolds(int tests) {
        // Each wear test takes one Random(13) draw, and a draw of 1 is the one that holds.
        for (int i = 0; i < tests; ++i) random.on(13, {1});
    }
    // A whole phase, with one tick to spare.
    void read() { timers.advance((kReadTicks + 1) * lab.readingTimer().interval()); }
    void write() { timers.advance((kReadTicks + 1) * lab.writingTimer().interval()); }
    std::string text(const char* name) { return lab.control(name)->text; }

    LaboratoryModel lab{game};
};

TEST_F(Laboratory, SmallDiskRefusesAndThousandMegabytesCopies) {
    // 1000 is the smallest disk the copy accepts, and 999 is refused with a notice.
    game.state.hddSize = 999;
    lab.show();
    lab.click("sbstart");
    EXPECT_EQ(notices.shown, std::vector<std::string>{"Винт маловат!"});
    EXPECT_FALSE(lab.readingTimer().isRunning());

    game.state.hddSize = 1000;
    lab.click("sbstart");
    EXPECT_TRUE(lab.readingTimer().isRunning());
    EXPECT_FALSE(lab.control("sbstart")->enabled);
    EXPECT_TRUE(lab.control("sbstop")->enabled);
}

TEST_F(Laboratory, OneCopyReadsThenWritesAndJoinsTheStockOnClosing) {
    driveHolds(2);
    lab.show();
    EXPECT_EQ(text("lbrep"), "Имеется 4 скопированных CD");
    lab.click("sbstart");
    EXPECT_EQ(lab.animationFrame(), 1);
    // The first reading tick sets the phase label and moves the bar to 5.
    timers.advance(lab.readingTimer().interval());
    EXPECT_EQ(text("lb1"), "Copying from CD to HDD...");
    EXPECT_EQ(lab.control("pb1")->position, 5);

    read();
    EXPECT_FALSE(lab.readingTimer().isRunning());
    EXPECT_TRUE(lab.writingTimer().isRunning());
    // The writing phase clears the reading label and resets its bar on its own first tick.
    timers.advance(lab.writingTimer().interval());
    EXPECT_EQ(text("lb1"), "");
    EXPECT_EQ(lab.control("pb1")->position, 0);
    EXPECT_EQ(text("lb2"), "Copying from HDD to CD...");

    write();
    EXPECT_FALSE(lab.writingTimer().isRunning());
    EXPECT_EQ(lab.animationFrame(), 0);
    EXPECT_EQ(text("lbrep1"), "Скопировано 1 CD");
    // lbrep counts the stock plus the copies made this visit, while pirateCds itself stays at 4.
    EXPECT_EQ(text("lbrep"), "Имеется 5 скопированных CD");
    EXPECT_EQ(game.state.energy, 98);
    EXPECT_TRUE(lab.control("sbstart")->enabled);
    EXPECT_EQ(game.state.pirateCds, 4) << "the stock grows only when the laboratory closes";

    lab.click("SpeedButton1");
    EXPECT_FALSE(lab.isShowing());
    EXPECT_EQ(game.state.pirateCds, 5);
    EXPECT_TRUE(notices.shown.empty());
}

// The clock can burn the drive while a copy runs; without a writer nothing is copied.
TEST_F(Laboratory, ACopyNeedsTheWriterToTheEnd) {
    driveHolds(2);
    lab.show();
    lab.click("sbstart");
    read();
    // Taking the writer away mid-write leaves the finished phase with no disc and the start button
    // disabled.
    game.state.cdWriter = false;
    write();
    EXPECT_FALSE(lab.writingTimer().isRunning());
    EXPECT_EQ(text("lbrep1"), "");
    EXPECT_FALSE(lab.control("sbstart")->enabled);
    EXPECT_FALSE(lab.click("sbstart"));
    lab.close();
    EXPECT_EQ(game.state.pirateCds, 4);
}

TEST_F(Laboratory, ReadingSpeedFollowsTheDriveAndWritingSpeedTheMachine) {
    game.state.cdText = "ASUS 24x (CD-W)";
    game.state.cpuLevel = 2;
    game.state.ramSize = 128;
    // The writing interval is 170 - Random(20) - Random(128). 170 - 19 - 120 = 31 is too fast and
    // is drawn again, giving 170 - 5 - 10 = 155.
    random.on(20, {19, 5}).on(128, {120, 10});  // 170-19-120 = 31 is too fast: drawn again
    lab.show();
    EXPECT_EQ(lab.readingTimer().interval(), 150);
    EXPECT_EQ(lab.writingTimer().interval(), 155);

    lab.close();
    game.state.cdText = "Creative 40x (CD-W)";
    lab.show();
    // The reading interval depends on the drive named in cdText: 24x gives 150 ms and 40x gives
    // 110 ms.
    EXPECT_EQ(lab.readingTimer().interval(), 110);
}

TEST_F(Laboratory, DriveBreakingAfterWritingStillCountsThatDisc) {
    random.on(13, {1, 3}).on(4, {0, 3});  // holds after reading (1, 0); breaks after writing (3, 3)
    game.state.cpuLevel = 1;
    lab.show();
    lab.click("sbstart");
    read();
    write();
    EXPECT_EQ(notices.shown,
              std::vector<std::string>{"Сидюшник полетел... Вот и за горизонтом скрылся! ;)"});
    EXPECT_FALSE(lab.isShowing());
    EXPECT_EQ(game.state.cdText, "N/A");
    EXPECT_EQ(game.state.cdSpeed, 0);
    EXPECT_FALSE(game.state.cdWriter);
    // The disc finished before the drive broke is still added to the stock when the window closes.
    EXPECT_EQ(game.state.pirateCds, 5);
    EXPECT_EQ(testing::lastEvent(game.journal),
              "01.01.1999 0 | Полетел сидюк | Creative 40x (CD-W), пока писал диск");
}

TEST_F(Laboratory, DriveBreakingAfterReadingLosesTheDiscBeingCopied) {
    lab.show();  // unscripted draws are 0 and 0: the drive breaks at the first test
    lab.click("sbstart");
    read();
    EXPECT_FALSE(lab.isShowing());
    EXPECT_FALSE(lab.writingTimer().isRunning());
    EXPECT_EQ(game.state.pirateCds, 4);
}

TEST_F(Laboratory, StopAbortsTheCopyButKeepsFinishedDiscs) {
    // Three wear tests are survived: after the first read, after the first write, and after the
    // second read.
    driveHolds(3);
    lab.show();
    lab.click("sbstart");
    read();
    write();
    lab.click("sbstart");
    read();
    lab.click("sbstop");
    EXPECT_EQ(notices.shown, std::vector<std::string>{"Копирование прервано!"});
    EXPECT_FALSE(lab.readingTimer().isRunning());
    EXPECT_FALSE(lab.writingTimer().isRunning());
    EXPECT_EQ(lab.control("pb1")->position, 0);
    EXPECT_EQ(lab.control("pb2")->position, 0);
    EXPECT_EQ(text("lb2"), "");
    EXPECT_TRUE(lab.control("sbstart")->enabled);
    EXPECT_FALSE(lab.control("sbstop")->enabled);
    lab.close();
    // The aborted second copy is lost, and the finished first one joins the stock.
    EXPECT_EQ(game.state.pirateCds, 5);
}

TEST_F(Laboratory, AnimationCyclesItsTwentySixFrames) {
    driveHolds(1);
    lab.show();
    lab.click("sbstart");
    // Starting shows frame 1, so 25 more frames reach 26, and the next frame wraps back to 1.
    timers.advance(LaboratoryModel::kFrameMs * 25);
    EXPECT_EQ(lab.animationFrame(), 26);
    timers.advance(LaboratoryModel::kFrameMs);
    EXPECT_EQ(lab.animationFrame(), 1);
}

}  // namespace
}  // namespace kremnedol
