/*
 * Tests the BBS window: dialling with its modem test and busy line, the files and messages areas,
 * and downloads and uploads with their rewards. Each test scripts ScriptedRandom per range and
 * advances the fixture's virtual timers. Dialling runs on the dial timer. A transfer first grows
 * the window, then runs 100 transfer ticks at an interval set by the processor, then shrinks it
 * back, and the buttons are only re-enabled at the end. Table tests build a Fresh fixture for each
 * case so that every case has its own game, random source and notices.
 */
#include <gtest/gtest.h>

#include "bbs_messages.h"
#include "bbs_model.h"
#include "journal_checks.h"
#include "window_fixture.h"

namespace kremnedol {
namespace {

using Lines = std::vector<std::string>;

// gtest's Test declares TestBody as pure virtual, so an empty override lets a whole fixture be
// built as a local object inside a test.
template <typename Fixture>
struct Fresh : Fixture {
    void TestBody() override {}
};

// The boundaries are LOW below 70, INTERMEDIATE from 70 to 249, HIGH from 250 to 599, and VERY
// HIGH from 600 up.
TEST(BbsStatus, Thresholds) {
    const std::pair<int, const char*> cases[] = {
        {0, "LOW"},    {69, "LOW"},   {70, "INTERMEDIATE"}, {249, "INTERMEDIATE"},
        {250, "HIGH"}, {599, "HIGH"}, {600, "VERY HIGH"},   {5000, "VERY HIGH"},
    };
    for (const auto& [score, status] : cases)
        EXPECT_EQ(bbsStatusLine(score), std::string("Your status is ") + status + "!") << score;
}

struct Bbs : testing::StartupFixture {
    static constexpr int kSpeed = 14400;

    // Sets up a mid-range machine: OS level 1, a level-2 modem at 14400, processor level 2, and a
    // 500 disk with 100 in use.
    Bbs() {
        GameState& s = game.state;
        s.osLevel = 1;
        s.modemText = "US Robotics 14400";
        s.modemSpeed = kSpeed;
        s.modemLevel = 2;
        s.cpuLevel = 2;
        s.hddSize = 500;
        s.diskUsed = 100;
        s.experience = 100;
        navigator.add(bbs);
    }
    // Widening to 64 bits before the multiply keeps long dials from overflowing int.
    void dial(int ticks) { timers.advance(static_cast<std::int64_t>(ticks) * BbsModel::kDialMs); }
    // Dials with a modem that passes its test and a free line.
    void connect() {
        // Random(4) is the modem test's range, osLevel + modemLevel + 1 = 1 + 2 + 1. Random(7) is
        // the busy draw, and 3 leaves the line free.
        random.on(4, {1}).on(7, {3});
        bbs.show();
        dial(6);
        ASSERT_EQ(bbs.caption(), "GAME BBS");
    }
    // Runs a whole transfer: growing, 100 ticks of one percent each, shrinking.
    void transfer() {
        // The window grows from 200 to 222 in 22 ticks of 55 ms, then takes 100 transfer ticks at
        // the 190 ms of processor level 2, then shrinks in 22 more ticks, with one tick to spare.
        timers.advance(22 * 55 + 100 * 190 + 22 * 55 + 55);
        ASSERT_FALSE(bbs.resizing());
        ASSERT_FALSE(bbs.transferTimer().isRunning());
    }
    Lines console() const { return bbs.console(); }
    bool enabled(const char* name) { return bbs.control(name)->enabled; }

    BbsModel bbs{game};
};

TEST_F(Bbs, DiallingConnectsAfterSixTicks) {
    random.on(4, {1}).on(7, {6});
    bbs.show();
    EXPECT_EQ(bbs.caption(), "BBS - Connecting...");
    EXPECT_EQ(bbs.height(), 200);
    EXPECT_EQ(bbs.control("Memo1")->textColour, 0x000000u);
    for (const char* button : {"sbfiles", "sbmes", "sbzabr", "sbzal"})
        EXPECT_FALSE(enabled(button));
    // After one tick only the modem result and "Dialing..." are shown. Three ticks later the
    // number has been dialled and the connect line printed.
    dial(1);
    EXPECT_EQ(console(), (Lines{"Initializing modem... OK", "Dialing..."}));
    dial(3);
    EXPECT_EQ(console(), (Lines{"Initializing modem... OK", "Dialing...", "ATDP 223322223",
                                "Connect 14400/V.34/LAP-M/V.42bis"}));
    // Area keys are ignored until the welcome menu is up, so the console keeps its 4 lines.
    bbs.pressKey(U'f');
    EXPECT_EQ(console().size(), 4u) << "no areas while dialling";
    dial(2);
    EXPECT_FALSE(bbs.dialTimer().isRunning());
    EXPECT_EQ(console(), (Lines{"Welcome to GAME BBS!!!", " ", "Choose the area:", "(F)iles area",
                                "(M)essages area"}));
    EXPECT_EQ(bbs.caption(), "GAME BBS");
    EXPECT_EQ(bbs.control("Memo1")->textColour, 0xFFFF00u);
    EXPECT_TRUE(enabled("sbfiles"));
    EXPECT_TRUE(enabled("sbmes"));
    EXPECT_FALSE(enabled("sbzabr"));
    EXPECT_FALSE(enabled("sbzal"));
}

TEST_F(Bbs, TheLineStaysBusyForTheRestOfTheDay) {
    // With the visit already made today, a busy draw of 6 comes up on both the first dial and the
    // redial.
    game.state.bbsDate = game.state.currentDate;
    random.on(4, {1}).on(7, {6, 6});
    bbs.show();
    dial(4);
    EXPECT_EQ(console().back(), "Redial (Y/N)?");
    EXPECT_EQ(console()[console().size() - 2], "Busy...");
    EXPECT_FALSE(bbs.dialTimer().isRunning());

    bbs.pressKey(U'y');
    EXPECT_EQ(console().back(), "ATDP 223322223");
    dial(2);
    EXPECT_EQ(console().back(), "Redial (Y/N)?") << "redialling does not help today";
    // An upper-case Y neither redials nor closes the window. Only the lower-case 'n' ends the
    // dialling.
    bbs.pressKey(U'Y');
    EXPECT_TRUE(bbs.isShowing()) << "keys count in lower case only";
    bbs.pressKey(U'n');
    EXPECT_FALSE(bbs.isShowing());
}

TEST_F(Bbs, OnANewDayTheLineIsStillBusyOneTimeInSeven) {
    game.state.bbsDate = game.state.currentDate - 1;
    // On a new day a draw of 0 is the busy one, and a draw of 2 on the redial connects.
    random.on(4, {1}).on(7, {0, 2});
    bbs.show();
    dial(4);
    EXPECT_EQ(console().back(), "Redial (Y/N)?");
    bbs.pressKey(U'y');
    dial(2);
    EXPECT_EQ(console().back(), "Connect 14400/V.34/LAP-M/V.42bis");
}

TEST_F(Bbs, ClosingMarksTheVisitDate) {
    game.state.currentDate = kFirstGameDay + 5;
    connect();
    bbs.click("sbdisc");
    EXPECT_FALSE(bbs.isShowing());
    // bbsDate is what the busy-line rule compares against currentDate on the next visit.
    EXPECT_EQ(game.state.bbsDate, kFirstGameDay + 5);
}

TEST_F(Bbs, ModemTestBurnsFastModemsAtOnceAndSlowOnesOnBadLuck) {
    struct Case {
        int modemLevel;
        std::initializer_list<int> coins;  // Random(2): 1 gives the modem another go
        bool burns;
    } cases[] = {
        {4, {1}, true},
        {2, {0}, true},
        {2, {1, 1}, false},
        {2, {1, 0}, true},
    };
    // Each case gets a Fresh fixture, so draws left over from one case cannot leak into the next.
    for (const Case& c : cases) {
        Fresh<Bbs> f;
        f.game.state.modemLevel = c.modemLevel;
        // The modem test draws from Random(osLevel + modemLevel + 1), which is 6 for level 4 and 4
        // for level 2.
        const int range = f.game.state.osLevel + c.modemLevel + 1;
        f.random.on(range, {0, 0, 1}).on(2, c.coins);
        f.bbs.show();
        f.dial(1);
        EXPECT_EQ(f.bbs.isShowing(), !c.burns) << "level " << c.modemLevel;
        if (c.burns) {
            EXPECT_EQ(f.notices.shown, Lines{"Момед сгорел!!! :((("});
            // The journal entry carries the game's first date and names the modem that burned.
            EXPECT_EQ(testing::lastEvent(f.game.journal),
                      "01.01.1999 0 | Сгорел модем | US Robotics 14400, пока звонил на BBS");
            EXPECT_EQ(f.game.state.modemText, "N/A");
            EXPECT_EQ(f.game.state.modemSpeed, 0);
            EXPECT_EQ(f.console(), Lines{"Initializing modem... Failed"});
        } else {
            EXPECT_EQ(f.console().front(), "Initializing modem... OK");
        }
    }
}

TEST_F(Bbs, MessagesAreaShowsAJoke) {
    connect();
    // Random(12) picks the message. 6 gives the homepage line and 3 gives the phone joke, and both
    // the 'm' key and the sbmes button open the area.
    random.on(12, {6});
    bbs.pressKey(U'm');
    ASSERT_EQ(console().size(), 3u);
    EXPECT_EQ(console()[0], "Messages area");
    EXPECT_TRUE(console()[2].starts_with("Моя домашняя страница - ")) << console()[2];
    EXPECT_TRUE(console()[2].ends_with(". Посетите!"));
    const std::string address = console()[2].substr(std::string("Моя домашняя страница - ").size());
    // Any Latin lower-case letter in the address makes this check fail.
    EXPECT_EQ(address.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos)
        << "the address is written in Cyrillic letters";
    random.on(12, {3});
    bbs.click("sbmes");
    EXPECT_EQ(console(), (Lines{"Messages area", " ", "Звонит пацан подружке:", "- Катю можно?",
                                "- Хорошая идея!!!"}));
}

TEST_F(Bbs, FilesAreaOffersOneDownloadPerVisit) {
    connect();
    bbs.pressKey(U'f');
    EXPECT_EQ(console(),
              (Lines{"Files area", " ", "(U)pload", "(D)ownload", "Jump to (m)essages area"}));
    EXPECT_TRUE(enabled("sbzabr"));
    // The draw of 4 brings 5 units, each shown as 10 Kb and added to diskUsed, which is where the
    // final 105 and "50 Kb" come from.
    random.on(14, {4});  // average speed 14399 bps: at most 14 units
    bbs.pressKey(U'd');
    EXPECT_EQ(bbs.control("Label1")->text, "Downloading...");
    for (const char* button : {"sbfiles", "sbmes", "sbzabr", "sbzal"})
        EXPECT_FALSE(enabled(button));
    // Growing the window to 222 comes first, and only then does the transfer timer start.
    timers.advance(22 * 55);
    EXPECT_EQ(bbs.height(), 222);
    EXPECT_TRUE(bbs.transferTimer().isRunning());
    EXPECT_EQ(bbs.transferTimer().interval(), 190);
    timers.advance(190);
    EXPECT_EQ(console().back(), "Downloading files at: 14399 bps...");
    EXPECT_EQ(bbs.progress(), 1);
    transfer();
    EXPECT_EQ(bbs.height(), 200);
    EXPECT_EQ(game.state.diskUsed, 105);
    EXPECT_EQ(game.state.energy, 98);
    EXPECT_EQ(console(),
              (Lines{"Files area", " ", "(U)pload", "(D)ownload", "Jump to (m)essages area",
                     "Downloading files at: 14399 bps...",
                     "You have downloaded 50 Kb of cool soft!!!", " ", "(M)essages area"}));
    EXPECT_FALSE(enabled("sbzabr")) << "one download per visit";
    EXPECT_TRUE(enabled("sbzal"));
    EXPECT_EQ(bbs.control("Label1")->text, "");
    // The download button is now disabled, so 'd' starts no second transfer.
    bbs.pressKey(U'd');
    EXPECT_FALSE(bbs.resizing());
}

TEST_F(Bbs, DownloadOntoAFullDiskBringsNothingAndEndsWithTheDiskFull) {
    // With the disk at or above its size of 500, the download brings diskUsed back to 500. The
    // message reports the change, so used 530 reads "-300 Kb".
    for (int used : {500, 530}) {
        Fresh<Bbs> f;
        f.game.state.diskUsed = used;
        f.connect();
        f.bbs.pressKey(U'f');
        f.random.on(14, {9});
        f.bbs.pressKey(U'd');
        f.transfer();
        EXPECT_EQ(f.game.state.diskUsed, 500) << used;
        EXPECT_EQ(f.console()[6],
                  "You have downloaded " + std::to_string(500 - used) + "0 Kb of cool soft!!!");
    }
}

TEST_F(Bbs, MaskingProgramNeedsExperienceLuckAndNotHavingIt) {
    struct Case {
        int experience, masking;
        bool found;
    } cases[] = {{199, 0, false}, {200, 0, true}, {200, 1, false}};
    for (const Case& c : cases) {
        Fresh<Bbs> f;
        f.game.state.experience = c.experience;
        f.game.state.maskingProgram = c.masking;
        f.connect();
        f.bbs.pressKey(U'f');
        f.random.on(4, {2});
        f.bbs.pressKey(U'd');
        f.transfer();
        EXPECT_EQ(f.game.state.maskingProgram, c.found || c.masking ? 1 : 0) << c.experience;
        EXPECT_EQ(f.notices.shown.size(), c.found ? 1u : 0u);
    }
}

TEST_F(Bbs, BbsAntivirusReplacesAWeakerOneWhenThePlayerAgrees) {
    game.state.antivirusLevel = 1;
    game.state.antivirusSize = 40;
    game.state.antivirusText = "Dr. Web";
    connect();
    bbs.pressKey(U'f');
    // Random(2) = 1 finds the antivirus and Random(3) = 2 makes it level 3. The queued yes answer
    // accepts it.
    random.on(2, {1}).on(3, {2});
    notices.answers.push_back(true);
    bbs.pressKey(U'd');
    transfer();
    EXPECT_EQ(notices.shown, Lines{"Крутой антивирус!: Скопировать себе новый антивирус?"});
    EXPECT_EQ(game.state.antivirusText, "ББСовский");
    EXPECT_EQ(game.state.antivirusLevel, 3);
    EXPECT_EQ(game.state.antivirusSize, 15);
    // The unscripted Random(14) draw of 0 downloads 1 unit, then the 40 of the old antivirus is
    // freed and its 15 is added.
    EXPECT_EQ(game.state.diskUsed, 100 + 1 - 40 + 15);
}

TEST_F(Bbs, UploadWithAnOwnProgramPaysForBothAndUsesTheProgramUp) {
    game.state.ownProgram = 1;
    game.state.ownProgramLevel = 4;
    game.state.bbsScore = 65;
    game.state.money = 10;
    connect();
    bbs.pressKey(U'f');
    // Sent 8 units: 3/4 of it gives Random(6); the program gives Random(7) + 2 points and
    // (Random(4) + 4) dollars a point.
    random.on(14, {7}).on(6, {1, 4}).on(7, {3}).on(4, {2});
    // The upload sends 8 units, shown as 80 Kb. bbsScore goes from 65 to 73, which is INTERMEDIATE
    // and printed as 730 Kb. The own program pays Random(7) 3 + 2 = 5 points at Random(4) 2 + 4 =
    // $6 a point, which is $30.
    bbs.pressKey(U'u');
    transfer();
    EXPECT_EQ(console()[5], "Uploading files at: 14399 bps...");
    EXPECT_EQ(console()[6], "You have sent 80 Kb of cool soft!!!");
    EXPECT_EQ(console()[7], "Your status is INTERMEDIATE!");
    EXPECT_EQ(console()[8], "Uploaded soft: 730 Kb");
    EXPECT_EQ(game.state.bbsScore, 73);
    // Uploading takes nothing off the disk.
    EXPECT_EQ(game.state.diskUsed, 100);
    EXPECT_EQ(game.state.ownProgram, 0);
    EXPECT_EQ(notices.shown, (Lines{"За закачку своей модной проги ты получил 5 е.о. и $30",
                                    "За закачку модного софта ты получил 5 е.о.!"}));
    EXPECT_EQ(game.state.experience, 100 + 5 + 5);
    EXPECT_EQ(game.state.money, 40);
    EXPECT_EQ(game.state.energy, 98);
    // After an upload the upload button is closed and the download button opened, the reverse of
    // what a download does.
    EXPECT_FALSE(enabled("sbzal"));
    EXPECT_TRUE(enabled("sbzabr"));
}

TEST_F(Bbs, UploadIsCappedAtTheSoftwareOnTheDiskAndMaySpreadAVirus) {
    game.state.diskUsed = 3;
    game.state.pendingVirusCount = 2;
    connect();
    bbs.pressKey(U'f');
    // Although Random(14) draws 9, only the 3 units on the disk are sent, hence "30 Kb".
    random.on(14, {9}).on(3, {2}).on(4, {3});  // 3/4 of 3 is 2: Random(2) gives one point
    bbs.pressKey(U'u');
    transfer();
    EXPECT_EQ(console()[6], "You have sent 30 Kb of cool soft!!!");
    EXPECT_EQ(notices.shown, (Lines{"Ты закачал на ББС вирус и сисоп убавил твой опыт на 4",
                                    "За закачку модного софта ты получил 1 е.о.!"}));
    EXPECT_EQ(game.state.experience, 100 - 4 + 1);
}

TEST_F(Bbs, EnlargementButtonAppearsOnlyThroughTheAidAndKeepsTheWindowTall) {
    EXPECT_FALSE(bbs.control("binc")->visible);
    connect();
    // click() returns false while the button is hidden.
    EXPECT_FALSE(bbs.click("binc"));
    bbs.revealEnlargeButton();
    EXPECT_TRUE(bbs.click("binc"));
    EXPECT_EQ(bbs.height(), 270);
    bbs.pressKey(U'f');
    bbs.pressKey(U'd');
    // At a height of 270 the window is already above the 222 a transfer needs, so the transfer
    // timer starts at once and the height is kept afterwards.
    EXPECT_TRUE(bbs.transferTimer().isRunning()) << "tall enough already: no growing";
    transfer();
    EXPECT_EQ(bbs.height(), 270);
    EXPECT_TRUE(enabled("sbfiles"));
}

TEST_F(Bbs, TransferSpeedFollowsTheProcessor) {
    // Processor level maps to a tick interval: 1 is 220 ms, 2 is 190, 3 is 170, and both 5 and 7
    // are 130.
    const std::pair<int, int> cases[] = {{1, 220}, {3, 170}, {5, 130}, {7, 130}, {2, 190}};
    for (const auto& [cpu, interval] : cases) {
        game.state.cpuLevel = cpu;
        bbs.show();
        EXPECT_EQ(bbs.transferTimer().interval(), interval) << cpu;
        // Closing between cases makes the next show() read cpuLevel again.
        bbs.close();
    }
}

}  // namespace
}  // namespace kremnedol
