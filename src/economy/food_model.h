#pragma once

#include "game.h"
#include "model/window_model.h"

namespace kremnedol {

// Tedaform, "Тут жрать!": four places to eat, each raising satiety at once.
class FoodModel : public WindowModel {
public:
    explicit FoodModel(Game& game);

    std::string caption() const override { return "Тут жрать!"; }

private:
    struct Meal {
        const char* button;
        const char* caption;
        int price;
        int satiety;  // at least this much, and up to 9 more
        const char* message;
    };
    void eat(const Meal& meal);

    static const Meal kMeals[4];

    Game& game_;
    RandomSource& random_;  // this window's chance
};

}  // namespace kremnedol
