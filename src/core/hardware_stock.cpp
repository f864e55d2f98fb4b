/*
 * Keeps one in-stock flag per shop part, stored parallel to the button names that the constructor
 * builds from kCategories, and marks random parts out of stock. The weekly roll restocks
 * everything first. The opening roll only reseeds and draws, so it relies on the constructor
 * having restocked. Each draw writes its category and item into GameState. A part drawn twice is
 * marked out only once, so a roll can leave fewer than kDraws parts missing.
 */
#include "hardware_stock.h"

#include <algorithm>

namespace kremnedol {

// Names follow the categories in order, for example p2..p8 and then m1..m7. The counts add up to
// kItems (7+7+12+6+4+4 = 40), which the array size depends on.
HardwareStock::HardwareStock() {
    std::size_t i = 0;
    for (const Category& c : kCategories) {
        for (int n = 0; n < c.count; ++n)
            buttons_[i++] = std::string(c.prefix) + std::to_string(c.first + n);
    }
    restockAll();
}

// This is a linear search. An unknown name gives -1, which inStock reads as out of stock and
// setInStock ignores.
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

void HardwareStock::rollAtOpening(RandomSource& random, GameState& state) {
    random.reseed();
    draw(random, state, Variant::Opening);
}

void HardwareStock::rollHardwareStock(RandomSource& random, GameState& state) {
    restockAll();
    draw(random, state, Variant::Weekly);
    // Only the weekly roll sets the count; the opening roll leaves it as it was.
    state.stockRollCount = kDraws;
}

// The saved draw is numbered from 1, like the categories and the parts' draw numbers.
void HardwareStock::draw(RandomSource& random, GameState& state, Variant variant) {
    for (int n = 0; n < kDraws; ++n) {
        state.stockRollCategory = random.Random(static_cast<int>(kCategories.size())) + 1;
        const Category& c = kCategories[state.stockRollCategory - 1];
        state.stockRollItem =
            random.Random(variant == Variant::Weekly ? c.count : c.openingCount) + 1;
        // The saved item maps back to a button: item 3 of category 1 gives "p" + (2+3-1), which is
        // p4.
        setInStock(std::string(c.prefix) + std::to_string(c.first + state.stockRollItem - 1),
                   false);
    }
}

}  // namespace kremnedol
