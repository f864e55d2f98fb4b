#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <functional>
#include <map>

#include "event_helpers.h"
#include "session_windows.h"

namespace kremnedol {
namespace {

using testing::SessionWindows;

// On screen a window closes by its close box or Escape exactly when its model lets it go, so a
// script that closes it by name meets the same refusals. The main window asks the player first
// and has its own tests.
TEST_F(SessionWindows, EveryWindowClosesOnScreenExactlyWhenItsModelLetsIt) {
    for (WindowModel* model : session.windows()) {
        if (model->windowName() == "TForm1") continue;
        SCOPED_TRACE(model->windowName());
        QWidget& window = view(model->windowName().c_str());
        window.show();
        window.close();
        EXPECT_EQ(window.isVisible(), model->isShowing());
        window.show();
        if (auto* dialog = qobject_cast<QDialog*>(&window)) dialog->reject();
        EXPECT_EQ(window.isVisible(), model->isShowing());
        window.hide();
    }
}

// Windows whose work may not be cut short: the model refuses, to the close box and to a script.
TEST_F(SessionWindows, TheModelsRefuseWhatTheirWindowsRefuse) {
    GameState& s = session.game.state;
    s.money = 1000;
    s.hddSize = 500;
    s.ownedOsTitles = {"Dos 5.0", "Windows 3.11"};
    const std::map<std::string, std::function<void()>> busy = {
        {"Tfunform", [&] { click("Tfunform", "sbbar"); }},
        {"TForm6", [] {}},
        {"TForm4",
         [&] {
             session.installation.select("list", 1);
             click("TForm4", "binst");
         }},
    };
    for (const auto& [name, setUp] : busy) {
        SCOPED_TRACE(name);
        WindowModel& model = *session.window(name);
        QWidget& window = view(name.c_str());
        window.show();
        setUp();
        window.close();
        static_cast<QDialog&>(window).reject();
        model.requestClose();
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(model.isShowing());
    }
}

// The clock may bring the attack while any modal window is up: the attack takes the input above
// it, and the window beneath gets it back once the attack has gone.
TEST_F(SessionWindows, TheVirusAttackTakesTheInputAboveAModalWindow) {
    GameState& s = session.game.state;
    s.pendingVirusCount = 1;
    s.pendingViruses[0] = 1;
    s.antivirusLevel = 1;
    QWidget* aboveTheNotice = nullptr;
    QWidget* afterTheFight = nullptr;
    testing::whenModalDialogIsUp([&](QWidget& notice) {
        session.game.windows->startVirusAttack();
        aboveTheNotice = QApplication::activeModalWidget();
        click("TForm6", "sbkill");
        timers.advance(3000);
        afterTheFight = QApplication::activeModalWidget();
        click("TForm20", "SpeedButton1");
        EXPECT_EQ(&notice, &view("TForm20"));
    });
    navigator.show("TForm20", Modality::Modal);
    EXPECT_EQ(aboveTheNotice, &view("TForm6"));
    EXPECT_EQ(shownText("TForm6", "stres"), "Всех убил!!! УБИЙЦА!!! :)))");
    EXPECT_EQ(afterTheFight, &view("TForm20"));
    EXPECT_FALSE(view("TForm6").isVisible());
    EXPECT_TRUE(session.main.clock().isRunning());
}

// The midnight check opens its window above the others, and the clock goes on while it scans.
TEST_F(SessionWindows, TheAutomaticCheckLeavesTheClockRunning) {
    GameState& s = session.game.state;
    s.antivirusLevel = 2;
    s.antivirusName = s.antivirusText = "DrWeb 4.03";
    s.autoCheckOn = true;
    s.autoCheckDays = 1;
    s.nextAutoCheckDate = s.currentDate;
    s.hour = -1;
    Timer& clock = session.main.clock();
    clock.start();
    ASSERT_TRUE(timers.advanceToNextTick(clock));
    EXPECT_EQ(QApplication::activeModalWidget(), &view("TForm9"));
    EXPECT_TRUE(session.antivirus.scanTimer().isRunning());
    ASSERT_TRUE(timers.advanceToNextTick(clock));
    EXPECT_EQ(s.hour, 1);
    click("TForm9", "SpeedButton1");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A short save reads the house level as 0: "Дом" opens on the first house and plays.
TEST_F(SessionWindows, AHouseLevelOfZeroOpensTheHousingWindow) {
    session.game.state.houseLevel = 0;
    ASSERT_TRUE(session.main.click("bdom"));
    EXPECT_TRUE(view("Thouses").isVisible());
    EXPECT_EQ(session.houses.viewedHouse(), 1);
    click("Thouses", "sbprev");
    click("Thouses", "sbbuyhouse");
    EXPECT_FALSE(notices.shown.empty());
}

}  // namespace
}  // namespace kremnedol
