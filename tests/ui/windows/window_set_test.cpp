/*
 * Checks the views that the window set makes for the session's window models. Each model gets a
 * dialog view holding all its bound controls, one default button and a tab order, and shows the
 * game's texts and captions. Further tests cover the splash and how it folds away, modal showing
 * through the navigator, and the building of controls and pictures on first show. Most tests go
 * through the fixture's view and control helpers, which build a dialog on demand. The
 * lazy-building tests use windows.view directly, or a second window set, so that nothing forces a
 * build.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "event_helpers.h"
#include "game_dialog.h"
#include "picture.h"
#include "session_windows.h"

namespace kremnedol {
namespace {

using testing::SessionWindows;

// Converts the path the same way for saving and for the decode checks, so both refer to the same
// file.
QString pictureFile(const testing::TempDir& folder, const char* name) {
    return QFile::decodeName((folder / name).c_str());
}

void writePicture(const testing::TempDir& folder, const char* name) {
    // A solid 64×48 picture is enough, because the tests only ask whether a file was decoded.
    QPixmap picture(64, 48);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(pictureFile(folder, name))) << name;
}

// Enter presses one button in every window that has buttons, whichever control has the focus,
// and Tab reaches every button.
TEST_F(SessionWindows, EveryWindowWithButtonsHasOneDefaultButtonAndTabReachesThem) {
    for (const WindowModel* model : session.windows()) {
        const std::string& name = model->windowName();
        // The main window, and models that have no view in the set, are skipped.
        if (name == "TForm1" || !windows.view(name)) continue;
        const QList<QPushButton*> buttons = view(name.c_str()).findChildren<QPushButton*>();
        if (buttons.isEmpty()) continue;
        // Exactly one default button per window gives Enter a single target, whatever control has
        // the focus.
        const auto defaults = std::count_if(buttons.begin(), buttons.end(),
                                            [](const QPushButton* b) { return b->isDefault(); });
        EXPECT_EQ(defaults, 1) << name;
        for (const QPushButton* button : buttons) {
            // Testing the TabFocus bit accepts both the TabFocus and the StrongFocus policies.
            EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus)
                << name << "." << button->objectName().toStdString();
        }
    }
}

TEST_F(SessionWindows, EveryWindowHasAViewWithEveryControlOfItsModel) {
    for (const WindowModel* model : session.windows()) {
        const char* name = model->windowName().c_str();
        // The main window is built outside the set, so it is skipped here.
        if (model == &session.main) continue;
        ASSERT_NE(windows.view(name), nullptr) << name;
        QWidget* shown = &view(name);
        EXPECT_EQ(shown->objectName(), name);
        // Every control binding of the model must find an object of that name somewhere under the
        // view.
        for (const ControlBinding& control : model->controls()) {
            EXPECT_NE(shown->findChild<QObject*>(control.name.c_str()), nullptr)
                << name << " " << control.name;
        }
        // The navigator shows a window modally only when it is a dialog.
        if (model != &session.splash) {
            EXPECT_NE(qobject_cast<QDialog*>(shown), nullptr) << name;
        }
    }
}

TEST_F(SessionWindows, ControlsShowTheGameTexts) {
    const struct {
        const char* window;
        const char* control;
        const char* text;
    } texts[] = {
        {"TForm14", "Label1", "Версия 3.1"},
        {"TForm14", "Label2", "Автозагрузка отключена"},
        {"TForm14", "Label3", "Музыка включена"},
        {"Toptform", "StaticText1", "Настройки"},
        {"Toptform", "c1", "Автозагрузка последнего сэйва"},
        {"Toptform", "c2", "Музон"},
        {"Toptform", "SpeedButton2", "OK"},
        {"Toptform", "SpeedButton3", "Не надо"},
        {"Tpauseform", "Label1", "Пауза"},
        {"Tpauseform", "SpeedButton1", "Окей"},
        {"TForm23", "SpeedButton1", "Понятно!"},
        {"TForm19", "SpeedButton1", "Провайдер"},
        {"TForm19", "SpeedButton2", "Задание"},
        {"TForm19", "SpeedButton3", "Нет, не хочу!"},
        {"TForm19", "sbd", "Дать задание"},
        {"TAboutBox", "ProductName", "\"Кремнедол!\""},
        {"TAboutBox", "Version", "Версия 3.1"},
        {"TAboutBox", "Copyright", "Создатель: студия \"Тёплый Радиатор\""},
        {"TAboutBox", "Comments", "Все права принадлежат ТОО \"Радиатор Софт\""},
        {"TAboutBox", "SpeedButton1", "OK"},
        {"TForm20", "Label2", "Cool!!!"},
        {"TForm20", "Label3", "Yeah!!!"},
        {"TForm20", "SpeedButton1", "Yes!"},
        {"TForm21", "Label1", "Ты достиг 4000 единиц опыта!"},
        {"TForm21", "SpeedButton1", "Ура, прошел игру!!!"},
        {"TForm21", "SpeedButton2", "Продолжить"},
        {"Thiform", "StaticText1", "Прохождения игры"},
        {"Thiform", "SpeedButton1", "Ура!"},
    };
    // "Версия 3.1" comes from the fixture's kVersion, so changing that constant changes these
    // expectations too.
    for (const auto& [window, control, text] : texts) {
        EXPECT_EQ(shownText(window, control), QString(text)) << window << " " << control;
    }
    // Window titles are checked separately because shownText reads only labels and buttons.
    const std::pair<const char*, const char*> captions[] = {{"TForm23", "Информация"},
                                                            {"TForm19", "Выбор"},
                                                            {"TAboutBox", "Об игре"},
                                                            {"Thiform", "Hi-Scores"}};
    for (const auto& [window, caption] : captions) {
        EXPECT_EQ(view(window).windowTitle(), QString(caption)) << window;
    }
}

TEST_F(SessionWindows, TheSplashIsUpFirstAndItsBarCountsTheWindowsMade) {
    // The splash is visible straight after the fixture is built, before any test step runs.
    EXPECT_TRUE(view("TForm14").isVisible());
    auto* bar = control<QProgressBar>("TForm14", "pb1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 22);
    EXPECT_EQ(bar->value(), 22);  // every window behind the splash is counted
    EXPECT_EQ(view("TForm14").geometry(), QRect(192, 144, 640, 479)) << "centred on the screen";
}

TEST_F(SessionWindows, TheSplashFoldsAwayWithItsModelAndThenAsksTheNameOnce) {
    const std::string prompt = "Инфо о юзере: Да введи же своё имя, о играющий!";
    // The queued input answers the name prompt when it appears, which gives the main window's
    // title its player name.
    notices.inputs.push_back("Vasya");
    mainWindow.show();
    session.showMainWindow();
    QWidget& splash = view("TForm14");

    // After 29 steps the splash has flattened to a height of 10 and moved down by 29×8. In the
    // next 31 steps it narrows by 20 per step, 10 on each side, leaving 640 − 620 = 20 of width.
    timers.advance(29 * 55);
    EXPECT_EQ(splash.geometry(), QRect(192, 144 + 29 * 8, 640, 10));
    timers.advance(31 * 55);
    EXPECT_EQ(splash.geometry(), QRect(192 + 31 * 10, 144 + 29 * 8, 640 - 31 * 20, 10));
    EXPECT_TRUE(splash.isVisible());
    EXPECT_FALSE(sawNotice(prompt));

    // One more step, the 61st, hides the splash and only then asks for the name; later time never
    // asks again.
    timers.advance(55);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(session.splash.isShowing());
    EXPECT_EQ(timesSeen(prompt), 1);
    EXPECT_EQ(mainWindow.windowTitle(), "Кремнедол! Играет компутерщик - Vasya");
    timers.advance(10'000);
    EXPECT_EQ(timesSeen(prompt), 1);
}

TEST_F(SessionWindows, TheNavigatorShowsAWindowModallyUntilItsButtonClosesIt) {
    session.game.state.statusText = "Юзер";
    QString shown;
    // Registered before navigator.show, because the modal show does not return until the click
    // below closes the window.
    testing::whenModalDialogIsUp([&](QWidget& dialog) {
        shown = shownText("TForm20", "Label1");
        EXPECT_EQ(&dialog, &view("TForm20"));
        click("TForm20", "SpeedButton1");
    });
    navigator.show("TForm20", Modality::Modal);
    // Label1 joins the fixed text with the statusText set above.
    EXPECT_EQ(shown, "Ура! Ты теперь - Юзер!");
    EXPECT_FALSE(view("TForm20").isVisible());
    EXPECT_FALSE(session.rankNotice.isShowing());
}

// Every window is made at start-up; its picture waits until the window is first shown.
TEST_F(SessionWindows, AWindowDecodesItsPictureWhenFirstShown) {
    // Both pictures exist on disk, so the check distinguishes a window that was shown from one
    // that was not, rather than a present file from an absent one.
    for (const char* name : {"options.jpg", "info.jpg"}) writePicture(folder, name);
    view("TForm23").show();
    // grab paints the window at once instead of waiting for the event loop.
    view("TForm23").grab();
    EXPECT_TRUE(Picture::isFileDecoded(pictureFile(folder, "info.jpg")));
    EXPECT_FALSE(Picture::isFileDecoded(pictureFile(folder, "options.jpg")))
        << "the options were not shown";
}

// A second set of windows over the same session, made when the folder already holds the
// pictures: the small windows build neither their controls nor their pictures at start-up.
TEST_F(SessionWindows, StartUpMakesTheSmallWindowsWithoutTheirControlsOrPictures) {
    const char* pictures[] = {
        "about.jpg",    "antivirus.jpg", "bbs.jpg",       "bbs_options.jpg", "choice.jpg",
        "complete.jpg", "food.jpg",      "fun.jpg",       "hardware.jpg",    "hiscores.jpg",
        "houses.jpg",   "info.jpg",      "install.jpg",   "jobs.jpg",        "lab.jpg",
        "market.jpg",   "missions.jpg",  "options.jpg",   "pause.jpg",       "programming.jpg",
        "progress.jpg", "providers.jpg", "rank.jpg",      "software.jpg",    "viruses.jpg",
        "tick.png",     "disc.png",      "copy_anim.png", "scan1.png",       "house1.jpg"};
    for (const char* name : pictures) writePicture(folder, name);
    QtNavigator otherNavigator;
    const WindowSet made(session, otherNavigator, mainWindow);
    // Pending events are run so that any work queued at start-up has happened before the checks.
    QCoreApplication::processEvents();

    for (const WindowModel* model : session.windows()) {
        // The main window and the splash are left out of the empty-children check.
        if (model == &session.main || model == &session.splash) continue;
        const QWidget* window = made.view(model->windowName());
        ASSERT_NE(window, nullptr) << model->windowName();
        // No child widgets means the window has built none of its controls yet.
        EXPECT_TRUE(window->findChildren<QWidget*>().isEmpty()) << model->windowName();
    }
    for (const char* name : pictures) {
        EXPECT_FALSE(Picture::isFileDecoded(pictureFile(folder, name))) << name;
    }
}

// Shown, hidden and shown again, a window keeps the controls it built when first shown.
TEST_F(SessionWindows, AWindowBuildsItsControlsOnce) {
    const std::pair<const char*, const char*> controls[] = {
        {"Toptform", "c1"}, {"TForm23", "Memo1"}, {"Thouses", "curim"}, {"TForm5", "ram1"}};
    for (const auto& [name, control] : controls) {
        // windows.view is used directly so that the first show, and not the fixture's view helper,
        // triggers the first build.
        QWidget& window = *windows.view(name);
        window.show();
        QObject* built = window.findChild<QObject*>(control);
        ASSERT_NE(built, nullptr) << name;
        const qsizetype widgets = window.findChildren<QWidget*>().size();
        window.hide();
        window.show();
        // A repeated ensureBuilt must change nothing: the same object and the same widget count.
        qobject_cast<GameDialog*>(&window)->ensureBuilt();
        EXPECT_EQ(window.findChild<QObject*>(control), built) << name;
        EXPECT_EQ(window.findChildren<QWidget*>().size(), widgets) << name;
        window.hide();
    }
}

// The controls are bound when they are built: a window first shown late shows the game as it is.
TEST_F(SessionWindows, AWindowFirstShownLateShowsTheGameAsItIsThen) {
    // The state changes before the first show, and the label takes its text when it is built, not
    // at start-up.
    session.game.state.statusText = "Хакер";
    QWidget& notice = *windows.view("TForm20");
    notice.show();
    auto* message = notice.findChild<QLabel*>("Label1");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "Ура! Ты теперь - Хакер!");
}

}  // namespace
}  // namespace kremnedol
