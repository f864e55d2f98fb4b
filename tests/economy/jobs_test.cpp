/*
 * Tests for the jobs window. Nine job buttons are enabled by experience and house tier when the
 * window is shown. A selected job is taken with "bget", hovering shows pay labels, and the hourly
 * clock updates the pay text and grants raises. The fixture builds a JobsModel on the
 * GameFixture's game. enabledJobs() lists enabled buttons in catalogue order, and flagsSet()
 * counts job flags that are set in the state.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "jobs_model.h"
#include "journal_checks.h"

namespace kremnedol {
namespace {

using testing::GameFixture;

struct Jobs : ::testing::Test {
    GameFixture f;
    JobsModel jobs{f.game};

    // Walks the catalogue in order, so results can be compared with ordered lists.
    std::vector<std::string> enabledJobs() const {
        std::vector<std::string> enabled;
        for (const Job& job : jobCatalogue()) {
            if (jobs.control(job.button)->enabled) enabled.emplace_back(job.button);
        }
        return enabled;
    }
    int flagsSet() const {
        int count = 0;
        // Each job names a bool member of the state; the tests expect at most one of them set.
        for (const Job& job : jobCatalogue()) count += f.state.*job.flag ? 1 : 0;
        return count;
    }
};

// The cases show the thresholds. sbof opens at 50 experience. Tier 1 stops at the four cheap jobs
// even with 3000. Tier 2 with 799 adds sbclerk, tier 4 opens up to sbprogr, and tier 5 adds
// sbhacker, which 2499 does not reach even at tier 6.
TEST_F(Jobs, ButtonsOpenByExperienceAndHouseTier) {
    struct Case {
        int experience;
        int houseLevel;
        std::vector<std::string> enabled;
    };
    const std::vector<std::string> cheap{"sbgruz", "sbof", "sbprod", "sbkass"};
    const std::vector<std::string> all{"sbgruz", "sbof",  "sbprod",  "sbkass",  "sbclerk",
                                       "sbsekr", "sbbuh", "sbprogr", "sbhacker"};
    const Case cases[] = {
        {0, 1, {"sbgruz"}},
        {49, 1, {"sbgruz"}},
        {50, 1, {"sbgruz", "sbof"}},
        {3000, 1, cheap},
        {3000, 4, {"sbgruz", "sbof", "sbprod", "sbkass", "sbclerk", "sbsekr", "sbbuh", "sbprogr"}},
        {3000, 5, all},
        {2499, 6, {"sbgruz", "sbof", "sbprod", "sbkass", "sbclerk", "sbsekr", "sbbuh", "sbprogr"}},
        {799, 2, {"sbgruz", "sbof", "sbprod", "sbkass", "sbclerk"}},
        {-300, 0, {"sbgruz"}},  // the loader's job is always open
    };
    for (const Case& c : cases) {
        f.state.experience = c.experience;
        f.state.houseLevel = c.houseLevel;
        // Enabled states are set at showing, so each case shows and closes the window.
        jobs.show();
        EXPECT_EQ(enabledJobs(), c.enabled) << c.experience << " at tier " << c.houseLevel;
        jobs.close();
    }
}

// The rank notice closes over the window: the jobs reached meanwhile open without reopening it.
TEST_F(Jobs, BecomingActiveAgainOpensTheJobsReachedMeanwhile) {
    f.state.experience = 49;
    jobs.show();
    // Selecting a job enables bget. After activate() recomputes the buttons, bget is disabled
    // again.
    jobs.click("sbgruz");
    f.state.experience = 60;
    EXPECT_EQ(enabledJobs(), std::vector<std::string>{"sbgruz"});
    jobs.activate();
    EXPECT_EQ(enabledJobs(), (std::vector<std::string>{"sbgruz", "sbof"}));
    EXPECT_FALSE(jobs.control("bget")->enabled);
}

// The hint delay is 500 ms while the window is closed, 200 ms while it is shown, and restored on
// close. bget stays off until a job is selected. bexit asks the navigator to close "TForm2".
TEST_F(Jobs, ShowingSetsTheCaptionAndHintDelayAndClosingRestoresThem) {
    EXPECT_EQ(jobs.hintDelayMs(), 500);
    jobs.show();
    EXPECT_EQ(jobs.caption(), "Безработный - выбирай!");
    EXPECT_EQ(jobs.hintDelayMs(), 200);
    EXPECT_FALSE(jobs.control("bget")->enabled);
    EXPECT_FALSE(jobs.click("bget"));
    EXPECT_EQ(jobs.control("lbreq5")->text, "500 е.о. + 2-й дом");
    EXPECT_EQ(jobs.control("lbreq5")->items,
              std::vector<std::string>{"Требуется минимум 500 единиц опыта."});

    jobs.click("sbgruz");
    EXPECT_TRUE(jobs.control("bget")->enabled);
    EXPECT_TRUE(jobs.click("bexit"));
    EXPECT_EQ(f.navigator.closed, std::vector<std::string>{"TForm2"});
    jobs.close();
    EXPECT_EQ(jobs.hintDelayMs(), 500);
    EXPECT_FALSE(jobs.control("bget")->enabled);
}

// The first job taken sets salary, pay text, title and journal entry, and adds a 5-point bonus
// (120 to 125). The caption then names the job. Later takes change pay and title without a bonus,
// and exactly one job flag stays set.
TEST_F(Jobs, TakingAJobSetsPayAndTitleAndPaysTheBonusOnlyForTheFirstJob) {
    f.state.experience = 120;
    jobs.show();
    jobs.click("sbof");
    EXPECT_TRUE(jobs.click("bget"));
    EXPECT_EQ(f.state.salary, 60);
    EXPECT_EQ(f.state.payText, "$60 в неделю");
    EXPECT_EQ(f.state.jobText, "Оффициант");
    EXPECT_EQ(testing::lastEvent(f.game.journal),
              "01.01.1999 0 | Новая работа | Оффициант, $60 в неделю");
    EXPECT_EQ(f.state.experience, 125);
    EXPECT_TRUE(f.state.employed);
    EXPECT_EQ(jobs.caption(), "Оффициант - выбирай!");
    EXPECT_FALSE(jobs.control("bget")->enabled) << "one use per selection";

    jobs.click("sbprod");
    jobs.click("bget");
    EXPECT_EQ(f.state.salary, 80);
    EXPECT_EQ(f.state.jobText, "Продавец");
    EXPECT_EQ(f.state.experience, 125) << "no bonus for a second job";

    jobs.click("sbprod");
    jobs.click("bget");
    EXPECT_EQ(f.state.salary, 80);
    EXPECT_EQ(f.state.experience, 125) << "nor for taking the same job again";
    EXPECT_EQ(flagsSet(), 1);
}

// The button reads "Программер", but the stored title is "Програмер". Being a first job, it still
// earns the 5-point bonus.
TEST_F(Jobs, TheProgrammerTitleHasOneM) {
    f.state.experience = 1700;
    f.state.houseLevel = 4;
    jobs.show();
    EXPECT_EQ(jobs.control("sbprogr")->text, "Программер");
    jobs.click("sbprogr");
    jobs.click("bget");
    EXPECT_EQ(f.state.jobText, "Програмер");
    EXPECT_EQ(f.state.payText, "$1200 в неделю");
    EXPECT_EQ(f.state.experience, 1705);
}

// Pressing sbkass after taking the loader job moves the flag to cashier. Salary and title stay the
// loader's because bget was not pressed.
TEST_F(Jobs, PressingAJobWithoutTakingItOnlyMovesTheFlag) {
    f.state.experience = 300;
    jobs.show();
    jobs.click("sbgruz");
    jobs.click("bget");
    jobs.click("sbkass");
    jobs.close();
    EXPECT_EQ(f.state.salary, 30);
    EXPECT_EQ(f.state.jobText, "Грузчик");
    EXPECT_TRUE(f.state.jobCashier);
    EXPECT_FALSE(f.state.jobLoader);
    EXPECT_EQ(flagsSet(), 1);
}

// Index 1 is sbof, second in the catalogue. Hovering it colours its caption and fills only lbpay2;
// leaving restores the colour and clears the label.
TEST_F(Jobs, HoverColoursTheCaptionAndShowsThePay) {
    jobs.show();
    EXPECT_EQ(jobs.control("sbof")->textColour, JobsModel::kRestColour);
    jobs.mouseEntered(1);
    EXPECT_EQ(jobs.control("sbof")->textColour, JobsModel::kHoverColour);
    EXPECT_EQ(jobs.control("lbpay2")->text, "60 баксов/неделя");
    EXPECT_EQ(jobs.control("lbpay1")->text, "");
    jobs.mouseLeft(1);
    EXPECT_EQ(jobs.control("sbof")->textColour, JobsModel::kRestColour);
    EXPECT_EQ(jobs.control("lbpay2")->text, "");
}

// The clock keeps the pay text in step with the mood, and a raise lands in salary and text.
TEST_F(Jobs, TheClockShowsPayWithTheMoodBonusAndRaisesIt) {
    jobs.show();
    jobs.click("sbgruz");
    jobs.click("bget");
    f.state.mood = 90;  // the tick uses this mood before recomputing it
    f.tickHours();
    EXPECT_EQ(f.state.payText, "$39 в неделю");  // 30 + Round(90 / 3 * 30 * 0.01)

    f.state.experience = 100;
    // Makes the raise date due at this tick.
    f.state.currentDate = f.state.nextRaiseDate;
    f.state.raisePending = 1;
    // Scripted draws for Random(2), Random(5) and Random(3), in the order the tick asks. With them
    // the raise is $3, so salary goes from 30 to 33.
    f.random.on(2, {0}).on(5, {3}).on(3, {0, 1});  // hunger draws Random(3) first
    f.tickHours();
    EXPECT_TRUE(f.sawNotice("Шефу нравится твой стиль и он прибавил к твоей зарплате $3!"));
    EXPECT_EQ(f.state.salary, 33);
    EXPECT_EQ(f.state.payText, "$33 в неделю");
}

}  // namespace
}  // namespace kremnedol
