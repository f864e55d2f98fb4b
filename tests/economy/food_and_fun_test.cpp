/*
 * Drives the food and fun windows through clicks and virtual time. A meal is paid for and applied
 * at once: it adds satiety according to a draw from 10, up to a cap of 100. An outing is paid at
 * its start and then runs kActivityTicks timer ticks, with every button and closing blocked. Only
 * at the end does it add energy and show its message, once. Closing the window partway through
 * cancels the outing.
 */
#include <gtest/gtest.h>

#include "food_model.h"
#include "fun_model.h"
#include "game_fixture.h"

namespace kremnedol {
namespace {

using testing::GameFixture;

struct DailyNeeds : ::testing::Test {
    DailyNeeds() {
        food.show();
        fun.show();
    }
    // Lets the entertainment timer run `ms` of virtual time.
    void wait(int ms) { f.timers.advance(ms); }

    GameFixture f;
    FoodModel food{f.game};
    FunModel fun{f.game};
};

TEST_F(DailyNeeds, TheCheapestMealAndOutingNeedExactlyTheirPrice) {
    struct Case {
        WindowModel* window;
        const char* button;
        int money;
        int moneyAfter;
        bool refused;
    };
    const Case cases[] = {
        {&food, "bstol", 10, 0, false}, {&food, "bstol", 9, 9, true},
        {&fun, "sbbar", 10, 0, false},  {&fun, "sbbar", 9, 9, true},
        {&food, "brest", 49, 49, true}, {&fun, "sbdisco", 50, 0, false},
    };
    for (const Case& c : cases) {
        f.notices.shown.clear();
        f.state.money = c.money;
        c.window->click(c.button);
        EXPECT_EQ(f.state.money, c.moneyAfter) << c.button << " with $" << c.money;
        EXPECT_EQ(f.notices.shown == std::vector<std::string>{"Денег мало!"}, c.refused)
            << c.button << " with $" << c.money;
        // Waiting out a full outing after each case keeps a paid outing from leaving the fun
        // window busy, which would make the next fun click refuse.
        wait(FunModel::kTickMs * FunModel::kActivityTicks);
    }
}

TEST_F(DailyNeeds, EachMealFillsByItsRangeAfterItsMessage) {
    struct Case {
        const char* button;
        int draw;
        int satietyAfter;  // from 20
        const char* message;
    };
    // The numbers fit a base of 10, 20, 30 or 40 per meal plus the draw: for bstol 20 + 10 + 9 =
    // 39, for brest 20 + 40 + 9 = 69.
    const Case cases[] = {
        {"bstol", 9, 39, "Ты покушал в столовке и немножко накушался ;)"},
        {"bzab", 0, 40, "Ты покушал в забегаловке и так-себе накушался ;)"},
        {"bkafe", 5, 55, "Ты покушал в кафе и нормально накушался ;)"},
        {"brest", 9, 69, "Ты покушал в ресторане и хорошо накушался ;)"},
    };
    for (const Case& c : cases) {
        f.state.satiety = 20;
        f.state.money = 100;
        f.notices.shown.clear();
        f.random.on(10, {c.draw});
        food.click(c.button);
        EXPECT_EQ(f.state.satiety, c.satietyAfter) << c.button;
        EXPECT_EQ(f.notices.shown, std::vector<std::string>{c.message});
    }
    EXPECT_EQ(food.control("Label1")->text, "Что, будем кушать?");
    EXPECT_EQ(food.control("bexit")->text, "Уже ухожу!");
}

TEST_F(DailyNeeds, ARestaurantAtSatiety90StopsAt100) {
    f.state.satiety = 90;
    // 90 + 40 + 5 would be 135, so a result of 100 shows the cap.
    f.random.on(10, {5});
    food.click("brest");
    EXPECT_EQ(f.state.satiety, 100);
}

TEST_F(DailyNeeds, AnOutingRunsItsHundredTicksWithTheWayOutShut) {
    f.state.money = 100;
    f.state.energy = 40;
    f.random.on(10, {7});
    ASSERT_TRUE(fun.click("sbkino"));
    EXPECT_EQ(f.state.money, 80) << "paid at the start";
    EXPECT_EQ(fun.control("Label1")->text, "Смотрим кино...");
    for (const char* button : {"sbbar", "sbkino", "sbclub", "sbdisco", "sbexit"}) {
        EXPECT_FALSE(fun.control(button)->enabled) << button;
    }
    EXPECT_FALSE(fun.click("sbbar")) << "a second outing cannot be paid for meanwhile";
    EXPECT_FALSE(fun.canClose());

    // After 99 ticks the bar shows 99, but no message or energy has been given yet; both come on
    // the hundredth tick.
    wait(FunModel::kTickMs * 99);
    EXPECT_EQ(fun.control("ProgressBar1")->position, 99);
    EXPECT_TRUE(f.notices.shown.empty());
    EXPECT_EQ(f.state.energy, 40);
    EXPECT_FALSE(fun.click("sbexit"));

    wait(FunModel::kTickMs);
    EXPECT_EQ(f.notices.shown,
              std::vector<std::string>{"Ты посмотрел клёвый фильм и расслабился!"});
    // 40 + 20 for the cinema + 7 drawn = 67, matching the gains of 10, 20, 30 and 40 per outing in
    // the next test.
    EXPECT_EQ(f.state.energy, 67);
    EXPECT_EQ(fun.control("ProgressBar1")->position, 0);
    EXPECT_EQ(fun.control("Label1")->text, "");
    EXPECT_TRUE(fun.canClose());
    EXPECT_TRUE(fun.control("sbexit")->enabled);

    // 200 more ticks show that the timer stopped: there is no second message and no second charge.
    wait(FunModel::kTickMs * 200);
    EXPECT_EQ(f.notices.shown.size(), 1u) << "the final message comes once";
    EXPECT_EQ(f.state.money, 80);
    EXPECT_TRUE(fun.click("sbexit"));
    EXPECT_EQ(f.navigator.closed, std::vector<std::string>{"Tfunform"});
}

TEST_F(DailyNeeds, EachOutingEndsWithItsOwnMessageAndEnergy) {
    struct Case {
        const char* button;
        const char* activity;
        const char* message;
        int energyAfter;  // from 10, with a draw of 0
    };
    // With a draw of 0, the energy gains are 10, 20, 30 and 40 in button order.
    const Case cases[] = {
        {"sbbar", "Пьём пиво...", "Ты попил пивка и расслабился!", 20},
        {"sbkino", "Смотрим кино...", "Ты посмотрел клёвый фильм и расслабился!", 30},
        {"sbclub", "Играем по сетке...", "Ты поиграл с друзьями по сетке и расслабился!", 40},
        {"sbdisco", "Танцуем...", "Ты потанцевал с подругой и расслабился!", 50},
    };
    for (const Case& c : cases) {
        f.state.money = 100;
        f.state.energy = 10;
        f.notices.shown.clear();
        fun.click(c.button);
        EXPECT_EQ(fun.control("Label1")->text, c.activity);
        wait(FunModel::kTickMs * FunModel::kActivityTicks);
        EXPECT_EQ(f.notices.shown, std::vector<std::string>{c.message});
        EXPECT_EQ(f.state.energy, c.energyAfter) << c.button;
    }
}

TEST_F(DailyNeeds, ClosingCutsAnOutingShortAndShowingStartsAtZero) {
    f.state.money = 10;
    fun.click("sbbar");
    wait(FunModel::kTickMs * 40);
    fun.close();
    EXPECT_FALSE(fun.busy());
    fun.show();
    EXPECT_EQ(fun.control("ProgressBar1")->position, 0);
    // These ticks would finish the bar outing if it had only been paused; no message means it was
    // dropped.
    wait(FunModel::kTickMs * 100);
    EXPECT_TRUE(f.notices.shown.empty());
}

}  // namespace
}  // namespace kremnedol
