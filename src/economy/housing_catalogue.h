#pragma once

#include <array>
#include <span>
#include <string>

#include "game_state.h"

namespace kremnedol {

// One kind of furniture: its button on the "Купить" page, its row on "Твой дом", the fields that
// keep what the player owns, and its six items, cheapest first. An item's grade is its place.
struct FurnitureCategory {
    const char* button;         // pops up the menu of items
    const char* buttonCaption;  // "Cтулья" starts with a Latin C
    const char* row;            // the text field on "Твой дом"
    const char* rowCaption;
    int GameState::*level;
    std::string GameState::*name;
    const char* itemPrefix;            // menu items are named prefix1..prefix6
    std::array<const char*, 6> items;  // "name - $price"
};

std::span<const FurnitureCategory> furnitureCatalogue();

constexpr int kHouseTiers = 6;
// The price of house tier 1..6.
int housePrice(int tier);

// Splits a furniture caption "name - $price" at its first dash into the name and the price text.
struct NameAndPrice {
    std::string name;
    std::string price;
};
NameAndPrice ExtrNamenPrice(const std::string& caption);

}  // namespace kremnedol
