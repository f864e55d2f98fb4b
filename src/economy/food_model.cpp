/*
 * Offers four meals, each bound to its own button. eat() refuses a meal the player cannot afford;
 * otherwise it takes the price and shows the meal's message. Then it adds the meal's satiety plus
 * a draw from this window's own random stream.
 */
#include "food_model.h"

namespace kremnedol {

const FoodModel::Meal FoodModel::kMeals[4] = {
    {"bstol", "Сходить в столовку - $10", 10, 10, "Ты покушал в столовке и немножко накушался ;)"},
    {"bzab", "Наведаться в забегаловку - $20", 20, 20,
     "Ты покушал в забегаловке и так-себе накушался ;)"},
    {"bkafe", "Зайти в кафе - $30", 30, 30, "Ты покушал в кафе и нормально накушался ;)"},
    {"brest", "Посетить ресторан - $50", 50, 40, "Ты покушал в ресторане и хорошо накушался ;)"},
};

FoodModel::FoodModel(Game& game)
    : WindowModel("Tedaform"), game_(game), random_(game.random.streamFor(windowName())) {
    bindText("Label1", [] { return "Что, будем кушать?"; });
    for (const Meal& meal : kMeals)
        bindButton(meal.button, meal.caption, [this, &meal] { eat(meal); });
    bindButton("bexit", "Уже ухожу!", [this] { game_.navigator.close(windowName()); });
}

void FoodModel::eat(const Meal& meal) {
    GameState& s = game_.state;
    // Money is checked before anything changes, so a refused meal leaves state untouched.
    if (s.money < meal.price) {
        game_.notices.message("Денег мало!");
        return;
    }
    s.money -= meal.price;
    game_.notices.message(meal.message);
    s.satiety += random_.Random(10) + meal.satiety;
}

}  // namespace kremnedol
