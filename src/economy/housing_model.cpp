#include "housing_model.h"

#include <algorithm>
#include <charconv>

namespace kremnedol {

namespace {

constexpr const char* kBought = "Купил!";
constexpr const char* kNoMoney = "Денег мало!";

int number(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

HousingModel::HousingModel(Game& game) : WindowModel("Thouses"), game_(game), s_(game.state) {
    bind({.name = "pc1",
          .view = [this] { return ControlView{.position = page_ == HousePage::Home ? 0 : 1}; },
          .select = [this](int page) { page_ = page == 0 ? HousePage::Home : HousePage::Buy; }});
    bind({.name = "curim", .view = [this] { return ControlView{.position = s_.houseLevel}; }});
    bind({.name = "imav", .view = [this] { return ControlView{.position = viewedHouse_}; }});
    bindText("stprice", [this] { return priceText(); });
    for (const FurnitureCategory& category : furnitureCatalogue()) bindCategory(category);
    bindButton("sbnext", "Вперед", [this] { nextHouse(); });
    bindButton("sbprev", "Назад", [this] { previousHouse(); });
    bindButton("sbbuyhouse", "КУПИТЬ!!!", [this] { buyHouse(); });
    bindButton("bclose", "Закрыть", [this] { game_.navigator.close(windowName()); });
}

// A category is its row on "Твой дом", its button on "Купить" listing the menu, and the six items
// of that menu.
void HousingModel::bindCategory(const FurnitureCategory& category) {
    bindText(category.row, [this, &category] { return s_.*category.name; });
    bind({.name = category.button, .view = [&category] {
              return ControlView{.text = category.buttonCaption,
                                 .items = {category.items.begin(), category.items.end()}};
          }});
    for (int grade = 1; grade <= 6; ++grade) {
        bindButton(category.itemPrefix + std::to_string(grade), category.items[grade - 1],
                   [this, &category, grade] { buyFurniture(category, grade); });
    }
}

// A short save reads its house level as 0: the window then starts at the first house.
void HousingModel::onShow() {
    viewedHouse_ = std::clamp(s_.houseLevel, 1, kHouseTiers);
}

// Owning the item and lacking the money are told both, in that order.
void HousingModel::buyFurniture(const FurnitureCategory& category, int grade) {
    // The price lives only in the caption.
    const auto [itemName, itemPrice] = ExtrNamenPrice(category.items[grade - 1]);
    const int price = number(itemPrice);
    const bool owned = s_.*category.name == itemName;
    if (owned) game_.notices.message("Щас такое");
    if (s_.money < price) game_.notices.message(kNoMoney);
    if (owned || s_.money < price) return;
    game_.notices.message(kBought);
    s_.money -= price;
    s_.*category.name = itemName;
    s_.*category.level = grade;
}

void HousingModel::nextHouse() {
    viewedHouse_ = viewedHouse_ >= kHouseTiers ? 1 : viewedHouse_ + 1;
}

void HousingModel::previousHouse() {
    viewedHouse_ = viewedHouse_ <= 1 ? kHouseTiers : viewedHouse_ - 1;
}

// Any other tier may be bought, a smaller one too, at its full price.
void HousingModel::buyHouse() {
    const int price = housePrice(viewedHouse_);
    const bool livedIn = s_.houseLevel == viewedHouse_;
    if (livedIn) game_.notices.message("Щас такой дом!");
    if (s_.money < price) game_.notices.message(kNoMoney);
    if (livedIn || s_.money < price) return;
    game_.notices.message(kBought);
    s_.money -= price;
    s_.houseLevel = viewedHouse_;
    s_.homeNorm = viewedHouse_;
    game_.journal.report(JournalEvent::HouseBought, "дом " + std::to_string(viewedHouse_) +
                                                        "-го разряда за $" + std::to_string(price));
}

}  // namespace kremnedol
