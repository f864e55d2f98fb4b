/*
 * Drives the hourly tick through GameFixture, one rule per test. Each test sets fields of f.state,
 * may script random draws with f.random.on keyed by its first argument, calls tickHours, and then
 * reads back the state, the main window's controls and view flags, the notices and windows shown,
 * and the journal. Several tests pin the order of steps inside a tick: a raise takes the whole
 * hour, a death silences later notices, mood is taken before comfort is recomputed, and the gauges
 * are refreshed before the OS level.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game_fixture.h"
#include "journal_checks.h"

namespace kremnedol {
namespace {

using testing::GameFixture;

// The name must be one the main window has, because the result of control is dereferenced without
// a check.
std::string text(const MainWindowModel& main, const char* control) {
    return main.control(control)->text;
}

// The hour field stores 23:00 as -1; the next tick wraps the label to 0:00, moves the date on by a
// day and refreshes the weekday and date labels.
TEST(HourlyTick, ClockShowsTheHourAndWrapsAfterTwentyThree) {
    GameFixture f;
    EXPECT_EQ(text(*f.main, "lbtime"), "0:00");
    f.tickHours();
    EXPECT_EQ(text(*f.main, "lbtime"), "1:00");
    f.tickHours(22);
    EXPECT_EQ(text(*f.main, "lbtime"), "23:00");
    EXPECT_EQ(f.state.hour, -1);
    EXPECT_EQ(f.state.currentDate, kFirstGameDay);
    f.tickHours();
    EXPECT_EQ(text(*f.main, "lbtime"), "0:00");
    EXPECT_EQ(f.state.currentDate, kFirstGameDay + 1);
    EXPECT_EQ(text(*f.main, "Label1"), "Вторник");
    EXPECT_EQ(text(*f.main, "lbdate"), "02.01.1999");
}

// A granted raise takes salary from 100 to 101, updates the pay text and the journal, moves the
// next check seven days on and sets raisePending to 3, but the hour stays 0 and the clock keeps
// running.
TEST(HourlyTick, RaiseTakesTheWholeTickAndTheHourStands) {
    GameFixture f;
    f.state.employed = true;
    f.state.salary = 100;
    f.state.raisePending = 1;
    f.state.nextRaiseDate = f.state.currentDate;
    f.random.on(2, {0}).on(3, {0, 1});  // the hunger roll, then the boss's words
    f.tickHours();
    EXPECT_TRUE(f.sawNotice("Шефу нравится твой стиль и он прибавил к твоей зарплате $1!"));
    EXPECT_EQ(f.state.salary, 101);
    EXPECT_EQ(f.state.payText, "$101 в неделю");
    EXPECT_EQ(testing::lastEvent(f.game.journal),
              "01.01.1999 0 | Прибавка к зарплате | +$1, теперь $101 в неделю");
    EXPECT_EQ(f.state.nextRaiseDate, kFirstGameDay + 7);
    EXPECT_EQ(f.state.raisePending, 3);
    EXPECT_EQ(f.state.hour, 0);
    EXPECT_EQ(text(*f.main, "lbtime"), "0:00");
    EXPECT_TRUE(f.main->clock().isRunning());
    f.tickHours();
    EXPECT_EQ(text(*f.main, "lbtime"), "1:00");
}

// A draw of 1 refuses the raise, yet the next check still moves seven days on, and the hour then
// advances as usual.
TEST(HourlyTick, RaiseDeniedStillMovesTheNextCheck) {
    GameFixture f;
    f.state.employed = true;
    f.state.salary = 100;
    f.state.raisePending = 1;
    f.state.nextRaiseDate = f.state.currentDate;
    f.random.on(2, {1});
    f.tickHours();
    EXPECT_EQ(f.state.salary, 100);
    EXPECT_EQ(f.state.nextRaiseDate, kFirstGameDay + 7);
    EXPECT_EQ(f.state.hour, 1);
}

// The death notice is the only one shown, the quit reason is set, and the application is asked to
// quit exactly once.
TEST(HourlyTick, DeathsEndTheGameAndSilenceLaterNotices) {
    struct Case {
        int satiety, energy, mood;
        const char* message;
        QuitReason reason;
    };
    // The last row zeroes every need and expects the hunger death, so hunger is checked before
    // exhaustion.
    const Case cases[] = {
        {0, 50, 40, "Обидно сдыхать от голода! А придётся!", QuitReason::Hunger},
        {50, 0, 40, "Сил нет! Памагитттт.....е.....!", QuitReason::Exhaustion},
        {0, 0, 0, "Обидно сдыхать от голода! А придётся!", QuitReason::Hunger},
    };
    for (const Case& c : cases) {
        GameFixture f;
        f.state.satiety = c.satiety;
        f.state.energy = c.energy;
        f.state.mood = c.mood;
        f.state.experience = 300;  // would bring a home-standard notice later in the tick
        f.tickHours();
        EXPECT_EQ(f.notices.shown, std::vector<std::string>{c.message});
        EXPECT_EQ(f.game.quitReason(), c.reason);
        EXPECT_EQ(f.application.quits, 1);
    }
}

TEST(HourlyTick, StopFileEndsTheGameSilently) {
    GameFixture f;
    // The file is written empty, so its presence alone stops the game.
    std::ofstream(f.folder / "exit.x") << "";
    f.tickHours();
    EXPECT_EQ(f.game.quitReason(), QuitReason::StopFile);
    EXPECT_TRUE(f.notices.shown.empty());
}

// Four ranks passed in one tick each show a TForm20 window and leave the highest status; reached
// ranks are flagged, so the next tick shows none.
TEST(HourlyTick, SeveralRanksInOneTickFollowTheirFixedOrder) {
    GameFixture f;
    f.state.experience = 1500;
    f.tickHours();
    EXPECT_EQ(f.state.statusText, "Сисадмин");
    EXPECT_EQ(std::count(f.navigator.shown.begin(), f.navigator.shown.end(), "TForm20"), 4);
    EXPECT_TRUE(f.state.reached500);
    EXPECT_FALSE(f.state.reachedHacker);
    f.navigator.shown.clear();
    f.tickHours();
    EXPECT_TRUE(f.navigator.shown.empty());

    GameFixture g;  // 650 -> 1350: only the programmer and the sysadmin are new
    g.state.reachedTeapot = g.state.reachedUser = g.state.reached500 = true;
    g.state.statusText = "Юзер";
    g.state.experience = 1350;
    g.tickHours();
    EXPECT_EQ(g.navigator.shown, (std::vector<std::string>{"TForm20", "TForm20"}));
    EXPECT_EQ(g.state.statusText, "Сисадмин");
}

// There is one notice per level gained: 950 experience lifts the norm to 4 with three notices, and
// a repeat tick at the same experience adds none.
TEST(HourlyTick, HomeStandardRisesWithExperienceOncePerLevel) {
    GameFixture f;
    f.state.experience = 950;
    f.tickHours();
    EXPECT_EQ(f.state.homeNorm, 4);
    EXPECT_EQ(std::count(f.notices.shown.begin(), f.notices.shown.end(), "Домик бы покруче!"), 3);
    f.tickHours();
    EXPECT_EQ(std::count(f.notices.shown.begin(), f.notices.shown.end(), "Домик бы покруче!"), 3);
}

// The table fits furnishing × 100 / (6 × homeNorm), rounded and capped at 100, with a norm of 0
// counted as 1. For example, furnishing 1 at norm 4 gives 4.17, so 4, and furnishing 5 at norm 0
// gives 83.
TEST(HourlyTick, ComfortFollowsFurnishingAgainstTheHomeStandard) {
    struct Case {
        int furnishing, homeNorm, comfort;
    };
    for (const Case& c : {Case{0, 1, 0}, Case{3, 1, 50}, Case{6, 1, 100}, Case{12, 1, 100},
                          Case{3, 2, 25}, Case{1, 4, 4}, Case{5, 0, 83}}) {
        GameFixture f;
        f.state.chairsLevel = c.furnishing;
        f.state.homeNorm = c.homeNorm;
        f.tickHours();
        EXPECT_EQ(f.state.comfort, c.comfort) << c.furnishing << "/" << c.homeNorm;
    }
}

// The result fits the mean of satiety, energy and last hour's comfort: (90+60+30)/3 = 60. The
// label shows the previous hour's mood, so it reads 0% now and 60% a tick later.
TEST(HourlyTick, MoodUsesLastHoursComfort) {
    GameFixture f;
    f.state.satiety = 90;
    f.state.energy = 60;
    f.state.comfort = 30;
    f.state.chairsLevel = 6;  // comfort becomes 100, but only after mood is taken
    f.tickHours();
    EXPECT_EQ(f.state.mood, 60);
    EXPECT_EQ(f.state.comfort, 100);
    EXPECT_EQ(text(*f.main, "nastr"), "Настроение :( (0%)");
    f.tickHours();
    EXPECT_EQ(f.main->control("nastr")->text, "Настроение :| (60%)");
}

// The pay text fits salary + salary × mood / 300, rounded: mood 50 adds 16.67, so 17, while mood
// 90 adds 30.
TEST(HourlyTick, MarketPriceAndPayTextFormulas) {
    GameFixture f;
    f.state.experience = 100;
    f.state.mood = 50;
    f.state.salary = 100;
    f.tickHours();
    EXPECT_EQ(f.world.marketPrice, 6);
    EXPECT_EQ(f.state.payText, "$117 в неделю");  // mood 50: 100 + Round(16.67)

    GameFixture g;
    g.state.salary = 100;
    g.state.mood = 90;
    g.tickHours();
    EXPECT_EQ(g.state.payText, "$130 в неделю");
}

// Three CDs stay disabled with the bare caption even at 500 experience; enabled captions carry the
// price.
TEST(HourlyTick, WholesaleOfferNeedsMoreThanThreeCds) {
    struct Case {
        int cds, experience;
        bool enabled;
        const char* caption;
    };
    const Case cases[] = {{3, 500, false, "Продать диски оптом"},
                          {4, 20, true, "Продать диски оптом за $4"},
                          {10, 100, true, "Продать диски оптом за $20"}};
    for (const Case& c : cases) {
        GameFixture f;
        f.state.pirateCds = c.cds;
        f.state.experience = c.experience;
        f.tickHours();
        EXPECT_EQ(f.main->view().wholesaleEnabled, c.enabled) << c.cds;
        EXPECT_EQ(f.main->view().wholesaleCaption, c.caption);
    }
}

// The value is clamped each tick: 25 falls to 20 in the fixture's default setup, and -4 rises to
// 0.
TEST(HourlyTick, DiskUsageStaysOnTheDisk) {
    GameFixture f;
    f.state.diskUsed = 25;
    f.tickHours();
    EXPECT_EQ(f.state.diskUsed, 20);
    EXPECT_EQ(text(*f.main, "softl"), "20 Mb");
    f.state.diskUsed = -4;
    f.tickHours();
    EXPECT_EQ(f.state.diskUsed, 0);
}

// The warning shows once and clears osCheckOk, which the next 23 ticks set again without a second
// notice. At the same hour the next day, the deadline notice and a quit confirmation follow.
TEST(HourlyTick, MissingOsWarnsOnceAndTheDeadlineAsksToQuit) {
    GameFixture f;
    f.state.osText = kNone;
    f.tickHours();
    EXPECT_EQ(f.notices.shown,
              std::vector<std::string>{"Срочно поставь операционку!!! У тебя один день!"});
    EXPECT_FALSE(f.state.osCheckOk);
    f.tickHours(23);
    EXPECT_EQ(f.notices.shown.size(), 1u);
    EXPECT_TRUE(f.state.osCheckOk);
    f.tickHours();  // the same hour a day later
    EXPECT_TRUE(
        f.sawNotice("Тебя же предупреждали!!! Без операционки ни туды и ни сюды!!!\nПока!!!"));
    EXPECT_TRUE(f.sawNotice("Выйти?: Действительно хочешь выйти?"));
    EXPECT_FALSE(f.game.quitReason());
    EXPECT_FALSE(f.main->clock().isRunning());  // declined: play goes on with the clock stopped
}

// Agreeing at the deadline ends the game as the player's own choice.
TEST(HourlyTick, MissedDeadlineEndsTheGameWhenThePlayerAgrees) {
    GameFixture f;
    f.state.osText = kNone;
    f.notices.answers = {true};
    f.tickHours(25);
    EXPECT_EQ(f.game.quitReason(), QuitReason::Player);
}

// Each fresh removal of the OS warns again, and the deadline follows the latest warning, not the
// first.
TEST(HourlyTick, RemovingTheOsAgainBringsAFreshWarning) {
    GameFixture f;
    f.state.osText = kNone;
    f.tickHours();
    f.state.osText = "Windows 95";
    f.tickHours();
    f.state.osText = kNone;
    f.tickHours();
    EXPECT_EQ(std::count(f.notices.shown.begin(), f.notices.shown.end(),
                         "Срочно поставь операционку!!! У тебя один день!"),
              2);
    EXPECT_EQ(f.state.osDeadlineDate, kFirstGameDay + 1);
    EXPECT_EQ(f.state.osDeadlineHour, 2);
}

// The lamer reports back on the twelfth tick: it charges $25 of the fixture's $200, steps the task
// state from 10 to 9 and clears the busy flag.
TEST(HourlyTick, LamerTaskComesBackAfterTwelveHours) {
    GameFixture f;
    f.state.lamerTaskState = 10;
    f.state.lamerTaskBusy = true;
    f.random.on(2, {0}).on(30, {5});
    f.tickHours(11);
    EXPECT_TRUE(f.notices.shown.empty());
    f.tickHours();
    EXPECT_EQ(
        f.notices.shown,
        std::vector<std::string>{"Ламерюга выполнил задание!!! Тебе пришлось заплатить ему - $25"});
    EXPECT_EQ(f.state.money, 175);
    EXPECT_EQ(f.state.lamerTaskState, 9);
    EXPECT_FALSE(f.state.lamerTaskBusy);
}

// Both commands depend on a provider: clearing providerName disables them, and the label then
// reports no connection.
TEST(HourlyTick, GivingTasksNeedsExperienceAndAProvider) {
    GameFixture f;
    f.state.experience = 450;
    f.state.reachedTeapot = f.state.reachedUser = true;
    f.state.providerName = "Ростелеком";
    f.tickHours();
    EXPECT_TRUE(f.main->view().giveTaskEnabled);
    EXPECT_TRUE(f.world.giveTaskButton);
    EXPECT_TRUE(f.main->view().takeMissionEnabled);
    EXPECT_EQ(text(*f.main, "lbprn"), "Провайдер - Ростелеком");
    f.state.providerName.clear();
    f.tickHours();
    EXPECT_FALSE(f.main->view().giveTaskEnabled);
    EXPECT_FALSE(f.main->view().takeMissionEnabled);
    EXPECT_EQ(text(*f.main, "lbprn"), "К Инету не подключён!");
}

// When the fee is due today, $10 is taken with a notice, the next due date moves 31 days on, and
// the clock keeps running.
TEST(HourlyTick, ProviderFeeIsChargedEveryThirtyOneDays) {
    GameFixture f;
    f.state.providerName = "Ростелеком";
    f.state.providerFee = 10;
    f.state.nextInternetFeeDate = f.state.currentDate;
    f.tickHours();
    EXPECT_EQ(f.notices.shown, std::vector<std::string>{"Плата за Инет - $10"});
    EXPECT_EQ(f.state.money, 190);
    EXPECT_EQ(f.state.nextInternetFeeDate, kFirstGameDay + 31);
    EXPECT_TRUE(f.main->clock().isRunning());
}

// These draws schedule three viruses six days ahead at hour 5. In g, an attack due at hour 2
// becomes active on the second tick and opens TForm6.
TEST(HourlyTick, VirusAttackIsScheduledAndStrikesAtItsHour) {
    GameFixture f;
    f.random.on(40, {12}).on(5, {2, 1}).on(23, {4}).on(3, {0, 2, 0, 1});
    f.tickHours();
    EXPECT_EQ(f.state.pendingVirusCount, 3);
    EXPECT_EQ(f.state.virusAttackDate, kFirstGameDay + 6);
    EXPECT_EQ(f.state.virusAttackHour, 5);
    EXPECT_EQ(f.state.pendingViruses, (std::array<int, 5>{3, 1, 2, 0, 0}));

    GameFixture g;
    g.state.virusAttackDate = g.state.currentDate;
    g.state.virusAttackHour = 2;
    g.tickHours();
    EXPECT_FALSE(g.state.virusAttackActive);
    g.tickHours();
    EXPECT_TRUE(g.state.virusAttackActive);
    EXPECT_EQ(g.navigator.shown, std::vector<std::string>{"TForm6"});
}

// An attack still ahead blocks a new schedule, even under the same draw that scheduled one in the
// previous test.
TEST(HourlyTick, NoVirusIsScheduledWhileAnAttackLiesAhead) {
    GameFixture f;
    f.state.virusAttackDate = f.state.currentDate;
    f.state.virusAttackHour = 20;
    f.random.on(40, {12});
    f.tickHours();
    EXPECT_EQ(f.state.pendingVirusCount, 0);
}

// With these draws, the bonus of 1 goes to experience and disk use rises to 3.
TEST(HourlyTick, SoftwareBonusNeedsTheLanguageLevelDrawn) {
    GameFixture f;
    f.state.languageText = "TP 5.5";
    f.state.languageLevel = 2;
    f.random.on(32, {1}).on(9, {4});
    f.tickHours();
    EXPECT_EQ(f.state.bonusAmount, 1);
    EXPECT_EQ(f.state.experience, 1);
    EXPECT_EQ(f.state.diskUsed, 3);
}

// Without an antivirus, a running scan switches itself off and its button hides. With the
// software, modem, CD writer and 200 experience, both buttons show, the commands are enabled and
// the internet button blinks.
TEST(HourlyTick, CommandsFollowTheInstalledSoftware) {
    GameFixture f;
    f.state.autoCheckOn = true;
    f.state.autoCheckDays = 3;
    f.tickHours();
    EXPECT_FALSE(f.state.autoCheckOn);  // no antivirus: the scan switches itself off
    EXPECT_FALSE(f.main->control("sbantiact")->visible);
    EXPECT_FALSE(f.main->view().internetEnabled);
    f.state.antivirusText = "AVP";
    f.state.languageText = "Delphi 4.0";
    f.state.modemText = "US Robotics 33600";
    f.state.experience = 200;
    f.state.cdWriter = true;
    f.tickHours();
    EXPECT_TRUE(f.main->control("sbantiact")->visible);
    EXPECT_TRUE(f.main->control("sbprwr")->visible);
    EXPECT_TRUE(f.main->view().internetEnabled);
    EXPECT_TRUE(f.main->view().bbsEnabled);
    EXPECT_TRUE(f.main->view().laboratoryEnabled);
    EXPECT_TRUE(f.main->blinks().internetBlinking());
}

// Heat falls by one per tick while coolHour rises; cpuCooled is set at zero heat, and a tick with
// programming open clears it.
TEST(HourlyTick, ProcessorCoolsOneStepAnHour) {
    GameFixture f;
    f.state.cpuHeat = 2;
    f.state.coolHour = 0;
    f.tickHours();
    EXPECT_EQ(f.state.cpuHeat, 1);
    EXPECT_EQ(f.state.coolHour, 1);
    EXPECT_FALSE(f.state.cpuCooled);
    f.tickHours();
    EXPECT_EQ(f.state.cpuHeat, 0);
    EXPECT_TRUE(f.state.cpuCooled);
    f.state.programmingOpen = true;
    f.tickHours();
    EXPECT_FALSE(f.state.cpuCooled);
}

// Modem 33600 and 64 MB of RAM both give level 5, and Windows 98 gives OS level 5 with size 500; a
// RAM size the shop doesn't list keeps the old level.
TEST(HourlyTick, LevelsAndGaugesFollowTheHardware) {
    GameFixture f;
    f.state.modemSpeed = 33600;
    f.state.ramSize = 64;
    f.state.hddSize = 100;
    f.state.diskUsed = 40;
    f.state.experience = 299;  // protection cap Round(1.99) = 2
    f.state.protectionLevel = 1;
    f.state.osText = "Windows 98";
    f.state.cpuLevel = 9;  // beyond the strip: the view shows it full
    f.tickHours();
    EXPECT_EQ(f.state.modemLevel, 5);
    EXPECT_EQ(f.state.ramLevel, 5);
    EXPECT_EQ(f.state.osLevel, 5);
    EXPECT_EQ(f.state.osSize, 500);
    // Gauges are refreshed before the OS level of this hour.
    EXPECT_EQ(f.main->view().gaugeFill, (std::array<int, 8>{414, 265, 62, 148, 0, 264, 184, 53}));
    f.state.ramSize = 5;  // not a size the shop sells: the level stays
    f.tickHours();
    EXPECT_EQ(f.state.ramLevel, 5);
}

}  // namespace
}  // namespace kremnedol
