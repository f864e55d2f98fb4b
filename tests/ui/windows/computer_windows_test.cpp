/*
 * Exercises the computer-shop and installation windows through the SessionWindows fixture. The
 * fixture builds a whole game session, looks windows and their controls up by object name, and
 * fires the session's timers only when the test advances them. Each test sets the game state
 * first, shows a window, and then clicks rows and buttons with QTest. It checks the shown texts,
 * the game state and the notices the fixture records. Time-driven behaviour, such as lists
 * unfolding, the shop closing at night or an installation running, moves only through
 * timers.advance, which keeps every step repeatable.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "percent_gauge.h"
#include "session_windows.h"

namespace kremnedol {
namespace {

using testing::SessionWindows;

// Clicks are sent to the viewport, which is where QListWidget takes its mouse input. They land at
// the centre of the row's rectangle, so the list must already be visible and laid out for the
// rectangle to be valid.
void clickRow(QListWidget& list, int row) {
    const QRect place = list.visualItemRect(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
}

TEST_F(SessionWindows, SoftwareShopListsUnfoldAndAClickedRowIsTheOffer) {
    // Noon is inside the shop's opening hours, so the lists are offered.
    session.game.state.hour = 12;
    view("TForm3").show();
    auto* systems = control<QListWidget>("TForm3", "list");
    auto* languages = control<QListWidget>("TForm3", "list3");
    ASSERT_TRUE(systems && languages);
    EXPECT_FALSE(systems->isVisible());
    // The lists appear only after the shop's own timer fires.
    timers.advance(100);
    ASSERT_TRUE(systems->isVisible());
    EXPECT_EQ(languages->count(), 3);

    clickRow(*languages, 2);
    EXPECT_EQ(shownText("TForm3", "Label9"), "$35");
    EXPECT_EQ(shownText("TForm3", "stssp"), "15 Mb");
    clickRow(*systems, 0);
    EXPECT_EQ(shownText("TForm3", "Label9"), "$30");
    // Choosing a row in one list clears the selection in every other list.
    EXPECT_TRUE(languages->selectedItems().isEmpty()) << "one selection across the four lists";
    EXPECT_TRUE(control<QPushButton>("TForm3", "sbbuy")->isEnabled());
    clickRow(*languages, 0);
    click("TForm3", "sbbuy");
    EXPECT_TRUE(sawNotice("Купил!!! :)))"));
    // The first language row is priced "$-5" (see the keyboard test), so buying it takes the money
    // from 200 to 205.
    EXPECT_EQ(shownText("TForm3", "lbmon"), "Деньги: $205");
    EXPECT_FALSE(control<QPushButton>("TForm3", "sbbuy")->isEnabled());
}

TEST_F(SessionWindows, ShopListsCanBeChosenFromTheKeyboard) {
    session.game.state.hour = 12;
    view("TForm3").show();
    timers.advance(100);
    view("TForm3").activateWindow();
    // Key events reach the focused list only once its window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view("TForm3")));
    auto* languages = control<QListWidget>("TForm3", "list3");
    EXPECT_TRUE(languages->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(control<QListWidget>("TJournal", "lbevents")->focusPolicy(), Qt::NoFocus)
        << "a list the player only reads keeps out of the way";
    languages->setFocus(Qt::TabFocusReason);
    // Focus alone selects no row. The first Down key selects row 0, and the second selects row 1.
    EXPECT_EQ(shownText("TForm3", "Label9"), "") << "arriving at a list chooses nothing";
    QTest::keyClick(languages, Qt::Key_Down);
    EXPECT_EQ(shownText("TForm3", "Label9"), "$-5") << "Fortran, the first row";
    QTest::keyClick(languages, Qt::Key_Down);
    EXPECT_EQ(shownText("TForm3", "Label9"), "$15");
    EXPECT_EQ(languages->currentRow(), 1);
}

TEST_F(SessionWindows, TheSoftwareShopShowsNoOfferOnceClosedForTheNight) {
    session.game.state.hour = 22;
    // The running clock moves the hour on when the timers advance. Starting at 22:00, the next
    // 2000 ms of timers close the shop, which also hides the lists and clears the offer.
    session.main.clock().start();
    view("TForm3").show();
    timers.advance(100);
    clickRow(*control<QListWidget>("TForm3", "list2"), 3);
    EXPECT_EQ(shownText("TForm3", "Label9"), "$45");
    timers.advance(2000);
    EXPECT_FALSE(control<QListWidget>("TForm3", "list2")->isVisible());
    EXPECT_EQ(shownText("TForm3", "Label7"), "Магазин работает с 9.00 до 23.00!");
    EXPECT_EQ(shownText("TForm3", "Label9"), "");
    EXPECT_EQ(shownText("TForm3", "stssp"), "");
}

TEST_F(SessionWindows, AnInstallationKeepsItsWindowUpUntilDone) {
    session.game.state.ownedOsTitles = {"Dos 5.0", "Windows 3.11"};
    session.game.state.hddSize = 100;
    QWidget& window = view("TForm4");
    window.show();
    clickRow(*control<QListWidget>("TForm4", "list"), 1);
    click("TForm4", "binst");
    // After 4000 ms the gauge is at 50%, and another 4000 ms finish the install of Windows 3.11
    // (row 1).
    timers.advance(4000);
    auto* gauge = control<PercentGauge>("TForm4", "status");
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->percent(), 50);
    EXPECT_FALSE(control<QPushButton>("TForm4", "bexit")->isEnabled());

    // While the install runs, both close() and Escape are refused. Only after it ends does close()
    // hide the window.
    window.close();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    timers.advance(4000);
    EXPECT_EQ(session.game.state.osText, "Windows 3.11");
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(session.installation.isShowing());
}

TEST_F(SessionWindows, HardwareShopButtonsFollowTheStock) {
    // The RAM button is enabled only while there is stock. Buying the SIMM takes the money from
    // $200 to $180 and disables its button.
    session.game.hardwareStock.restockAll();
    view("TForm5").show();
    EXPECT_EQ(shownText("TForm5", "stmon"), "Деньги: $200");
    EXPECT_EQ(shownText("TForm5", "price_m5"), "- $120");
    click("TForm5", "ram1");
    EXPECT_EQ(session.game.state.ramText, "SIMM 8 Mb");
    EXPECT_FALSE(control<QPushButton>("TForm5", "ram1")->isEnabled());
    EXPECT_EQ(shownText("TForm5", "stmon"), "Деньги: $180");
}

}  // namespace
}  // namespace kremnedol
