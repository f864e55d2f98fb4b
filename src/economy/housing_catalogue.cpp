/*
 * Fixed tables for the housing window: six furniture kinds and six house prices. Each kind names
 * its controls and the GameState members for its grade and owned name. It lists six captions that
 * hold both the item's name and its price. Because the price exists only inside that text,
 * ExtrNamenPrice parses it back out when an item is bought.
 */
#include "housing_catalogue.h"

namespace kremnedol {

namespace {

using S = GameState;

// In each item list, position is grade: items[0] is grade 1 and items[5] is grade 6.
const std::array<FurnitureCategory, 6> kFurniture{{
    {"sbstools",
     "Cтулья",
     "stools",
     "Стулья",
     &S::chairsLevel,
     &S::chairsName,
     "s",
     {"Деревянные - $30", "С оббивкой - $50", "Дешёвая кожа - $100", "Красное дерево - $200",
      "Дорогая кожа - $300", "Красное дерево и кожа - $500"}},
    {"sbtable",
     "Стол",
     "table",
     "Стол",
     &S::tableLevel,
     &S::tableName,
     "t",
     {"Деревянный - $40", "Лакированый - $70", "Железо и дерево - $150", "Красное дерево - $270",
      "Узорчатое кр. дерево - $400", "Большой резной кр. дер. - $600"}},
    {"sbkitch",
     "Кухня",
     "kitch",
     "Кухня",
     &S::kitchenLevel,
     &S::kitchenName,
     "k",
     {"Плохенькая без плиты - $50", "Газ. плита и 2 шкафа - $100", "Эл. плита и 3 шкафа - $280",
      "Полный набор - $400", "Кухня и стол - $580", "Лучшая + стол + стулья - $800"}},
    {"sbbed",
     "Кровать",
     "bed",
     "Кровать",
     &S::bedLevel,
     &S::bedName,
     "b",
     {"Раскладушка - $10", "Деревянная - $40", "Металлическая - $100", "Двуместная метал. - $200",
      "Двуместная кр. дерево - $500", "Королевская - $1000"}},
    {"sbbath",
     "Ванная",
     "bath",
     "Ванная",
     &S::bathLevel,
     &S::bathName,
     "ba",
     {"Душ - $20", "Чугунная - $50", "Пластиковая - $100", "Квадратная с подогревом - $200",
      "Большая с душем - $400", "Джакузи - $800"}},
    {"sbent",
     "Развлечения",
     "ent",
     "Развлечения",
     &S::entertainmentLevel,
     &S::entertainmentName,
     "e",
     {"Радио - $10", "Магнитофон - $50", "Телевизор - $100", "Магнитофон и телик - $200",
      "Крутая магнитолла - $400", "Магнитолла с Плоским теликом - $800"}},
}};

// Tier 1 costs 300 and tier 6 costs 8000.
constexpr std::array<int, kHouseTiers> kHousePrices{300, 500, 900, 2000, 5000, 8000};

}  // namespace

std::span<const FurnitureCategory> furnitureCatalogue() {
    return kFurniture;
}

int housePrice(int tier) {
    // The tier is shifted to a zero-based index. For tier 0 or 7, at throws std::out_of_range
    // rather than reading past the array.
    return kHousePrices.at(static_cast<std::size_t>(tier - 1));
}

// The name ends one space before the dash and the price starts after "- $". The separators are
// ASCII, so cutting the UTF-8 bytes there never splits a letter.
NameAndPrice ExtrNamenPrice(const std::string& caption) {
    const std::size_t dash = caption.find('-');
    // With no dash, or a dash at the very start, the whole caption is the name and the price is
    // empty.
    if (dash == std::string::npos || dash == 0) return {caption, {}};
    // The min keeps substr inside the string when the caption ends within two bytes after the
    // dash.
    const std::size_t priceStart = std::min(dash + 3, caption.size());
    // Example: in "Душ - $20" the dash is at byte 7. The name is bytes 0..5, "Душ", and the price
    // starts at byte 10, giving "20".
    return {caption.substr(0, dash - 1), caption.substr(priceStart)};
}

}  // namespace kremnedol
