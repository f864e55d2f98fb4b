/*
 * Tests the hacker-side windows through the SessionWindows fixture: the copying laboratory, the
 * street market, the programming window, the BBS terminal and the BBS options. Each test sets the
 * game state and, where the window draws random numbers, scripts the fixture's random source so
 * the run can be repeated. It then advances the fake timers in multiples of the models' own
 * intervals or tick constants. That lets the expectations rest on tick counts rather than on how
 * long each tick is. The checks cover progress bars, window sizes, widget positions that animate,
 * keyboard input into text fields and consoles, and the game state left behind when each window
 * closes.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>

#include "session_windows.h"

namespace kremnedol {
namespace {

using testing::SessionWindows;

TEST_F(SessionWindows, LaboratoryShowsTheCopyAsItRuns) {
    GameState& s = session.game.state;
    s.hddSize = 2000;
    s.cdWriter = true;
    s.pirateCds = 2;
    // The scripted random values fix the copy run so that its tick counts below hold.
    random.on(13, {5, 5});
    view("TForm15").show();
    EXPECT_EQ(view("TForm15").windowTitle(), "Тайная лаборатория");
    EXPECT_EQ(shownText("TForm15", "lbrep"), "Имеется 2 скопированных CD");
    click("TForm15", "sbstart");
    // The interval is read from the model's timer, so the test is unaffected if the tick length
    // changes.
    timers.advance(10 * session.laboratory.readingTimer().interval());
    EXPECT_EQ(control<QProgressBar>("TForm15", "pb1")->value(), 50);
    EXPECT_EQ(shownText("TForm15", "lb1"), "Copying from CD to HDD...");
    EXPECT_FALSE(control<QWidget>("TForm15", "sbstart")->isEnabled());

    // After ten reading ticks the bar is at 50. A further 30 reading ticks and 41 writing ticks
    // finish one CD, which takes the stock from 2 to 3.
    timers.advance(30 * session.laboratory.readingTimer().interval() +
                   41 * session.laboratory.writingTimer().interval());
    EXPECT_EQ(shownText("TForm15", "lbrep1"), "Скопировано 1 CD");
    click("TForm15", "SpeedButton1");
    EXPECT_FALSE(view("TForm15").isVisible());
    EXPECT_EQ(s.pirateCds, 3);
}

TEST_F(SessionWindows, MarketBuyerWalksUpAndBuysAtThePriceTyped) {
    GameState& s = session.game.state;
    s.pirateCds = 16;
    s.money = 10;
    view("TForm16").show();
    EXPECT_EQ(shownText("TForm16", "lb4"), "Осталось 16 СD");
    EXPECT_TRUE(control<QWidget>("TForm16", "cd14")->isVisible());
    auto* buyer = control<QWidget>("TForm16", "im2");
    EXPECT_FALSE(buyer->isVisible());

    // Waiting one people interval and then a full walk of kWalkTicks brings the buyer exactly to
    // the stall's x position.
    random.on(17, {5}).on(4, {1});
    timers.advance(MarketModel::kPeopleMs + MarketModel::kWalkTicks * MarketModel::kWalkMs);
    EXPECT_TRUE(buyer->isVisible());
    EXPECT_EQ(buyer->x(), MarketModel::kStall);
    EXPECT_EQ(shownText("TForm16", "Label1"), "МНЕ!!!");
    EXPECT_TRUE(control<QWidget>("TForm16", "bubble")->isVisible());

    auto* price = control<QLineEdit>("TForm16", "edprice");
    price->clear();
    QTest::keyClicks(price, "4x12");
    // The field drops the letter and keeps at most three digits.
    EXPECT_EQ(price->text(), "412") << "digits only, three at most";
    price->clear();
    QTest::keyClicks(price, "3");
    click("TForm16", "Button1");
    EXPECT_EQ(shownText("TForm16", "Label1"), "Беру!");
    // A price of 3 is accepted: the money goes from 10 to 13 and the stock from 16 to 15.
    EXPECT_EQ(s.money, 13);
    EXPECT_EQ(shownText("TForm16", "lb4"), "Осталось 15 СD");

    // The hourly market price set by the clock does not overwrite a price the player has typed.
    session.game.windows->setMarketCdPrice(9);
    EXPECT_EQ(price->text(), "3") << "the clock's hourly price leaves the player's own alone";
}

TEST_F(SessionWindows, ProgrammingWindowStaysOnTopAndCountsItsDots) {
    session.game.state.languageLevel = 1;
    view("TForm10").show();
    EXPECT_TRUE(view("TForm10").windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(shownText("TForm10", "lbwr"), "Пишу...");
    // Each program tick adds one dot, so three ticks give "...".
    timers.advance(3 * session.programming.programTimer().interval());
    EXPECT_EQ(shownText("TForm10", "lbprogress"), "...");
    click("TForm10", "sbexit");
    EXPECT_FALSE(view("TForm10").isVisible());
    // Leaving through the exit button also clears the open flag in the game state.
    EXPECT_FALSE(session.game.state.programmingOpen);
}

TEST_F(SessionWindows, BbsIsATerminalThatTakesTheAreaKeys) {
    GameState& s = session.game.state;
    s.modemSpeed = 28800;
    s.modemLevel = 3;
    s.hddSize = 500;
    // The scripted values settle the random draws made while dialling, so six dial ticks are
    // enough to connect.
    random.on(5, {2}).on(7, {1});
    view("TForm7").show();
    auto* console = control<QPlainTextEdit>("TForm7", "Memo1");
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(view("TForm7").height(), 200);
    timers.advance(6 * BbsModel::kDialMs);
    EXPECT_EQ(view("TForm7").windowTitle(), "GAME BBS");
    EXPECT_TRUE(console->toPlainText().startsWith("Welcome to GAME BBS!!!"));

    // Commands are case-sensitive: 'F' is ignored and 'f' opens the files area.
    QTest::keyClick(console, 'F');
    EXPECT_TRUE(console->toPlainText().startsWith("Welcome")) << "an upper-case F does nothing";
    QTest::keyClick(console, 'f');
    EXPECT_TRUE(console->toPlainText().startsWith("Files area"));
    QTest::keyClick(console, 'd');
    // The download grows the window from 200 to 222 over 22 resize ticks and hides the "binc"
    // control.
    timers.advance(22 * BbsModel::kResizeMs);
    EXPECT_EQ(view("TForm7").height(), 222);
    EXPECT_EQ(shownText("TForm7", "Label1"), "Downloading...");
    EXPECT_FALSE(control<QWidget>("TForm7", "binc")->isVisible());

    click("TForm7", "sbdisc");
    EXPECT_FALSE(view("TForm7").isVisible());
    // Disconnecting records the current date as the day of the last BBS visit.
    EXPECT_EQ(s.bbsDate, s.currentDate);
}

TEST_F(SessionWindows, BbsOptionsGrowAndSlideTheNameBoxIn) {
    view("TForm8").show();
    EXPECT_EQ(view("TForm8").height(), 100);
    auto* group = control<QGroupBox>("TForm8", "bbsname");
    EXPECT_EQ(group->x(), 200);
    click("TForm8", "sbmake");
    // Sixty slide ticks take the window from 100 to 160 high and move the name box from x 200 to
    // 40. The name field is enabled only after that.
    timers.advance(60 * BbsOptionsModel::kSlideMs);
    EXPECT_EQ(view("TForm8").height(), 160);
    EXPECT_EQ(group->x(), 40);
    auto* name = control<QLineEdit>("TForm8", "Edit1");
    ASSERT_TRUE(name->isEnabled());
    // Typing updates the BBS name in the game state at once and changes the button caption.
    QTest::keyClicks(name, "Nora");
    EXPECT_EQ(shownText("TForm8", "sbmake"), "Грохнуть");
    EXPECT_EQ(session.game.state.bbsName, "Nora");
    click("TForm8", "bbok");
    // Confirming locks the name field.
    EXPECT_FALSE(name->isEnabled());
}

}  // namespace
}  // namespace kremnedol
