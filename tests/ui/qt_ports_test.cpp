/*
 * Checks the Qt implementations of the game's timer host, file-filter translation, notices,
 * navigator and application quit. Dialog tests arm whenModalDialogIsUp before the call that
 * blocks, so the callback runs inside the modal loop and answers or closes the dialog, which lets
 * the call return.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "event_helpers.h"
#include "main/player_name.h"
#include "qt_application.h"
#include "qt_file_filter.h"
#include "qt_navigator.h"
#include "qt_notices.h"
#include "qt_timer_host.h"

namespace kremnedol {
namespace {

using testing::processEventsUntil;
using testing::whenModalDialogIsUp;

// A 5 ms timer must not tick before start, must tick at least three times after it, and must stay
// silent for 50 ms of events after stop. After that it resumes at the new 1 ms interval.
TEST(QtTimerHost, RunsATimerUntilItIsStopped) {
    QtTimerHost host;
    int ticks = 0;
    Timer timer(host, "t", 5, [&] { ++ticks; });
    EXPECT_FALSE(processEventsUntil([&] { return ticks > 0; }, 50)) << "not started yet";
    timer.start();
    ASSERT_TRUE(processEventsUntil([&] { return ticks >= 3; }));
    timer.stop();
    const int stoppedAt = ticks;
    processEventsUntil([] { return false; }, 50);
    EXPECT_EQ(ticks, stoppedAt);
    timer.setInterval(1);
    timer.start();
    EXPECT_TRUE(processEventsUntil([&] { return ticks >= stoppedAt + 3; }));
}

TEST(QtFileFilter, WritesTheGamesFiltersTheQtWay) {
    // Each name|patterns pair becomes name (patterns), with semicolons turned into spaces and
    // pairs joined by ;;. An empty filter stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"Файл игры|*.gcf", "Файл игры (*.gcf)"},
        {"Все возможные файлы|*.mid;*.wav|Wav файлы|*.wav|Миди файлы|*.mid",
         "Все возможные файлы (*.mid *.wav);;Wav файлы (*.wav);;Миди файлы (*.mid)"},
        {"", ""},
    };
    for (const auto& [game, qt] : cases) EXPECT_EQ(qtFileFilter(game), QString(qt)) << game;
}

// Returns the first push button whose text matches exactly, or nullptr.
QPushButton* buttonWithText(QWidget& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text) return button;
    }
    return nullptr;
}

// A dialog that never comes fails the test instead of hanging the run.
TEST(WhenModalDialogIsUp, GivesUpAtItsDeadline) {
    // With a 50 ms deadline and 300 ms of events and no dialog, the helper reports the expected
    // nonfatal failure inside the block.
    EXPECT_NONFATAL_FAILURE(
        {
            whenModalDialogIsUp([](QWidget&) {}, 50);
            processEventsUntil([] { return false; }, 300);
        },
        "no modal dialog came up in time");
}

TEST(QtNotices, AMessageIsTitledWithTheGame) {
    QString title, text;
    // Reads the title and text, then closes the box so message() returns.
    whenModalDialogIsUp([&](QWidget& dialog) {
        title = dialog.windowTitle();
        text = static_cast<QMessageBox&>(dialog).text();
        dialog.close();
    });
    QtNotices().message("Поставь операционку!");
    EXPECT_EQ(title, kGameTitle);
    EXPECT_EQ(text, "Поставь операционку!");
}

TEST(QtNotices, AQuestionHasYesAndNoInRussian) {
    // Each button is clicked in turn: Да answers true and Нет answers false. The window title is
    // the question's own title.
    for (const char* answer : {"Да", "Нет"}) {
        QString title;
        whenModalDialogIsUp([&](QWidget& dialog) {
            title = dialog.windowTitle();
            QPushButton* button = buttonWithText(dialog, answer);
            ASSERT_NE(button, nullptr) << answer;
            button->click();
        });
        const bool yes = QtNotices().ask("Выйти?", "Действительно хочешь выйти?");
        EXPECT_EQ(yes, QString(answer) == "Да");
        EXPECT_EQ(title, "Выйти?");
    }
    whenModalDialogIsUp([](QWidget& dialog) { dialog.close(); });
    EXPECT_FALSE(QtNotices().ask("Выйти?", "Действительно хочешь выйти?"))
        << "closing the box answers no";
}

// The dialog opens with the initial text. Accepting returns the edited text, and rejecting returns
// nullopt.
TEST(QtNotices, AnInputStartsFromTheInitialTextAndCanBeCancelled) {
    QString shownInitial;
    whenModalDialogIsUp([&](QWidget& dialog) {
        auto& input = static_cast<QInputDialog&>(dialog);
        shownInitial = input.textValue();
        input.setTextValue("Вася");
        input.accept();
    });
    EXPECT_EQ(QtNotices().input("Инфо о юзере", "Да введи же своё имя, о играющий!", "?"),
              std::optional<std::string>("Вася"));
    EXPECT_EQ(shownInitial, "?");
    whenModalDialogIsUp([](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
    EXPECT_EQ(QtNotices().input("Инфо о юзере", "Да введи же своё имя, о играющий!", ""),
              std::nullopt);
}

TEST(QtNavigator, ShowsAndClosesRegisteredViews) {
    QtNavigator navigator;
    QWidget shop;
    navigator.registerView("TForm3", shop);
    navigator.show("TForm3", Modality::Modeless);
    EXPECT_TRUE(shop.isVisible());
    navigator.close("TForm3");
    EXPECT_FALSE(shop.isVisible());
}

// The single shot fires inside show's modal wait, checks that the view is visible and modal, then
// closes it so show returns. A plain widget and a QDialog are both checked this way.
TEST(QtNavigator, AModalViewBlocksUntilItCloses) {
    QtNavigator navigator;
    QWidget plain;
    QDialog dialog;
    navigator.registerView("TForm5", plain);
    navigator.registerView("TForm6", dialog);
    bool modalWhileOpen = false;
    QTimer::singleShot(0, [&] {
        modalWhileOpen = plain.isVisible() && plain.isModal();
        navigator.close("TForm5");
    });
    navigator.show("TForm5", Modality::Modal);
    EXPECT_TRUE(modalWhileOpen);
    EXPECT_FALSE(plain.isVisible());

    QTimer::singleShot(0, [&] { navigator.close("TForm6"); });
    navigator.show("TForm6", Modality::Modal);
    EXPECT_FALSE(dialog.isVisible());
}

// An unregistered name is ignored: show returns at once and leaves no modal widget.
TEST(QtNavigator, AWindowWithoutViewIsSkipped) {
    QtNavigator navigator;
    navigator.show("TForm99", Modality::Modal);
    navigator.close("TForm99");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing waits for a missing view";
}

// The handler runs to its end after calling quit, and exec then returns 0. The watchdog would exit
// with 1 if no quit came.
TEST(QtApplication, QuitsOnceBackInTheEventLoop) {
    QtApplication application;
    bool handlerFinished = false;
    QTimer::singleShot(0, [&] {
        application.quit();
        handlerFinished = true;
    });
    QTimer watchdog;  // in case the quit never comes
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(handlerFinished);
}

}  // namespace
}  // namespace kremnedol
