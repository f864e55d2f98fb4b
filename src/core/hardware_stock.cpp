#include "hardware_stock.h"

#include <algorithm>

namespace kremnedol {

HardwareStock::HardwareStock() {
    std::size_t i = 0;
    for (const Category& c : kCategories) {
        for (int n = 0; n < c.count; ++n)
            buttons_[i++] = std::string(c.prefix) + std::to_string(c.first + n);
    }
    restockAll();
}

int HardwareStock::indexOf(std::string_view button) const {
    auto it = std::find(buttons_.begin(), buttons_.end(), button);
    return it == buttons_.end() ? -1 : static_cast<int>(it - buttons_.begin());
}

bool HardwareStock::inStock(std::string_view button) const {
    const int i = indexOf(button);
    return i >= 0 && inStock_[i];
}

void HardwareStock::setInStock(std::string_view button, bool available) {
    if (const int i = indexOf(button); i >= 0) inStock_[i] = available;
}

void HardwareStock::restockAll() {
    inStock_.fill(true);
}

void HardwareStock::rollHardwareStock(RandomSource& random, GameState& state) {
    restockAll();
    for (int draw = 0; draw < kWeeklyDraws; ++draw) {
        const int category = random.Random(static_cast<int>(kCategories.size()));
        const Category& c = kCategories[category];
        const int item = random.Random(c.count);
        setInStock(std::string(c.prefix) + std::to_string(c.first + item), false);
        state.stockRollCategory = category;
        state.stockRollItem = item;
    }
    state.stockRollCount = kWeeklyDraws;
}

}  // namespace kremnedol
