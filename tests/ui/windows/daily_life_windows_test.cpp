/*
 * Covers the job, food, housing and entertainment windows through the SessionWindows fixture.
 * Windows and controls are found by their object names. The tests check captions and texts, hover
 * feedback on job buttons, and how the main window chooses which housing page opens. Purchases are
 * made through menu actions, and the checks look at the game state and the recorded notices. The
 * outing test shows that a timed activity keeps its window open: the exit button, close() and
 * Escape are all refused until the fun model has ticked its full 100 times.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include "session_windows.h"

namespace kremnedol {
namespace {

using testing::SessionWindows;

// The first three windows are checked without being shown, so their captions are set when they are
// built.
TEST_F(SessionWindows, DailyLifeWindowsShowTheirCaptionsAndTexts) {
    const std::pair<const char*, const char*> captions[] = {
        {"Thouses", "Всё для дома"}, {"Tedaform", "Тут жрать!"}, {"Tfunform", "Развлекуха"}};
    for (const auto& [window, caption] : captions) {
        EXPECT_EQ(view(window).windowTitle(), QString(caption)) << window;
    }
    view("TForm2").show();
    EXPECT_EQ(view("TForm2").windowTitle(), "Безработный - выбирай!");
    EXPECT_EQ(shownText("TForm2", "sbprogr"), "Программер");
    EXPECT_EQ(shownText("TForm2", "lbreq9"), "2500 е.о. + 5-й дом");
    EXPECT_EQ(shownText("Tedaform", "Label1"), "Что, будем кушать?");
    EXPECT_EQ(shownText("Thouses", "sbstools"), "Cтулья");
    EXPECT_EQ(shownText("Thouses", "stools"), "Нету!");
    EXPECT_EQ(shownText("Thouses", "sbbuyhouse"), "КУПИТЬ!!!");
    // The housing window has no close button in its title bar, so the player leaves it through its
    // own close button.
    EXPECT_FALSE(view("Thouses").windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(SessionWindows, TheMouseOnAJobShowsItsPayInLime) {
    view("TForm2").show();
    auto* loader = control<QPushButton>("TForm2", "sbgruz");
    ASSERT_NE(loader, nullptr);
    // A plain Enter event, not a QEnterEvent, is enough to show the job's pay.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(loader, &enter);
    EXPECT_EQ(shownText("TForm2", "lbpay1"), "30 баксов/неделя");
    // While hovered, the button's text turns lime (0, 255, 0). On leave it goes back to yellow
    // (255, 255, 0) and the pay label is cleared.
    EXPECT_EQ(loader->palette().color(QPalette::Active, QPalette::ButtonText), QColor(0, 255, 0));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(loader, &leave);
    EXPECT_EQ(shownText("TForm2", "lbpay1"), "");
    EXPECT_EQ(loader->palette().color(QPalette::Active, QPalette::ButtonText), QColor(255, 255, 0));
}

TEST_F(SessionWindows, HousingOpensOnThePageTheMainWindowAsksFor) {
    // The house picture must exist in the session folder before the window first shows, because it
    // is read only at that point.
    QImage house(8, 8, QImage::Format_RGB32);
    house.fill(Qt::darkGreen);
    ASSERT_TRUE(house.save(QString::fromStdString((folder / "house1.jpg").string())));
    mainWindow.show();
    auto* pages = control<QTabWidget>("Thouses", "pc1");
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(control<QLabel>("Thouses", "curim")->pixmap().isNull()) << "read when shown";
    session.main.click("phouse");
    EXPECT_TRUE(view("Thouses").isVisible());
    // The "phouse" entry opens the housing window on page 1, and "bdom" opens it on page 0.
    EXPECT_EQ(pages->currentIndex(), 1);
    click("Thouses", "bclose");
    EXPECT_FALSE(view("Thouses").isVisible());
    session.main.click("bdom");
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_FALSE(control<QLabel>("Thouses", "curim")->pixmap().isNull());
    pages->setCurrentIndex(1);
    // Changing the tab by hand is reported back to the session as the Buy page.
    EXPECT_EQ(session.houses.page(), HousePage::Buy);
}

TEST_F(SessionWindows, AFurnitureMenuItemBuysAndTheHomePageShowsIt) {
    // The money equals the television's price, so the purchase leaves $0.
    session.game.state.money = 100;
    view("Thouses").show();
    auto* item = control<QAction>("Thouses", "e3");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Телевизор - $100");
    item->trigger();
    // Exactly one notice is shown, and no other message comes with the purchase.
    EXPECT_EQ(notices.shown, std::vector<std::string>{"Купил!"});
    EXPECT_EQ(shownText("Thouses", "ent"), "Телевизор");
    EXPECT_EQ(session.game.state.entertainmentLevel, 3);
}

TEST_F(SessionWindows, AnOutingCannotBeLeftUntilItEnds) {
    session.game.state.money = 10;
    QWidget& fun = view("Tfunform");
    fun.show();
    click("Tfunform", "sbbar");
    EXPECT_FALSE(control<QPushButton>("Tfunform", "sbexit")->isEnabled());
    // close() returns false while the outing runs, and Escape leaves the window up.
    EXPECT_FALSE(fun.close());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&fun, &escape);
    EXPECT_TRUE(fun.isVisible());

    // After half of the 100 ticks the bar reads 50. The second half ends the outing, shows its
    // notice and allows closing again.
    timers.advance(FunModel::kTickMs * 50);
    EXPECT_EQ(control<QProgressBar>("Tfunform", "ProgressBar1")->value(), 50);
    timers.advance(FunModel::kTickMs * 50);
    EXPECT_TRUE(sawNotice("Ты попил пивка и расслабился!"));
    EXPECT_TRUE(fun.close());
}

}  // namespace
}  // namespace kremnedol
