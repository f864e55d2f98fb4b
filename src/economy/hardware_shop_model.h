#pragma once

#include <string>

#include "game.h"
#include "hardware_catalogue.h"
#include "model/window_model.h"

namespace kremnedol {

// TForm5, "Магазин": 40 parts in six groups. A part replaces the installed one of its group
// outright; a part bought or drawn out of stock waits for the weekly restock.
class HardwareShopModel : public WindowModel {
public:
    // Made once at start-up, when the opening stock draw runs.
    explicit HardwareShopModel(Game& game);

    std::string caption() const override { return "Магазин"; }
    void buy(const HardwarePart& part);
    // The one purchase rule of every button: money first, then the part already installed.
    void task1Execute();
    void setMoneyLine(int money);

protected:
    void onShow() override;

private:
    void bindPart(const HardwarePart& part);

    Game& game_;
    RandomSource& random_;  // this window's chance
    GameState& s_;
    std::string moneyLine_;
    int shopPrice_ = 0;
    std::string shopNewItem_;
    bool shopBought_ = false;
};

}  // namespace kremnedol
