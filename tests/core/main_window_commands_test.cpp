/*
 * Drives the main window's commands and effects through GameFixture. click and doubleClick act on
 * controls by name, with click returning false for a disabled or hidden control, while notices and
 * navigator record each message and window shown. Scripted answers and inputs supply the player's
 * replies; when none are scripted, a confirmation is declined and an input box is cancelled. The
 * HiddenPrompt tests cover a typed key code that asks for a user name and unlocks test controls.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace kremnedol {
namespace {

using testing::GameFixture;

// Members left unset give a working OS, processor level 1 and zeros everywhere else.
struct Situation {
    std::string osText = "Dos 5.0";
    int cpuLevel = 1;
    int antivirusLevel = 0;
    int languageLevel = 0;
    int ownProgram = 0;
    int experience = 0;
    int protectionLevel = 0;
    int pirateCds = 0;
};

// Each case names the control to click and the single message and window it should produce.
struct CommandCase {
    const char* control;
    Situation situation;
    const char* message;  // nullptr: no message
    const char* window;   // nullptr: no window
};

// The case order shows which check wins. mcheck tests the processor before the OS: antivirus 2
// passes on processor 1, 3 fails, and 4 passes on processor 2. mdefence at 149 experience opens at
// protection 0 but reports level 1 as the maximum.
TEST(MainWindowCommands, CheckPreconditionsInOrder) {
    const Situation noOs{.osText = "N/A"};
    const CommandCase cases[] = {
        {"mcheck", {.antivirusLevel = 3}, "Неа, процессор suxx!", nullptr},
        {"mcheck", {.osText = "N/A", .antivirusLevel = 3}, "Неа, процессор suxx!", nullptr},
        {"mcheck", {.antivirusLevel = 2}, nullptr, "TForm9"},
        {"mcheck", {.cpuLevel = 2, .antivirusLevel = 4}, nullptr, "TForm9"},
        {"mcheck", noOs, "Поставь операционку!", nullptr},
        {"mwrite", {.languageLevel = 4}, "Процессор не тянет!", nullptr},
        {"mwrite", {.languageLevel = 3}, nullptr, "TForm10"},
        {"mwrite", {.osText = "N/A", .languageLevel = 3}, "Поставь операционку!", nullptr},
        {"mwrite", {.ownProgram = 1}, "Давай старую прогу сначала закачаем!", nullptr},
        {"mdefence", {.languageLevel = 5}, "Процессор не тянет!", nullptr},
        {"mdefence", {.experience = 149}, nullptr, "TForm10"},
        {"mdefence",
         {.experience = 149, .protectionLevel = 1},
         "Создан максимальный уровень защиты!",
         nullptr},
        {"mmarket", {}, "Чем торговать собрался?", nullptr},
        {"mmarket", {.pirateCds = 1}, nullptr, "TForm16"},
        {"mmission", noOs, "Поставь операционку!", nullptr},
        {"mmission", {}, nullptr, "TForm18"},
        {"sbbbs", noOs, "Поставь операционку!", nullptr},
        {"sbint", noOs, "Поставь операционку!", nullptr},
        {"sbupg", {}, nullptr, "TForm5"},
        {"sbjob", {}, nullptr, "TForm2"},
        {"brazvl", {}, nullptr, "Tfunform"},
        {"speedbutton3", {}, nullptr, "Tpauseform"},
        {"N22", {}, nullptr, "Thiform"},
        {"N24", {}, nullptr, "TAboutBox"},
        {"N28", {}, nullptr, "Toptform"},
        {"psoft", {}, nullptr, "TForm3"},
        {"peda", {}, nullptr, "Tedaform"},
    };
    for (const CommandCase& c : cases) {
        GameFixture f;
        const Situation& s = c.situation;
        f.state.osText = s.osText;
        f.state.cpuLevel = s.cpuLevel;
        f.state.antivirusLevel = s.antivirusLevel;
        f.state.languageLevel = s.languageLevel;
        f.state.ownProgram = s.ownProgram;
        f.state.experience = s.experience;
        f.state.protectionLevel = s.protectionLevel;
        f.state.pirateCds = s.pirateCds;
        // Views that the tick would normally set are enabled here, so only each command's own
        // checks decide the outcome.
        f.main->view().bbsEnabled = f.main->view().internetEnabled = true;
        f.main->view().takeMissionEnabled = true;
        f.main->view().antivirusEnabled = f.main->view().programmingEnabled = true;
        // click returns true even when a check only shows a message.
        ASSERT_TRUE(f.main->click(c.control)) << c.control;
        EXPECT_EQ(f.notices.shown,
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.control;
        EXPECT_EQ(f.navigator.shown,
                  c.window ? std::vector<std::string>{c.window} : std::vector<std::string>{})
            << c.control;
    }
}

// With no modem or provider, the tick disables these commands, and clicking them opens nothing.
TEST(MainWindowCommands, DisabledCommandsDoNothing) {
    GameFixture f;
    f.tickHours();  // no modem, no provider: the clock disables them
    for (const char* control :
         {"sbint", "sbbbs", "dzad", "mmission", "mlab", "mwholesale", "mprovider", "mcheck"}) {
        EXPECT_FALSE(f.main->click(control)) << control;
    }
    EXPECT_TRUE(f.navigator.shown.empty());
}

// The hook asserts that each page is set before its window shows: phouse asks for Buy, bdom for
// Home.
TEST(MainWindowCommands, HousingOpensOnTheAskedPage) {
    GameFixture f;
    std::vector<HousePage> pages;
    f.main->commands().setHousePageHook([&](HousePage page) {
        EXPECT_TRUE(f.navigator.shown.size() == pages.size()) << "the page is set before showing";
        pages.push_back(page);
    });
    f.main->click("phouse");
    f.main->click("bdom");
    EXPECT_EQ(pages, (std::vector<HousePage>{HousePage::Buy, HousePage::Home}));
    EXPECT_EQ(f.navigator.shown, (std::vector<std::string>{"Thouses", "Thouses"}));
}

// A first draw of 1 finds nobody to take the task. With draws 0 and 2, then 7, the lamer pays $17
// (money goes from 200 to 217), the task is marked busy at state 10, and giving tasks is disabled.
TEST(MainWindowCommands, GivingATaskToALamer) {
    GameFixture f;
    f.random.on(3, {1});
    f.main->commands().giveTaskToLamer();
    EXPECT_EQ(f.notices.shown, std::vector<std::string>{"Никто не берёт задание! :("});
    EXPECT_FALSE(f.state.lamerTaskBusy);

    f.notices.shown.clear();
    f.random.on(3, {0, 2}).on(30, {7});
    f.main->commands().giveTaskToLamer();
    EXPECT_EQ(f.notices.shown, std::vector<std::string>{
                                   "Ты дал какому-то ламеру задание узнать погоду. За твой софт "
                                   "он заплатил - $17\nПосмотрим, что у него выйдет..."});
    EXPECT_EQ(f.state.money, 217);
    EXPECT_EQ(f.state.lamerTaskState, 10);
    EXPECT_TRUE(f.state.lamerTaskBusy);
    EXPECT_FALSE(f.main->view().giveTaskEnabled);
    EXPECT_FALSE(f.world.giveTaskButton);
}

// The first click meets an unscripted confirmation and sells nothing; once agreed, all ten CDs go
// for the $20 shown and the command is disabled.
TEST(MainWindowCommands, WholesaleAsksAndSellsEverything) {
    GameFixture f;
    f.state.pirateCds = 10;
    f.state.experience = 100;
    f.state.reachedTeapot = true;
    f.tickHours();
    EXPECT_EQ(f.main->control("mwholesale")->text, "Продать диски оптом за $20");
    f.main->click("mwholesale");
    EXPECT_EQ(f.state.pirateCds, 10);
    f.notices.answers = {true};
    f.main->click("mwholesale");
    EXPECT_EQ(f.notices.shown.back(),
              "Не очень выгодно!: Действительно хочешь продать диски оптом?");
    EXPECT_EQ(f.state.pirateCds, 0);
    EXPECT_EQ(f.state.money, 220);
    EXPECT_FALSE(f.main->control("mwholesale")->enabled);
}

// N31 becomes the only ticked entry and sets the next scan to today, so midnight opens the scan
// window and moves the next scan to kFirstGameDay + 3. The ticks are read from state, so
// autoCheckDays 0 leaves all four entries unticked.
TEST(MainWindowCommands, AutomaticScanMenuTicksFollowTheChoice) {
    GameFixture f;
    f.state.antivirusText = "AVP";
    f.state.hour = 13;
    f.tickHours();  // 14:00
    f.main->click("N31");
    EXPECT_TRUE(f.main->control("N31")->checked);
    EXPECT_FALSE(f.main->control("N9")->checked);
    EXPECT_EQ(f.state.nextAutoCheckDate, f.state.currentDate);
    f.tickToMidnight();
    EXPECT_EQ(f.navigator.shown, std::vector<std::string>{"TForm9"});
    EXPECT_EQ(f.state.nextAutoCheckDate, kFirstGameDay + 3);
    f.main->click("N9");
    EXPECT_TRUE(f.main->control("N9")->checked);
    EXPECT_FALSE(f.main->control("N31")->checked);
    f.state.autoCheckOn = true;
    f.state.autoCheckDays = 0;  // as a loaded game may have it: no entry ticked
    for (const char* item : {"N8", "N21", "N31", "N9"})
        EXPECT_FALSE(f.main->control(item)->checked);
}

// Enlarging asks only until the player accepts. Declined, the height stays 485; accepted, it
// becomes 728 with top 20 and the heat gauge shown. Later clicks toggle between 485 at top 120 and
// 728 without asking again.
TEST(MainWindowCommands, SystemViewAsksOnceThenToggles) {
    GameFixture f;
    f.main->click("SpeedButton4");
    EXPECT_EQ(f.main->height(), 485);
    EXPECT_EQ(f.notices.shown.size(), 1u);
    EXPECT_EQ(f.notices.shown[0].rfind("Предупреждение: Окно игры будет увеличено", 0), 0u);
    f.notices.answers = {true};
    f.main->click("SpeedButton4");
    EXPECT_EQ(f.main->height(), 728);
    EXPECT_EQ(f.main->commands().windowTop(), 20);
    EXPECT_TRUE(f.main->control("gheat")->visible);
    f.main->click("SpeedButton4");
    EXPECT_EQ(f.main->height(), 485);
    EXPECT_EQ(f.main->commands().windowTop(), 120);
    f.main->click("SpeedButton4");
    EXPECT_EQ(f.main->height(), 728);
    EXPECT_EQ(f.notices.shown.size(), 2u);
}

// The first internet click marks the hint done, which stops the blinking and sets the menu
// caption, then opens TForm19.
TEST(MainWindowCommands, InternetButtonMarksTheHintDone) {
    GameFixture f;
    f.state.modemText = "Zyxel 14400";
    f.state.experience = 200;
    f.state.reachedTeapot = true;
    f.tickHours();
    ASSERT_TRUE(f.main->blinks().internetBlinking());
    f.main->click("sbint");
    EXPECT_TRUE(f.state.internetHintDone);
    EXPECT_FALSE(f.main->blinks().internetBlinking());
    EXPECT_EQ(f.main->control("minternet")->text, "Internet");
    EXPECT_EQ(f.navigator.shown, std::vector<std::string>{"TForm19"});
}

// coolbut zeroes the heat, and N26 stops the clock as it opens TForm23.
TEST(MainWindowCommands, HeatResetAndInfoStopTheRightThings) {
    GameFixture f;
    f.state.cpuCooler = true;
    f.state.cpuHeat = 5;
    f.tickHours();
    f.main->click("coolbut");
    EXPECT_EQ(f.state.cpuHeat, 0);
    f.main->click("N26");
    EXPECT_FALSE(f.main->clock().isRunning());
    EXPECT_EQ(f.navigator.shown, std::vector<std::string>{"TForm23"});
}

// Only what comes before the code matters: a leading x blocks the prompt, a leading backquote does
// not, and an extra trailing letter arrives after the prompt has already appeared.
TEST(HiddenPrompt, TypedCodeNeedsAnExactBufferAndCount) {
    struct Case {
        const char* typed;
        bool asked;
    };
    const Case cases[] = {{"glimvark", true},
                          {"xglimvark", false},
                          {"`glimvark", true},
                          {"glimvarkk", true},  // asked at the code's last letter
                          {"glimvak", false}};
    for (const Case& c : cases) {
        GameFixture f;
        // Keys go in one at a time, as the window would receive them.
        for (const char* key = c.typed; *key; ++key) f.main->keyTyped(static_cast<char32_t>(*key));
        const bool asked = std::find(f.notices.shown.begin(), f.notices.shown.end(),
                                     "Проверка пользователя: Введите ваше имя (на английском)") !=
                           f.notices.shown.end();
        EXPECT_EQ(asked, c.asked) << c.typed;
    }
}

// The first name is refused, and a second typing of the code asks nothing. The backquote then
// answers Working! and lets the code prompt again, where the second name is accepted and kept. The
// unlocked buttons take money to 400 and experience to 30, and the slider sets the clock interval:
// 10 gives 55, while 300 is kept as is.
TEST(HiddenPrompt, ListedUserUnlocksTheTestControls) {
    GameFixture f;
    f.notices.inputs = {std::string("Guest"), std::string("Boris")};
    for (char key : std::string("glimvark")) f.main->keyTyped(key);
    EXPECT_EQ(f.notices.shown.back(), "Wrong user name!!!!! HA-HA-HA!!! ;)))))))");
    EXPECT_FALSE(f.main->control("bmoney")->visible);
    EXPECT_FALSE(f.main->click("bmoney"));
    for (char key : std::string("glimvark"))
        f.main->keyTyped(key);  // the buffer still holds the code
    EXPECT_EQ(f.notices.shown.back(), "Wrong user name!!!!! HA-HA-HA!!! ;)))))))");
    f.main->keyTyped('`');
    EXPECT_EQ(f.notices.shown.back(), "Working!");
    for (char key : std::string("glimvark")) f.main->keyTyped(key);
    EXPECT_EQ(f.state.cheatUserName, "Boris");
    EXPECT_EQ(f.notices.shown[f.notices.shown.size() - 2], "Юзай читер на здоровье! :))))))))");
    EXPECT_EQ(f.notices.shown.back(), "08.01.1999");
    EXPECT_TRUE(f.main->control("tb")->visible);
    f.main->click("bmoney");
    f.main->click("Button1");
    EXPECT_EQ(f.state.money, 400);
    EXPECT_EQ(f.state.experience, 30);
    f.main->select("tb", 10);
    EXPECT_EQ(f.main->clock().interval(), 55);
    f.main->select("tb", 300);
    EXPECT_EQ(f.main->clock().interval(), 300);
}

// The unscripted user box is cancelled, which empties the buffer.
TEST(HiddenPrompt, CancelledUserBoxEmptiesTheBuffer) {
    GameFixture f;
    for (char key : std::string("glimvark")) f.main->keyTyped(key);
    EXPECT_EQ(f.main->hiddenPrompt().buffer(), "");
}

// A wrong code shows just one notice and goes no further; the right code plus a name unlocks the
// test controls and shows coolHour, but the name is not kept.
TEST(HiddenPrompt, DoubleClickOnProtectionAsksCodeThenUser) {
    GameFixture f;
    f.notices.inputs = {std::string("wrong")};
    f.main->doubleClick("lbgprotection");
    EXPECT_EQ(f.notices.shown.size(), 1u);
    f.notices.inputs = {std::string("glimvark"), std::string("Igor")};
    f.main->doubleClick("lbgprotection");
    EXPECT_TRUE(f.main->hiddenPrompt().testControlsVisible());
    EXPECT_EQ(f.notices.shown.back(), "0");  // coolHour
    EXPECT_EQ(f.state.cheatUserName, "");    // this way the name is not kept
}

// Each pass over the window allows one hover caption, and passing over the window again clears the
// caption shown.
TEST(MainWindowEffects, HoverCaptionsNeedTheMouseToPassTheWindowFirst) {
    GameFixture f;
    f.main->mouseOverAntivirusButton();
    EXPECT_EQ(f.main->control("sbantiact")->text, "");
    f.main->mouseOverWindow();
    f.main->mouseOverAntivirusButton();
    f.main->mouseOverProgrammingButton();
    EXPECT_EQ(f.main->control("sbantiact")->text, "Антивирус");
    EXPECT_EQ(f.main->control("sbprwr")->text, "");
    f.main->mouseOverWindow();
    EXPECT_EQ(f.main->control("sbantiact")->text, "");
    f.main->mouseOverProgrammingButton();
    EXPECT_EQ(f.main->control("sbprwr")->text, "Программ-е");
}

// Double-clicking lbgcpu makes the window resizable and counts one bbsEnlargeReveals.
TEST(MainWindowEffects, EnlargementAidMakesTheWindowResizable) {
    GameFixture f;
    EXPECT_FALSE(f.main->resizable());
    f.main->doubleClick("lbgcpu");
    EXPECT_TRUE(f.main->resizable());
    EXPECT_EQ(f.world.bbsEnlargeReveals, 1);
}

}  // namespace
}  // namespace kremnedol
