/*
 * Tests two windows: the internet-choice window and the about box. In the choice window each of
 * four buttons closes the window and then either shows the next window through the navigator or
 * calls the give-task callback. The about box's credits scroll. Choice's callback checks that its
 * window is still showing and counts its calls, proving the task is given before the window
 * closes. SpeedButton2 and sbd start disabled until setMissionButton and setGiveTaskButton enable
 * them.
 */
#include <gtest/gtest.h>

#include "about_model.h"
#include "internet_choice_model.h"
#include "window_fixture.h"

namespace kremnedol {
namespace {

using testing::StartupFixture;

struct Choice : StartupFixture {
    Choice() { navigator.add(choice); }

    int tasksGiven = 0;
    InternetChoiceModel choice{game, [this] {
                                   EXPECT_TRUE(choice.isShowing()) << "the task comes first";
                                   ++tasksGiven;
                               }};
};

TEST_F(Choice, EachButtonClosesTheWindowAndLeadsOn) {
    struct Case {
        const char* button;
        const char* caption;
        std::vector<std::string> shown;
        int tasks;
    };
    // navigator.shown lists TForm19 and then any window opened next. The refusal and the task
    // button open nothing further.
    const Case cases[] = {
        {"SpeedButton1", "Провайдер", {"TForm19", "TForm17"}, 0},
        {"SpeedButton2", "Задание", {"TForm19", "TForm18"}, 0},
        {"SpeedButton3", "Нет, не хочу!", {"TForm19"}, 0},
        {"sbd", "Дать задание", {"TForm19"}, 1},
    };
    choice.setMissionButton(true);
    choice.setGiveTaskButton(true);
    for (const Case& c : cases) {
        navigator.shown.clear();
        tasksGiven = 0;
        navigator.show("TForm19", Modality::Modal);
        EXPECT_EQ(choice.caption(), "Выбор");
        EXPECT_EQ(choice.control(c.button)->text, c.caption);
        // click returns true when the button acts. A disabled button returns false and leaves the
        // window open, as the next test shows.
        EXPECT_TRUE(choice.click(c.button)) << c.button;
        EXPECT_FALSE(choice.isShowing()) << c.button;
        EXPECT_EQ(navigator.shown, c.shown) << c.button;
        EXPECT_EQ(tasksGiven, c.tasks) << c.button;
    }
}

TEST_F(Choice, MissionAndTaskButtonsFollowWhatTheClockAllows) {
    navigator.show("TForm19", Modality::Modal);
    EXPECT_FALSE(choice.control("SpeedButton2")->enabled);
    EXPECT_FALSE(choice.control("sbd")->enabled);
    EXPECT_FALSE(choice.click("SpeedButton2"));
    EXPECT_FALSE(choice.click("sbd"));
    EXPECT_TRUE(choice.isShowing());
    EXPECT_EQ(tasksGiven, 0);

    choice.setMissionButton(true);
    EXPECT_TRUE(choice.control("SpeedButton2")->enabled);
    EXPECT_FALSE(choice.control("sbd")->enabled);
    choice.setGiveTaskButton(true);
    EXPECT_TRUE(choice.control("sbd")->enabled);
}

struct About : StartupFixture {
    About() { navigator.add(about); }
    // The version passed in appears only after showVersion; until then the label keeps its
    // built-in text.
    AboutModel about{timers, navigator, "2.0"};
};

TEST_F(About, ShowsTheTitleVersionAndCredits) {
    EXPECT_EQ(about.caption(), "Об игре");
    EXPECT_EQ(about.control("ProductName")->text, "\"Кремнедол!\"");
    EXPECT_EQ(about.control("Version")->text, "Версия 1.4");
    about.showVersion();
    EXPECT_EQ(about.control("Version")->text, "Версия 2.0");
    EXPECT_FALSE(about.control("Memo1")->items.empty());
    EXPECT_FALSE(about.control("Copyright")->text.empty());
    EXPECT_FALSE(about.control("Comments")->text.empty());
}

// The credits start at 82 and move up one step every 55 ms: 81 after one step and -149 after 230
// more. The next step wraps back to 82 instead of reaching -150. Closing stops the timer, and
// reopening starts again at 82.
TEST_F(About, CreditsScrollUpAndStartAgainFromBelow) {
    navigator.show("TAboutBox", Modality::Modal);
    EXPECT_EQ(about.control("Memo1")->position, 82);
    timers.advance(55);
    EXPECT_EQ(about.creditsTop(), 81);
    timers.advance(230 * 55);
    EXPECT_EQ(about.creditsTop(), -149);
    timers.advance(55);
    EXPECT_EQ(about.creditsTop(), 82) << "-150 is never shown";
    timers.advance(55);
    EXPECT_EQ(about.control("Memo1")->position, 81);

    about.click("SpeedButton1");
    EXPECT_FALSE(about.isShowing());
    EXPECT_FALSE(about.scrollTimer().isRunning());
    navigator.show("TAboutBox", Modality::Modal);
    EXPECT_EQ(about.creditsTop(), 82);
}

}  // namespace
}  // namespace kremnedol
