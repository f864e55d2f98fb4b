/*
 * Tests the internet and virus windows through the SessionWindows fixture: choosing a provider,
 * the missions terminal, a virus attack and the antivirus scan. Each test puts the game state or
 * the scripted random values in place, drives the window with clicks, and advances the fake timers
 * through its stages. It then checks the texts, the visibility of controls, the money and the game
 * clock. The virus attack shows a window that refuses to close and stops the clock until the
 * player fights the viruses, after which it closes on a timer and the clock runs again.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "session_windows.h"

namespace kremnedol {
namespace {

using testing::SessionWindows;

TEST_F(SessionWindows, ProvidersConnectWithAClickAndMarkTheChoice) {
    GameState& s = session.game.state;
    // The scripted random values fix the provider prices, so Glas-Net costs $33.
    random.on(10, {3, 0, 0, 0});
    view("TForm17").show();
    EXPECT_EQ(shownText("TForm17", "glas"), "33 $/месяц");
    auto* tick = control<QLabel>("TForm17", "Image1");
    ASSERT_NE(tick, nullptr);
    EXPECT_FALSE(tick->isVisible());
    // Connecting stays disabled until a provider is chosen.
    EXPECT_FALSE(control<QPushButton>("TForm17", "sbcon")->isEnabled());
    click("TForm17", "sbglasnet");
    EXPECT_EQ(shownText("TForm17", "Label3"), "к");
    EXPECT_EQ(shownText("TForm17", "lbto"), "Glas-Net");
    click("TForm17", "sbcon");
    EXPECT_EQ(s.providerName, "Glas-Net");
    // Connecting charges one month at once, from the starting $200, and shows the tick mark and
    // the disconnect button.
    EXPECT_EQ(s.money, 200 - 33);
    EXPECT_TRUE(tick->isVisible());
    EXPECT_TRUE(control<QPushButton>("TForm17", "sbotkl")->isVisible());
    click("TForm17", "SpeedButton1");
    EXPECT_FALSE(view("TForm17").isVisible());
}

TEST_F(SessionWindows, TheMissionsConsoleScrollsLikeATerminal) {
    view("TForm18").show();
    auto* terminal = control<QPlainTextEdit>("TForm18", "Memo1");
    ASSERT_NE(terminal, nullptr);
    // Either a fixed-pitch font or a family named as monospace is accepted, because the font found
    // depends on the system.
    EXPECT_TRUE(terminal->font().fixedPitch() || terminal->font().family().contains("Mono"));
    // After 4000 ms the terminal has connected and asked for a task. Another 2000 ms bring the
    // bank offer.
    timers.advance(4000);
    EXPECT_TRUE(terminal->toPlainText().startsWith(
        "Connecting to Hacker's homepage...\nReceiving task..."));
    timers.advance(2000);
    EXPECT_TRUE(terminal->toPlainText().contains("Хакеры предложили вам хакнуть банк."));
    EXPECT_EQ(shownText("TForm18", "sbadd"), "Yes");
    click("TForm18", "sbgo");
    EXPECT_FALSE(view("TForm18").isVisible());
}

// The accept button is there only while an offer waits for the player.
TEST_F(SessionWindows, TheMissionsAcceptButtonShowsOnlyWithAnOffer) {
    view("TForm18").show();
    auto* accept = control<QPushButton>("TForm18", "sbadd");
    ASSERT_NE(accept, nullptr);
    EXPECT_FALSE(accept->isVisible());
    timers.advance(6000);
    EXPECT_TRUE(accept->isVisible());
    click("TForm18", "sbadd");
    // Accepting charges $10 from the starting $200.
    EXPECT_EQ(session.game.state.money, 190);
    EXPECT_FALSE(accept->isVisible()) << "no blank button once the mission runs";
}

TEST_F(SessionWindows, TheVirusWindowStaysUntilTheVirusesAreFought) {
    GameState& s = session.game.state;
    s.pendingVirusCount = 1;
    s.pendingViruses[0] = 1;
    s.antivirusLevel = 1;
    // One pending virus against antivirus level 1 is enough to win the fight.
    session.game.windows->startVirusAttack();
    QWidget& attack = view("TForm6");
    EXPECT_TRUE(attack.isVisible());
    EXPECT_TRUE(attack.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(attack.windowTitle(), "А-А-А-А... ВИРУСЫ!!!");
    // Neither reject() nor close() hides the attack window while the viruses remain, and the clock
    // stays stopped meanwhile.
    static_cast<QDialog&>(attack).reject();
    attack.close();
    EXPECT_TRUE(attack.isVisible());
    EXPECT_FALSE(session.main.clock().isRunning());

    click("TForm6", "sbkill");
    EXPECT_EQ(shownText("TForm6", "stres"), "Всех убил!!! УБИЙЦА!!! :)))");
    // Once the viruses are killed, the window closes by itself 3000 ms later and the clock runs
    // again.
    timers.advance(3000);
    EXPECT_FALSE(attack.isVisible());
    EXPECT_TRUE(session.main.clock().isRunning());
}

TEST_F(SessionWindows, TheAntivirusScanFillsItsBarAndReports) {
    GameState& s = session.game.state;
    s.cpuLevel = 8;
    s.antivirusLevel = 4;
    view("TForm9").show();
    EXPECT_EQ(view("TForm9").windowTitle(), "Антивирус");
    click("TForm9", "SpeedButton2");
    timers.advance(100);
    auto* bar = control<QProgressBar>("TForm9", "pb");
    ASSERT_NE(bar, nullptr);
    // With these levels the scan bar runs to 150 and moves by 5 on each 100 ms tick, so 30 ticks
    // in all (1 + 29) fill it: 30 × 5 = 150.
    EXPECT_EQ(bar->maximum(), 150);
    EXPECT_EQ(bar->value(), 5);
    EXPECT_EQ(shownText("TForm9", "lbst"), "Scanning...");
    timers.advance(29 * 100);
    EXPECT_EQ(shownText("TForm9", "lbst"), "Finished");
    EXPECT_EQ(shownText("TForm9", "lb5"), "Вирусов найдено: 0");
    click("TForm9", "SpeedButton1");
    EXPECT_FALSE(view("TForm9").isVisible());
    // Closing the window clears the scan flag in the game state.
    EXPECT_FALSE(s.scanWindowOpen);
}

}  // namespace
}  // namespace kremnedol
