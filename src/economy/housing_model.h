#pragma once

#include "game.h"
#include "housing_catalogue.h"
#include "main/main_window_commands.h"
#include "model/window_model.h"
#include "text/money_text.h"

namespace kremnedol {

// Thouses, "Всё для дома": the player's house and furniture on "Твой дом", and on "Купить" the six
// furniture menus and the houses to move to. Not modal; the clock turns the furniture into
// comfort.
class HousingModel : public WindowModel {
public:
    explicit HousingModel(Game& game);

    std::string caption() const override { return "Всё для дома"; }

    // The main window asks for a page before it shows the window.
    // "Дом" with the window already open turns it to the page asked for.
    void turnTo(HousePage page) {
        page_ = page;
        changed();
    }
    HousePage page() const { return page_; }
    int viewedHouse() const { return viewedHouse_; }

    void buyFurniture(const FurnitureCategory& category, int grade);
    void nextHouse();
    void previousHouse();
    void buyHouse();

protected:
    void onShow() override;

private:
    void bindCategory(const FurnitureCategory& category);
    std::string priceText() const { return dollars(housePrice(viewedHouse_)); }

    Game& game_;
    GameState& s_;
    HousePage page_ = HousePage::Home;
    int viewedHouse_ = 1;
};

}  // namespace kremnedol
