/*
 * Tests the main window's menus over a running GameFixture. It covers the menu row and the help
 * menu in the corner, shortcut keys, tooltips, the checkable scan-period entries, entries enabled
 * by the clock, the blinking Internet title and the buy button's pop-up menu. Actions are found by
 * objectName, and menus are turned into text lists of entry names so a whole layout can be
 * compared at once. A change to f.state takes effect only after f.tickHours(), which runs the
 * clock tick that refreshes the menus.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>

#include "event_helpers.h"
#include "main_window_fixture.h"

namespace kremnedol {
namespace {

// A menu text as the player reads it, without the mark of its mnemonic.
QString read(const QString& text) {
    QString plain = text;
    // "&&" is first swapped for \x01 so that removing every '&' left over drops only the mnemonic
    // marks; then each \x01 becomes a literal '&'. For example, "&Save && Load" becomes "Save &
    // Load".
    return plain.replace("&&", "\x01").remove(u'&').replace(u'\x01', u'&');
}

struct MainMenus : testing::MainWindowFixture {
    QAction* entry(const char* name) { return control<QAction>(name); }
    // Looks only at the window's direct children, so the help menu bar inside this bar's corner is
    // not returned by mistake.
    QMenuBar* bar() { return window.findChild<QMenuBar*>({}, Qt::FindDirectChildrenOnly); }
    // The menu that shows an entry.
    QMenu* menuOf(const char* name) {
        // The first object the action was added to is taken as its menu; with no objects, value(0)
        // is null and so is the cast.
        return qobject_cast<QMenu*>(entry(name)->associatedObjects().value(0));
    }
    QMenu* buyMenu() { return menuOf("psoft"); }
    bool windowOpened(const std::string& name) const {
        const auto& shown = f.navigator.shown;
        return std::find(shown.begin(), shown.end(), name) != shown.end();
    }
    // A menu's entries by name, a submenu as "title(entries)".
    static QString describe(const QMenu& menu) {
        QStringList entries;
        for (QAction* action : menu.actions()) {
            const auto* submenu = action->menu<QMenu*>();
            // A submenu shows as its title followed by its own entries in brackets, for example
            // "Автопроверка(N8 N21 N31 N9)". A plain entry shows as its objectName.
            entries << (submenu ? read(action->text()) + "(" + describe(*submenu) + ")"
                                : action->objectName());
        }
        return entries.join(' ');
    }
    // Each menu of a row as "name title: entries".
    static QStringList describe(const QMenuBar& menuRow) {
        QStringList row;
        for (QAction* title : menuRow.actions()) {
            // A title with no objectName gives a line that starts with a space, as in " Игра: …".
            row << title->objectName() + " " + read(title->text()) + ": " +
                       describe(*title->menu<QMenu*>());
        }
        return row;
    }
};

TEST_F(MainMenus, TheMenuRowHoldsEveryEntryUnderItsTitle) {
    EXPECT_EQ(
        describe(*bar()),
        QStringList({" Игра: msave mload N28 mhome mjournal razd lastsav mexit",
                     "manti Антивирус: mcheck Автопроверка(N8 N21 N31 N9)",
                     " Музон: mplay mstop mchoose mmutesep mmute",
                     "mprog Программинг: mwrite mdefence", " Пиратство: mlab mmarket mwholesale",
                     "minternet Internet: mprovider mmission dzad"}));
    // The help menu is its own QMenuBar, set as the corner widget so it stays at the right end.
    const auto* help = qobject_cast<QMenuBar*>(bar()->cornerWidget());
    ASSERT_NE(help, nullptr) << "the help menu keeps to the right end";
    EXPECT_EQ(describe(*help), QStringList{" ?: N24 N26 N22"});
    EXPECT_TRUE(entry("razd")->isSeparator());
    EXPECT_EQ(entry("mjournal")->shortcut(), QKeySequence("Ctrl+J"));
}

// A key is one more way to an entry or a button: it runs the same command, and nothing where
// the entry or the menu holding it is disabled.
TEST_F(MainMenus, KeysRunTheCommandsOfTheirEntriesOnlyWhereTheEntriesWould) {
    int saves = 0;
    int loads = 0;
    // These hooks replace real saving and loading, so a key press only adds to a count.
    f.main->commands().setSaveLoadHooks({.save = [&] { ++saves; }, .load = [&] { ++loads; }});
    window.activateWindow();
    // Key clicks go to the focused widget, and window shortcuts only fire in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto press = [this](QKeyCombination key) {
        QTest::keyClick(&window, key.key(), key.keyboardModifiers());
    };
    // No antivirus: its menu is disabled, and so is the key of its check.
    press(Qt::CTRL | Qt::Key_A);
    EXPECT_FALSE(windowOpened("TForm9"));
    f.state.antivirusText = "AVP";
    // One tick with an antivirus set enables the antivirus menu, and with it the key of its check.
    f.tickHours();
    ASSERT_TRUE(entry("manti")->isEnabled());
    press(Qt::CTRL | Qt::Key_A);
    EXPECT_TRUE(windowOpened("TForm9"));
    press(Qt::CTRL | Qt::Key_S);
    press(Qt::CTRL | Qt::Key_O);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(loads, 1);
    // A button's key presses it as a click does, a moment later.
    press(Qt::CTRL | Qt::Key_P);
    // The button's click comes a moment later through the event loop, so the loop runs until the
    // pause window is asked for, for at most 5 seconds.
    EXPECT_TRUE(testing::processEventsUntil([this] { return windowOpened("Tpauseform"); }));
    press(QKeyCombination(Qt::Key_F1));
    EXPECT_TRUE(windowOpened("TForm23"));
    EXPECT_FALSE(f.main->clock().isRunning()) << "the information window stops the clock";
    // Ctrl+Q closes the main window, which runs onCloseMain and so confirmClose. No answer is
    // queued, so the question gets no.
    press(Qt::CTRL | Qt::Key_Q);
    EXPECT_TRUE(f.sawNotice("Выйти?: Действительно хочешь выйти?"));
    EXPECT_TRUE(f.main->isShowing()) << "the player said no";
}

// Controls that show only a picture, and the needs bars that show no figures, say what they
// are under the pointer.
TEST_F(MainMenus, PicturesAndBarsHaveTheirTips) {
    // The names are written exactly as the widgets use them, mixed case included.
    for (const char* name : {"SpeedButton1", "Speedbutton2", "speedbutton3", "sbexit", "coolbut",
                             "sbantiact", "sbprwr"}) {
        EXPECT_FALSE(control<QWidget>(name)->toolTip().isEmpty()) << name;
    }
    EXPECT_EQ(control<QWidget>("speedbutton3")->toolTip(), "Пауза (Ctrl+P)");
    EXPECT_FALSE(qobject_cast<QMenuBar*>(bar()->cornerWidget())->toolTip().isEmpty());
    const auto tip = [this] { return control<QWidget>("eda")->toolTip(); };
    // The tip shows satiety as a whole number out of 100.
    EXPECT_EQ(tip(), QString("Сытость: %1 из 100").arg(int(f.state.satiety)));
    f.state.satiety = 43;
    f.tickHours();
    // Makes sure the tick really changed satiety, so the next check proves the tip follows the
    // current value.
    ASSERT_LT(f.state.satiety, 50);
    EXPECT_EQ(tip(), QString("Сытость: %1 из 100").arg(int(f.state.satiety)));
}

TEST_F(MainMenus, TheMuteEntryFlipsTheSoundOfTheOptions) {
    bool muted = false;
    // The toggle flips a local flag, and the entry's tick is read back through the `muted` hook.
    f.main->commands().setMuteHooks(
        {.toggle = [&] { muted = !muted; }, .muted = [&] { return muted; }});
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(muted);
    EXPECT_TRUE(entry("mmute")->isChecked());
    // Triggering the entry runs the same toggle as Ctrl+M, so the tick goes off again.
    entry("mmute")->trigger();
    EXPECT_FALSE(muted);
    EXPECT_FALSE(entry("mmute")->isChecked());
}

TEST_F(MainMenus, EntriesRunTheirCommands) {
    const std::pair<const char*, const char*> windows[] = {{"N28", "Toptform"},
                                                           {"mhome", "Thouses"},
                                                           {"mjournal", "TJournal"},
                                                           {"N24", "TAboutBox"},
                                                           {"N22", "Thiform"}};
    for (const auto& [name, window] : windows) {
        entry(name)->trigger();
        EXPECT_TRUE(windowOpened(window)) << name;
    }
    // The market entry answers with a notice instead of opening a window.
    entry("mmarket")->trigger();
    EXPECT_TRUE(f.sawNotice("Чем торговать собрался?"));
}

TEST_F(MainMenus, TakingAMissionNeedsAProviderAndAnOperatingSystem) {
    // Triggering a disabled QAction does nothing, so no notice can appear.
    entry("mmission")->trigger();
    EXPECT_FALSE(entry("mmission")->isEnabled());
    EXPECT_TRUE(f.notices.shown.empty()) << "a disabled entry does nothing";

    f.state.providerName = "Пров";
    f.state.modemText = "ZyXel 9600";  // the Internet menu that holds the entry
    f.state.experience = 200;
    // A provider, a modem and 200 experience, applied by one tick, enable the mission entry.
    f.tickHours();
    ASSERT_TRUE(entry("mmission")->isEnabled());
    f.state.osText = "N/A";
    // With no usable operating system, the player gets a notice and the mission window stays shut.
    entry("mmission")->trigger();
    EXPECT_TRUE(f.sawNotice("Поставь операционку!"));
    EXPECT_FALSE(windowOpened("TForm18"));

    f.state.osText = "Dos 5.0";
    entry("mmission")->trigger();
    EXPECT_TRUE(windowOpened("TForm18"));
}

TEST_F(MainMenus, OnlyTheChosenScanPeriodIsTicked) {
    // Also checks that each period entry can be ticked at all, then lists the ticked ones.
    auto ticked = [this] {
        QStringList names;
        for (const char* name : {"N8", "N21", "N31", "N9"}) {
            EXPECT_TRUE(entry(name)->isCheckable()) << name;
            if (entry(name)->isChecked()) names << name;
        }
        return names;
    };
    f.state.antivirusText = "AVP";  // the antivirus menu that holds the entries
    f.tickHours();
    // N9 is ticked at the start; at the end of the test, choosing it turns automatic checking off.
    EXPECT_EQ(ticked(), QStringList{"N9"});
    entry("N31")->trigger();
    EXPECT_EQ(ticked(), QStringList{"N31"});
    EXPECT_TRUE(f.state.autoCheckOn);
    EXPECT_EQ(f.state.autoCheckDays, 3);
    // Choosing the ticked entry again must not untick it.
    entry("N31")->trigger();
    EXPECT_EQ(ticked(), QStringList{"N31"});
    entry("N9")->trigger();
    EXPECT_EQ(ticked(), QStringList{"N9"});
    EXPECT_FALSE(f.state.autoCheckOn);
}

TEST_F(MainMenus, SavingAndTheLastSaveGoThroughTheHooks) {
    int saves = 0;
    int lastLoads = 0;
    // The lastSaveEntry hook decides the last-save entry's text and whether it is visible; here it
    // is visible once one save has been made.
    f.main->commands().setSaveLoadHooks(
        {.save = [&] { ++saves; },
         .loadLast = [&] { ++lastLoads; },
         .lastSaveEntry = [&] { return ControlView{.text = "game.gcf", .visible = saves > 0}; }});
    entry("mload")->trigger();
    // With no save yet, both the entry and its separator razd are hidden.
    EXPECT_FALSE(entry("lastsav")->isVisible()) << "no save yet";
    EXPECT_FALSE(entry("razd")->isVisible());

    entry("msave")->trigger();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(entry("razd")->isVisible());
    EXPECT_TRUE(entry("lastsav")->isVisible());
    // The entry's text comes from the hook.
    EXPECT_EQ(read(entry("lastsav")->text()), "game.gcf");
    entry("lastsav")->trigger();
    EXPECT_EQ(lastLoads, 1);
}

TEST_F(MainMenus, TheWholesaleEntryCarriesTheOffer) {
    f.state.pirateCds = 10;
    f.state.experience = 100;
    f.tickHours();
    ASSERT_TRUE(entry("mwholesale")->isEnabled());
    EXPECT_EQ(read(entry("mwholesale")->text()), "Продать диски оптом за $20");
    const int money = f.state.money;
    // One queued yes answers the confirmation question.
    f.notices.answers = {true};
    entry("mwholesale")->trigger();
    EXPECT_TRUE(f.sawNotice("Не очень выгодно!: Действительно хочешь продать диски оптом?"));
    // The sale adds exactly the offered $20, and the entry is then disabled.
    EXPECT_EQ(f.state.money, money + 20);
    EXPECT_FALSE(entry("mwholesale")->isEnabled());
}

TEST_F(MainMenus, TheClockEnablesMenusByWhatTheComputerHas) {
    const char* const clocked[] = {"manti", "mprog", "minternet", "mlab"};
    f.tickHours();
    // A new game has none of the needed software or hardware, so after a tick all four titles are
    // off.
    for (const char* name : clocked) EXPECT_FALSE(entry(name)->isEnabled()) << name;
    // menuOf gives the antivirus menu that holds mcheck; its whole menu action is disabled.
    EXPECT_FALSE(menuOf("mcheck")->menuAction()->isEnabled()) << "the whole menu is off";

    f.state.antivirusText = "DrWeb 4.03";
    f.state.languageText = "TP 7.0";
    f.state.modemText = "14.4 Kb/s";
    f.state.experience = 200;
    f.state.cdWriter = true;
    // Once the antivirus, language, modem with experience and CD writer are set, all four titles
    // are enabled after a tick.
    f.tickHours();
    for (const char* name : clocked) EXPECT_TRUE(entry(name)->isEnabled()) << name;
}

TEST_F(MainMenus, OpeningTheInternetMenuEndsItsBlink) {
    f.state.modemText = "14.4 Kb/s";
    f.state.experience = 200;
    f.tickHours();
    ASSERT_TRUE(f.main->blinks().internetBlinking());
    QAction* title = entry("minternet");
    // The title changes every 500 ms: it shows on odd counts and is blank on even counts.
    f.timers.advance(500);
    EXPECT_EQ(read(title->text()), "Internet");
    f.timers.advance(500);
    EXPECT_EQ(read(title->text()), "") << "the caption blinks away on even counts";

    // Opening the menu as the player would stops the blink, marks the hint as done and puts the
    // caption back.
    bar()->setActiveAction(title);
    QMenu* menu = title->menu<QMenu*>();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(f.main->blinks().internetBlinking());
    EXPECT_TRUE(f.state.internetHintDone);
    EXPECT_EQ(read(title->text()), "Internet");
    // Hides the pop-up so it does not stay open over later checks.
    menu->hide();
}

TEST_F(MainMenus, TheBuyButtonPopsItsMenuUpAboveThePointer) {
    const QStringList texts = {"Софт", "Еду", "Дом"};
    const char* const names[] = {"psoft", "peda", "phouse"};
    for (int i = 0; i < texts.size(); ++i) EXPECT_EQ(read(entry(names[i])->text()), texts[i]);
    EXPECT_FALSE(buyMenu()->isVisible());

    // With the pointer at (300, 300), the menu opens at (300, 270), 30 px above the pointer.
    QCursor::setPos(300, 300);
    control<QAbstractButton>("sbbuy")->click();
    ASSERT_TRUE(buyMenu()->isVisible());
    EXPECT_EQ(buyMenu()->pos(), QPoint(300, 270));
    EXPECT_EQ(buyMenu()->actions(),
              QList<QAction*>({entry("psoft"), entry("peda"), entry("phouse")}));
    entry("peda")->trigger();
    EXPECT_TRUE(windowOpened("Tedaform"));
    buyMenu()->hide();
}

TEST_F(MainMenus, NothingIsClippedInEitherHeight) {
    QMenuBar* menuRow = bar();
    // The menu row spans the full width of the window at kMenuBarHeight.
    EXPECT_EQ(menuRow->geometry(), QRect(0, 0, window.width(), kMenuBarHeight));
    EXPECT_LE(menuRow->sizeHint().height(), kMenuBarHeight) << "the menu titles fit in the row";
    auto expectAllInside = [&] {
        // Every visible direct child apart from the menu row must fit inside the window and start
        // below the row.
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisible() || child == menuRow) continue;
            const QRect place = child->geometry();
            EXPECT_TRUE(window.rect().contains(place)) << place.y() << "+" << place.height();
            EXPECT_GE(place.y(), kMenuBarHeight) << place.y();
        }
    };
    expectAllInside();
    f.notices.answers = {true};
    // SpeedButton4, once its question is answered yes, makes the window kTallHeight tall, and the
    // layout is checked again at that height.
    control<QAbstractButton>("SpeedButton4")->click();
    ASSERT_EQ(window.height(), MainWindowModel::kTallHeight);
    expectAllInside();
}

}  // namespace
}  // namespace kremnedol
