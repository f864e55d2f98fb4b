#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game_state.h"
#include "ports/random_source.h"

namespace kremnedol {

// Which of the hardware shop's 40 parts are in stock, by their button names. A part is out of
// stock after a draw took it or after the player bought it, until the next weekly restock.
class HardwareStock {
public:
    struct Category {
        std::string_view prefix;
        int first;         // number of the first button: processors start at p2
        int count;         // buttons of the category; the weekly draw picks among all of them
        int openingCount;  // the draw at start-up spares the dearest parts
    };
    // In the order the draws number the categories: 1 processors ... 6 CD drives.
    static constexpr std::array<Category, 6> kCategories = {{{"p", 2, 7, 6},
                                                             {"m", 1, 7, 6},
                                                             {"hdd", 1, 12, 9},
                                                             {"ram", 1, 6, 5},
                                                             {"mu", 1, 4, 4},
                                                             {"cd", 1, 4, 4}}};
    static constexpr int kItems = 40;
    static constexpr int kDraws = 21;

    HardwareStock();
    bool inStock(std::string_view button) const;
    void setInStock(std::string_view button, bool available);
    void restockAll();
    // At start-up: a fresh seed, then 21 draws among the cheaper parts.
    void rollAtOpening(RandomSource& random, GameState& state);
    // The weekly draw: everything back in stock, then 21 random parts out of it.
    void rollHardwareStock(RandomSource& random, GameState& state);
    const std::array<std::string, kItems>& buttons() const { return buttons_; }

private:
    enum class Variant { Opening, Weekly };
    void draw(RandomSource& random, GameState& state, Variant variant);
    int indexOf(std::string_view button) const;

    std::array<std::string, kItems> buttons_;
    std::array<bool, kItems> inStock_{};
};

}  // namespace kremnedol
