#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game_state.h"
#include "ports/random_source.h"

namespace kremnedol {

// Which of the hardware shop's 40 items are in stock this week, by their button names.
class HardwareStock {
public:
    struct Category {
        std::string_view prefix;
        int first;  // number of the first button: processors start at p2
        int count;
    };
    static constexpr std::array<Category, 6> kCategories = {
        {{"p", 2, 7}, {"m", 1, 7}, {"hdd", 1, 12}, {"ram", 1, 6}, {"mu", 1, 4}, {"cd", 1, 4}}};
    static constexpr int kItems = 40;
    static constexpr int kWeeklyDraws = 21;

    HardwareStock();
    bool inStock(std::string_view button) const;
    void setInStock(std::string_view button, bool available);
    void restockAll();
    // The weekly draw: everything back in stock, then 21 random items out of it.
    void rollHardwareStock(RandomSource& random, GameState& state);
    const std::array<std::string, kItems>& buttons() const { return buttons_; }

private:
    int indexOf(std::string_view button) const;

    std::array<std::string, kItems> buttons_;
    std::array<bool, kItems> inStock_{};
};

}  // namespace kremnedol
