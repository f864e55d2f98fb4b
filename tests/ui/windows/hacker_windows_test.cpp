#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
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
    random.on(13, {5, 5});
    view("TForm15").show();
    EXPECT_EQ(view("TForm15").windowTitle(), "Тайная лаборатория");
    EXPECT_EQ(shownText("TForm15", "lbrep"), "Имеется 2 скопированных CD");
    click("TForm15", "sbstart");
    timers.advance(10 * session.laboratory.readingTimer().interval());
    EXPECT_EQ(control<QProgressBar>("TForm15", "pb1")->value(), 50);
    EXPECT_EQ(shownText("TForm15", "lb1"), "Copying from CD to HDD...");
    EXPECT_FALSE(control<QWidget>("TForm15", "sbstart")->isEnabled());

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

    random.on(17, {5}).on(4, {1});
    timers.advance(MarketModel::kPeopleMs + MarketModel::kWalkTicks * MarketModel::kWalkMs);
    EXPECT_TRUE(buyer->isVisible());
    EXPECT_EQ(buyer->x(), MarketModel::kStall);
    EXPECT_EQ(shownText("TForm16", "Label1"), "МНЕ!!!");
    EXPECT_TRUE(control<QWidget>("TForm16", "bubble")->isVisible());

    auto* price = control<QLineEdit>("TForm16", "edprice");
    price->clear();
    QTest::keyClicks(price, "4x12");
    EXPECT_EQ(price->text(), "412") << "digits only, three at most";
    price->clear();
    QTest::keyClicks(price, "3");
    click("TForm16", "Button1");
    EXPECT_EQ(shownText("TForm16", "Label1"), "Беру!");
    EXPECT_EQ(s.money, 13);
    EXPECT_EQ(shownText("TForm16", "lb4"), "Осталось 15 СD");

    session.game.faces.marketPriceBox(9);
    EXPECT_EQ(price->text(), "9") << "the clock's hourly price lands in the box";
}

TEST_F(SessionWindows, ProgrammingWindowStaysOnTopAndCountsItsDots) {
    session.game.state.languageLevel = 1;
    view("TForm10").show();
    EXPECT_TRUE(view("TForm10").windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(shownText("TForm10", "lbwr"), "Пишу...");
    timers.advance(3 * session.programming.timer1().interval());
    EXPECT_EQ(shownText("TForm10", "lbprogress"), "...");
    click("TForm10", "sbexit");
    EXPECT_FALSE(view("TForm10").isVisible());
    EXPECT_FALSE(session.game.state.programmingOpen);
}

}  // namespace
}  // namespace kremnedol
