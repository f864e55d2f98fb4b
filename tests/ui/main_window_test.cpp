/*
 * Checks the main window built over the game's main model, through a fixture that supplies the
 * window and an object f holding the model, notices, timers, game state and application. Each test
 * finds widgets by object name with control<T>, then drives them with clicks, mouse moves or keys,
 * or moves the model on with tickHours or timers.advance. It then compares what the widgets show
 * with the model's state or with the notices that were recorded. Questions and name prompts take
 * their replies from f.notices.answers and f.notices.inputs, so a test fills these before the
 * action that asks.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <algorithm>

#include "gauge_strip.h"
#include "hover_picture_button.h"
#include "main_window_fixture.h"
#include "system_date.h"

namespace kremnedol {
namespace {

// The quit question as the notices record it, with the title and text joined by a colon and a
// space. askedToQuit matches it, and the closing test counts how many times it was shown.
const char* const kQuitQuestion = "Выйти?: Действительно хочешь выйти?";

// Adds lookups over every label and group box under the window. They are searched again on each
// call, so texts that appear after a tick are included.
struct MainWindowView : testing::MainWindowFixture {
    QStringList texts() const {
        QStringList all;
        for (const QLabel* label : window.findChildren<QLabel*>()) all << label->text();
        return all;
    }
    QStringList groupTitles() const {
        QStringList all;
        for (const QGroupBox* group : window.findChildren<QGroupBox*>()) all << group->title();
        return all;
    }
    bool askedToQuit() const { return f.sawNotice(kQuitQuestion); }
};

// Every control the model binds must have a widget of that object name. The toolbar names are
// looked up exactly as spelled, mixed case included, and must be hover picture buttons, while
// SpeedButton4 only needs to be some button.
TEST_F(MainWindowView, EveryControlOfTheModelHasItsWidget) {
    EXPECT_EQ(window.objectName(), "TForm1");
    for (const ControlBinding& binding : f.main->controls()) {
        EXPECT_NE(control<QObject>(binding.name.c_str()), nullptr) << binding.name;
    }
    for (const char* toolbar : {"SpeedButton1", "Speedbutton2", "speedbutton3", "sbexit"}) {
        EXPECT_NE(control<HoverPictureButton>(toolbar), nullptr) << toolbar;
    }
    EXPECT_NE(control<QAbstractButton>("SpeedButton4"), nullptr);
}

// A fresh game's labels, button captions and gauges. The date is built with systemShortDate from
// kFirstGameDay, so the expected text uses the same formatting the window shows.
TEST_F(MainWindowView, ANewGameShowsItsValues) {
    const std::pair<const char*, const char*> shown[] = {{"pro", "386DX-44"},
                                                         {"ram", "4 Mb"},
                                                         {"cd", "N/A"},
                                                         {"os", "Dos 5.0"},
                                                         {"softl", "0 Mb"},
                                                         {"lbjobname", "Безработный"},
                                                         {"lbmpd", "$0 в неделю"},
                                                         {"lbstatus", "Ламер"},
                                                         {"lbpoints", "Опыт: 0"},
                                                         {"lbmoney", "$200"},
                                                         {"lbtime", "0:00"},
                                                         {"Label1", "Понедельник"},
                                                         {"lbankind", "никакой"},
                                                         {"lbprn", "К Инету не подключён!"}};
    for (const auto& [name, text] : shown) {
        // ASSERT stops the test here, so a missing label is never dereferenced on the next line.
        ASSERT_NE(control<QLabel>(name), nullptr) << name;
        EXPECT_EQ(control<QLabel>(name)->text(), text) << name;
    }
    EXPECT_EQ(control<QLabel>("lbdate")->text(), systemShortDate(kFirstGameDay));
    EXPECT_EQ(control<QAbstractButton>("sbjob")->text(), "Устроиться");
    EXPECT_EQ(control<QAbstractButton>("sbupg")->text(), "Апгрейдить");
    EXPECT_EQ(control<QProgressBar>("eda")->value(), 100);
    EXPECT_EQ(control<QProgressBar>("nastr")->value(), 0);
    EXPECT_EQ(window.windowTitle(), "Кремнедол!");
    // These controls start hidden, while sbbbs and sbint below are only checked to be disabled.
    for (const char* hidden : {"coolbut", "sbantiact", "sbprwr", "bmoney", "Button1", "tb"}) {
        EXPECT_TRUE(control(hidden)->isHidden()) << hidden;
    }
    EXPECT_FALSE(control("sbbbs")->isEnabled());
    EXPECT_FALSE(control("sbint")->isEnabled());
}

TEST_F(MainWindowView, PanelsCarryTheirCaptions) {
    // Group titles and label captions keep their padding and aligning spaces, and contains
    // compares them exactly, so those spaces are part of each check.
    for (const char* title : {"  Твой компутер  ", "  Софтяра  ", "  Работа  ", " Твой статус ",
                              " Инфо ", " Финансы ", " Система "}) {
        EXPECT_TRUE(groupTitles().contains(title)) << title;
    }
    for (const char* caption : {"Процессор  - ",
                                "Оперативка- ",
                                "Сидюк          - ",
                                "Модем         - ",
                                "Винт             - ",
                                "Разное        - ",
                                "Операционка  - ",
                                "Антивирус       - ",
                                "Софт                 - ",
                                "Программ-е     - ",
                                "Сытость:",
                                "Бодрость:",
                                "Обстановка:",
                                "Тип антивируса -",
                                "Процессор",
                                "Модем",
                                "Операционка",
                                "Софт",
                                "Антивирус",
                                "Оперативка",
                                "Защита",
                                "Нагрев проца"}) {
        EXPECT_TRUE(texts().contains(caption)) << caption;
    }
}

TEST_F(MainWindowView, TheMoodPanelIsTitledWithTheMood) {
    EXPECT_TRUE(groupTitles().contains("Настроение :( (0%)"));
    f.tickHours(2);  // the second hour shows the mood the first one worked out
    // The expected title is read from the model's own nastr text, so the test does not depend on
    // how the mood is worded. The progress bar must show the same mood as a number.
    const QString mood = QString::fromStdString(f.main->control("nastr")->text);
    EXPECT_NE(mood, "Настроение :( (0%)");
    EXPECT_TRUE(groupTitles().contains(mood)) << mood.toStdString();
    EXPECT_EQ(control<QProgressBar>("nastr")->value(), f.state.mood);
}

// The system panel is found as the parent of the gcpu gauge. The first click is declined and the
// height stays compact; the second is accepted, which grows the window to kTallHeight and shows
// the panel; the third folds it back.
TEST_F(MainWindowView, TheSystemButtonFoldsTheWindowOutAndIn) {
    auto* systemButton = control<QAbstractButton>("SpeedButton4");
    auto* systemView = control<GaugeStrip>("gcpu")->parentWidget();
    EXPECT_EQ(window.height(), MainWindowModel::kCompactHeight);
    EXPECT_EQ(window.width(), MainWindow::kWidth);
    EXPECT_FALSE(systemView->isVisible());

    // A false answer declines the warning that the first click raises.
    f.notices.answers = {false};
    systemButton->click();
    EXPECT_EQ(window.height(), MainWindowModel::kCompactHeight) << "the warning was declined";

    f.notices.answers = {true};
    systemButton->click();
    EXPECT_EQ(window.height(), MainWindowModel::kTallHeight);
    EXPECT_TRUE(systemView->isVisible());
    EXPECT_TRUE(control("gheat")->isVisible());
    // After an hour passes, the gauge takes its fill from the model.
    f.tickHours();
    EXPECT_EQ(control<GaugeStrip>("gcpu")->fill(), 46);

    systemButton->click();
    EXPECT_EQ(window.height(), MainWindowModel::kCompactHeight);
    EXPECT_FALSE(systemView->isVisible());
}

// On lbgprotection, a double click makes the model ask for a code and keeps the height capped at
// the compact value. On lbjobname, it lifts the cap to QWIDGETSIZE_MAX.
TEST_F(MainWindowView, DoubleClicksOnLabelsReachTheModel) {
    QTest::mouseDClick(control("lbgprotection"), Qt::LeftButton);
    EXPECT_TRUE(f.sawNotice("Вводи код!: Код сюда пиши!"));
    EXPECT_EQ(window.maximumHeight(), MainWindowModel::kCompactHeight);
    QTest::mouseDClick(control("lbjobname"), Qt::LeftButton);
    EXPECT_EQ(window.maximumHeight(), QWIDGETSIZE_MAX) << "the window may now be resized";
}

// An antivirus name plus a tick makes sbantiact visible. Its caption appears only when the mouse
// arrives from the parent panel: a first move onto the button leaves it blank, passing over the
// parent and then the button shows the caption, and moving onto the window clears it again.
TEST_F(MainWindowView, PanelButtonsShowTheirCaptionWhenTheMouseComesFromTheWindow) {
    f.state.antivirusText = "DrWeb 4.03";
    f.tickHours();
    auto* button = control<QAbstractButton>("sbantiact");
    ASSERT_TRUE(button->isVisible());
    // Sends a synthetic mouse move at local point (3,3) straight to the widget, along with the
    // matching global position.
    auto moveOver = [](QWidget* widget) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    };
    moveOver(button);
    EXPECT_EQ(button->text(), "") << "not armed yet";
    moveOver(button->parentWidget());
    moveOver(button);
    EXPECT_EQ(button->text(), "Антивирус");
    moveOver(&window);
    EXPECT_EQ(button->text(), "");
}

// The panel buttons lie over the names of the antivirus and the language, which stay readable.
TEST_F(MainWindowView, LongSoftwareNamesShowWholeUnderThePanelButtons) {
    // Long names make the check meaningful. Each label's text width must fit its contents rect
    // while its panel button is shown.
    f.state.antivirusText = "Norton Antivirus";
    f.state.languageText = "Visual Basic";
    f.tickHours();
    for (const auto& [label, button] : {std::pair{"anti", "sbantiact"}, {"prog", "sbprwr"}}) {
        ASSERT_TRUE(control(button)->isVisible()) << button;
        const auto* name = control<QLabel>(label);
        EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->contentsRect().width())
            << name->text().toStdString();
    }
}

TEST_F(MainWindowView, TheTestControlsSayWhatTheyDo) {
    // The hidden test controls must name their effect in their tooltips; contains allows extra
    // tooltip text around it.
    for (const auto& [name, tip] :
         {std::pair{"bmoney", "+$200"}, {"Button1", "+30 е.о."}, {"tb", "скорость часов"}}) {
        EXPECT_TRUE(control(name)->toolTip().contains(QString(tip))) << name;
    }
}

TEST_F(MainWindowView, KeysTypedIntoTheWindowReachTheHiddenPrompt) {
    // A backquote typed into the window is delivered to the hidden prompt, which answers with a
    // Working! notice.
    QTest::keyClick(&window, '`');
    EXPECT_TRUE(f.sawNotice("Working!"));
}

TEST_F(MainWindowView, TheJobButtonBlinksInTheModelsColours) {
    // The colour is read from the Active ButtonText role. It starts red and turns green after 500
    // ms on the fixture's timers.
    auto colour = [this] {
        return control("sbjob")->palette().color(QPalette::Active, QPalette::ButtonText);
    };
    EXPECT_EQ(colour(), QColor(Qt::red));
    f.timers.advance(500);
    EXPECT_EQ(colour(), QColor(Qt::green));
}

TEST_F(MainWindowView, TheNameGoesIntoTheCaption) {
    // The queued input answers the name prompt, and the name is appended to the window caption.
    f.notices.inputs = {"Вася"};
    f.main->askPlayerName();
    EXPECT_EQ(window.windowTitle(), "Кремнедол! Играет компутерщик - Вася");
}

// close() returns false when the player declines, and then the window stays open with no quit
// reason. The sbexit button raises the same question, so it has been shown twice. Accepting
// records QuitReason::Player and quits the application exactly once.
TEST_F(MainWindowView, ClosingAsksAndADeclineKeepsTheWindow) {
    f.notices.answers = {false};
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(askedToQuit());
    EXPECT_FALSE(f.game.quitReason());

    f.notices.answers = {false};
    QTest::mouseClick(control<QAbstractButton>("sbexit"), Qt::LeftButton);
    EXPECT_EQ(std::count(f.notices.shown.begin(), f.notices.shown.end(), kQuitQuestion), 2);
    EXPECT_TRUE(window.isVisible());

    f.notices.answers = {true};
    EXPECT_TRUE(window.close());
    EXPECT_EQ(f.game.quitReason(), QuitReason::Player);
    EXPECT_EQ(f.application.quits, 1);
}

TEST_F(MainWindowView, AnEndingGameClosesWithoutAsking) {
    // Once the game already has a quit reason, closing goes through without the question.
    f.game.quit(QuitReason::Hunger);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(askedToQuit());
}

}  // namespace
}  // namespace kremnedol
