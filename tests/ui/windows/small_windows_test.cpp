/*
 * Drives single small windows of the game session through their views on virtual time: saving and
 * cancelling options, the pause hold on the main clock, the info readme, the self-closing progress
 * popup, the rolling credits and the internet choice buttons. Each test shows a window and acts on
 * its controls as a player would. It then checks both the widgets and either the session state or
 * the options file written to the temporary folder.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "session_windows.h"
#include "text/line_file.h"

namespace kremnedol {
namespace {

using testing::SessionWindows;

// An absent or unreadable file yields a one-line placeholder, so comparisons fail with a visible
// value instead of an empty list.
std::vector<std::string> optionsFile(const testing::TempDir& folder) {
    return readLines(folder / "load.opt").value_or(std::vector<std::string>{"<unreadable>"});
}

TEST_F(SessionWindows, OptionsOkWritesTheTickedChoices) {
    view("Toptform").show();
    auto* autoload = control<QCheckBox>("Toptform", "c1");
    auto* music = control<QCheckBox>("Toptform", "c2");
    ASSERT_TRUE(autoload && music);
    // A new session starts with autoload off and music on, so each click below flips the box to
    // the opposite value.
    EXPECT_FALSE(autoload->isChecked());
    EXPECT_TRUE(music->isChecked());

    click("Toptform", "c1");
    click("Toptform", "c2");
    EXPECT_TRUE(autoload->isChecked());
    EXPECT_FALSE(music->isChecked());
    click("Toptform", "SpeedButton2");
    EXPECT_FALSE(view("Toptform").isVisible());
    EXPECT_EQ(optionsFile(folder),
              (std::vector<std::string>{"Autoload = yes", "Music=no", "Intro = no",
                                        "MusicVolume = 100", "SoundVolume = 100", "Mute = no"}));

    view("Toptform").show();
    EXPECT_TRUE(autoload->isChecked()) << "the boxes show the stored options again";
    EXPECT_FALSE(music->isChecked());
}

// The slider is the player's way to the volume; Enter confirms as "OK" does.
TEST_F(SessionWindows, OptionsVolumeSliderAndEnterKeepTheNewVolume) {
    view("Toptform").show();
    auto* music = control<QSlider>("Toptform", "tbmusic");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->value(), 100);
    // One page step down from 100 gives 90. The label shows that value, and Enter stores it as the
    // file's fourth line.
    music->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(control<QLabel>("Toptform", "lbmusic")->text(), "Громкость музона: 90%");
    QTest::keyClick(&view("Toptform"), Qt::Key_Return);
    EXPECT_FALSE(view("Toptform").isVisible());
    EXPECT_EQ(optionsFile(folder).at(3), "MusicVolume = 90");
}

TEST_F(SessionWindows, OptionsNotNowLeavesTheFileAndTheOptionsAlone) {
    // Read before the window is shown, so it captures whatever the session wrote at start-up, or
    // the placeholder when nothing was written.
    const auto before = optionsFile(folder);
    view("Toptform").show();
    click("Toptform", "c1");
    click("Toptform", "c2");
    click("Toptform", "SpeedButton3");
    EXPECT_FALSE(view("Toptform").isVisible());
    EXPECT_EQ(optionsFile(folder), before);
    EXPECT_FALSE(session.options.autoloadOption);

    view("Toptform").show();
    EXPECT_FALSE(control<QCheckBox>("Toptform", "c1")->isChecked())
        << "the box shows the stored option again";
}

TEST_F(SessionWindows, PauseHoldsTheClockBlinksAndLetsGoOnOkay) {
    mainWindow.show();
    Timer& clock = session.main.clock();
    ASSERT_TRUE(clock.isRunning());
    view("Tpauseform").show();
    EXPECT_FALSE(clock.isRunning());
    const QString point = QLocale::system().decimalPoint();
    // The decimal point comes from the system locale, so the expected minutes text is built with
    // it instead of being fixed.
    EXPECT_EQ(shownText("Tpauseform", "st"), "Всего ты играешь 0" + point + "00 мин.");

    auto* title = control<QLabel>("Tpauseform", "Label1");
    ASSERT_NE(title, nullptr);
    const auto colour = [title] { return title->palette().color(QPalette::WindowText); };
    EXPECT_EQ(colour(), QColor(128, 0, 0));
    // The title keeps its dark red after the first 500 and turns bright red only after 1000 in
    // total.
    timers.advance(500);
    EXPECT_EQ(colour(), QColor(128, 0, 0));
    timers.advance(500);
    EXPECT_EQ(colour(), QColor(255, 0, 0));

    // Restarting the clock by hand checks that the hold takes effect again, both when the window
    // is reactivated and on the next timer tick.
    clock.start();
    activate("Tpauseform");
    EXPECT_FALSE(clock.isRunning()) << "coming back to the window stops the clock";
    clock.start();
    timers.advance(500);
    EXPECT_FALSE(clock.isRunning()) << "the hold stops it whoever restarts it";

    click("Tpauseform", "SpeedButton1");
    EXPECT_FALSE(view("Tpauseform").isVisible());
    EXPECT_TRUE(clock.isRunning());
    EXPECT_FALSE(session.pause.clockHold().isHolding());
}

TEST_F(SessionWindows, InfoShowsTheReadmeAsTypedWhileTheClockIsHeld) {
    mainWindow.show();
    auto* memo = control<QTextEdit>("TForm23", "Memo1");
    ASSERT_NE(memo, nullptr);
    view("TForm23").show();
    // No readme.txt exists yet, so the memo shows its no-file message.
    EXPECT_EQ(memo->toPlainText(), "К сожалению нет текстового файла с инфо!");
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    timers.advance(500);
    EXPECT_FALSE(session.main.clock().isRunning());
    click("TForm23", "SpeedButton1");
    EXPECT_FALSE(view("TForm23").isVisible());
    EXPECT_TRUE(session.main.clock().isRunning());

    const std::vector<std::string> table{"Ламер     - с самого начала", "Чайник    - 60 е.о.",
                                         "Програмер - 1300 е.о."};
    ASSERT_TRUE(writeLines(folder / "readme.txt", table));
    view("TForm23").show();
    EXPECT_EQ(memo->toPlainText(),
              "Ламер     - с самого начала\nЧайник    - 60 е.о.\n"
              "Програмер - 1300 е.о.");
    // The dashes of the rank table stand one under another.
    const auto dashLeft = [memo](int line) {
        QTextCursor cursor(memo->document()->findBlockByNumber(line));
        // Ten characters in puts the cursor just before each line's dash, because every rank name
        // is padded to width 10. For example, the 5-letter first name has 5 spaces and the
        // 9-letter last name has 1.
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, 10);
        return memo->cursorRect(cursor).left();
    };
    // The left edges can only be equal if every padded name takes the same width in the memo's
    // font.
    EXPECT_EQ(dashLeft(0), dashLeft(1));
    EXPECT_EQ(dashLeft(1), dashLeft(2));
}

TEST_F(SessionWindows, TheProgressPopupFillsAndGoesAwayByItself) {
    session.progress.setTexts("Сохранение", "Записываю игру...");
    navigator.show("TForm22", Modality::Modeless);
    QWidget& popup = view("TForm22");
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.windowTitle(), "Сохранение");
    EXPECT_EQ(shownText("TForm22", "st1"), "Записываю игру...");
    // The popup carries no close button hint; it goes away through its timer, as the end of the
    // test shows.
    EXPECT_FALSE(popup.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    // After ten steps of 55 the bar stands at 350. The popup stays up through 28 steps in total
    // and hides on the 29th.
    timers.advance(10 * 55);
    auto* bar = control<QProgressBar>("TForm22", "pb");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), 350);
    timers.advance(18 * 55);
    EXPECT_TRUE(popup.isVisible());
    timers.advance(55);
    EXPECT_FALSE(popup.isVisible());
}

TEST_F(SessionWindows, AboutRollsTheCreditsUpThroughTheirFrame) {
    view("TAboutBox").show();
    auto* credits = control<QLabel>("TAboutBox", "Memo1");
    ASSERT_NE(credits, nullptr);
    EXPECT_TRUE(credits->text().startsWith("Над игрой работали:"));
    // The credits start at y 82, exactly the height of their frame, so they begin just below the
    // visible area; ten steps of 55 move them up by 10.
    EXPECT_EQ(credits->y(), 82);
    EXPECT_EQ(credits->parentWidget()->height(), 82) << "they start just out of sight";
    timers.advance(10 * 55);
    EXPECT_EQ(credits->y(), 72);
    click("TAboutBox", "SpeedButton1");
    EXPECT_FALSE(view("TAboutBox").isVisible());
    // Closing the box must also stop the scroll timer, not just hide the window.
    EXPECT_FALSE(session.about.scrollTimer().isRunning());
}

TEST_F(SessionWindows, InternetChoiceOffersOnlyWhatMakesSense) {
    // With both the mission and give-task buttons off, only the provider choice is enabled.
    // Turning the mission button back on enables the second button at the next show.
    session.game.windows->setMissionButton(false);
    session.game.windows->setGiveTaskButton(false);
    view("TForm19").show();
    EXPECT_TRUE(control<QPushButton>("TForm19", "SpeedButton1")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("TForm19", "SpeedButton2")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("TForm19", "sbd")->isEnabled());
    click("TForm19", "SpeedButton3");
    EXPECT_FALSE(view("TForm19").isVisible());

    session.game.windows->setMissionButton(true);
    view("TForm19").show();
    EXPECT_TRUE(control<QPushButton>("TForm19", "SpeedButton2")->isEnabled());
}

}  // namespace
}  // namespace kremnedol
