/*
 * Tests for the housing window model: buying furniture in six catalogue categories, stepping
 * through a six-house carousel, and buying houses. Each test clicks named controls on a
 * HousingModel built on a GameFixture. It then reads the fixture's state, its notices in the order
 * they were shown, and its journal. Furniture prices are never written into these tests; they are
 * parsed from the catalogue captions with ExtrNamenPrice. The caption-format test therefore guards
 * the price lookups that the other tests depend on.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "housing_model.h"
#include "journal_checks.h"

namespace kremnedol {
namespace {

using testing::GameFixture;

// Shows the window in the constructor, so every test in this fixture starts with it open on the
// house lived in.
struct Housing : ::testing::Test {
    Housing() { houses.show(); }

    // Writes the grade into each category's level through that category's member pointer into the
    // game state; the furniture names are left as they were.
    void furnishAll(int grade) {
        for (const FurnitureCategory& category : furnitureCatalogue()) {
            f.state.*category.level = grade;
        }
    }

    GameFixture f;
    // Declared after f because it is built on f.game, and members are constructed in declaration
    // order.
    HousingModel houses{f.game};
};

// The cases show the split: the text before " - $" is the name and the digits after it are the
// price. A caption with no dash becomes the whole name, with an empty price.
TEST(ExtrNamenPrice, SplitsAtTheFirstDash) {
    struct Case {
        const char* caption;
        const char* name;
        const char* price;
    };
    const Case cases[] = {
        {"Красное дерево и кожа - $500", "Красное дерево и кожа", "500"},
        {"Раскладушка - $10", "Раскладушка", "10"},
        {"Лучшая + стол + стулья - $800", "Лучшая + стол + стулья", "800"},
        {"Без цены", "Без цены", ""},
    };
    for (const Case& c : cases) {
        const NameAndPrice parsed = ExtrNamenPrice(c.caption);
        EXPECT_EQ(parsed.name, c.name) << c.caption;
        EXPECT_EQ(parsed.price, c.price) << c.caption;
    }
}

// The purchase trusts the caption's form: one space each side of the only dash, then "$" and
// digits.
TEST(ExtrNamenPrice, EveryMenuCaptionHasTheFormThePurchaseReads) {
    int items = 0;
    for (const FurnitureCategory& category : furnitureCatalogue()) {
        for (const char* caption : category.items) {
            const NameAndPrice parsed = ExtrNamenPrice(caption);
            // Rebuilding the caption from its parts must give back the same text. So the name
            // keeps no trailing space and the price keeps no "$".
            EXPECT_EQ(parsed.name + " - $" + parsed.price, caption);
            EXPECT_EQ(parsed.price.find_first_not_of("0123456789"), std::string::npos) << caption;
            EXPECT_FALSE(parsed.name.empty());
            ++items;
        }
    }
    // 36 is six categories of six grades each, the same grid the one-dollar-short test walks.
    EXPECT_EQ(items, 36);
}

// Grade 1 chairs cost $30, so exactly $30 buys them and leaves 0. Clicking the same item again
// shows the ownership notice and then the money notice, and takes nothing.
TEST_F(Housing, BuyingChairsWithExactlyTheMoney) {
    f.state.money = 30;
    EXPECT_TRUE(houses.click("s1"));
    EXPECT_EQ(f.notices.shown, std::vector<std::string>{"Купил!"});
    EXPECT_EQ(f.state.money, 0);
    EXPECT_EQ(f.state.chairsLevel, 1);
    EXPECT_EQ(f.state.chairsName, "Деревянные");
    EXPECT_EQ(houses.control("stools")->text, "Деревянные");

    houses.click("s1");
    EXPECT_EQ(f.notices.shown, (std::vector<std::string>{"Купил!", "Щас такое", "Денег мало!"}));
    EXPECT_EQ(f.state.money, 0);
}

// Ownership does not stop the money check: both notices appear, ownership first, and the $20
// stays.
TEST_F(Housing, OwnedAndTooDearAreBothToldInThatOrder) {
    f.state.chairsLevel = 1;
    f.state.chairsName = "Деревянные";
    f.state.money = 20;
    houses.click("s1");
    EXPECT_EQ(f.notices.shown, (std::vector<std::string>{"Щас такое", "Денег мало!"}));
    EXPECT_EQ(f.state.money, 20);
}

// Every item's parsed price minus one is refused with only the money notice. The category keeps
// its defaults: level 0 and the name "Нету!".
TEST_F(Housing, EveryItemRefusesWhenMoneyIsOneDollarShort) {
    for (const FurnitureCategory& category : furnitureCatalogue()) {
        for (int grade = 1; grade <= 6; ++grade) {
            const std::string item = category.itemPrefix + std::to_string(grade);
            // Item id grade g reads caption g - 1; for example "b1" is items[0].
            const int price = std::stoi(ExtrNamenPrice(category.items[grade - 1]).price);
            // Cleared on each pass so the check sees only this click's notices.
            f.notices.shown.clear();
            f.state.money = price - 1;
            houses.click(item);
            EXPECT_EQ(f.notices.shown, std::vector<std::string>{"Денег мало!"}) << item;
            EXPECT_EQ(f.state.money, price - 1) << item;
            EXPECT_EQ(f.state.*category.level, 0) << item;
            EXPECT_EQ(f.state.*category.name, "Нету!") << item;
        }
    }
}

// Buys grade 4 in every category. Each row control shows the parsed name, the levels add up to 6 ×
// 4 = 24, and the money drops by the six grade-4 prices listed in catalogue order.
TEST_F(Housing, EachMenuWritesItsOwnCategoryAndGrade) {
    f.state.money = 100000;
    for (const FurnitureCategory& category : furnitureCatalogue()) {
        houses.click(category.itemPrefix + std::string("4"));
        EXPECT_EQ(f.state.*category.level, 4) << category.row;
        EXPECT_EQ(houses.control(category.row)->text, ExtrNamenPrice(category.items[3]).name);
    }
    EXPECT_EQ(f.state.furnishingSum(), 24);
    EXPECT_EQ(f.state.money, 100000 - 200 - 270 - 400 - 200 - 200 - 200);
}

// "Раскладушка" costs $10, so the $1010 leaves $1000 for the grade 6 bed. The cheaper bed then
// takes the last $10, and none of the $1000 comes back.
TEST_F(Housing, ACheaperItemReplacesADearerOneWithoutRefund) {
    f.state.money = 1010;
    houses.click("b6");
    houses.click("b1");
    EXPECT_EQ(f.state.bedLevel, 1);
    EXPECT_EQ(f.state.bedName, "Раскладушка");
    EXPECT_EQ(f.state.money, 0);
}

// The carousel opens on house 1 at $300. Going back from 1 wraps to 6 at $8000, and going forward
// from 6 wraps to 1. Six forward steps then walk houses 2 to 6 and return to 1.
TEST_F(Housing, ForwardAndBackWrapAroundTheSixTiers) {
    EXPECT_EQ(houses.control("imav")->position, 1);
    EXPECT_EQ(houses.control("stprice")->text, "$300");
    houses.click("sbprev");
    EXPECT_EQ(houses.control("imav")->position, 6);
    EXPECT_EQ(houses.control("stprice")->text, "$8000");
    houses.click("sbnext");
    EXPECT_EQ(houses.control("imav")->position, 1);
    const char* prices[] = {"$500", "$900", "$2000", "$5000", "$8000", "$300"};
    for (const char* price : prices) {
        houses.click("sbnext");
        EXPECT_EQ(houses.control("stprice")->text, price);
    }
}

// The step made before closing is not remembered: showing again starts from houseLevel 4 and its
// $2000 price.
TEST_F(Housing, ShowingStartsAtTheHouseLivedIn) {
    houses.click("sbnext");
    houses.close();
    f.state.houseLevel = 4;
    houses.show();
    EXPECT_EQ(houses.viewedHouse(), 4);
    EXPECT_EQ(houses.control("curim")->position, 4);
    EXPECT_EQ(houses.control("stprice")->text, "$2000");
}

// turnTo on an open window moves the "pc1" selector and calls the changed listener once. Picking
// row 0 of "pc1" maps back to the Home page.
TEST_F(Housing, TheMainWindowChoosesThePage) {
    int announced = 0;
    houses.setChangedListener([&] { ++announced; });
    houses.turnTo(HousePage::Buy);
    EXPECT_EQ(houses.control("pc1")->position, 1);
    EXPECT_EQ(announced, 1) << "an open window turns to the page at once";
    houses.select("pc1", 0);
    EXPECT_EQ(houses.page(), HousePage::Home);
}

// A short save reads the house level as 0: the window opens on the first house and its price.
TEST_F(Housing, AHouseLevelOfZeroOpensOnTheFirstHouse) {
    houses.close();
    f.state.houseLevel = 0;
    houses.show();
    EXPECT_EQ(houses.viewedHouse(), 1);
    EXPECT_FALSE(houses.control("stprice")->text.empty());
    // From house 1, going back wraps to house 6, and the buy is pressed with the level still 0.
    // The test asks only that these clicks complete.
    houses.click("sbprev");
    houses.click("sbbuyhouse");
}

// Viewing house 1 while living in it with $100: the buy shows the current-house notice, then the
// money notice. On house 2 only the money notice is left, and neither the house nor the money
// changes.
TEST_F(Housing, HouseRefusalsComeInOrder) {
    f.state.money = 100;
    houses.click("sbbuyhouse");
    EXPECT_EQ(f.notices.shown, (std::vector<std::string>{"Щас такой дом!", "Денег мало!"}));
    houses.click("sbnext");
    f.notices.shown.clear();
    houses.click("sbbuyhouse");
    EXPECT_EQ(f.notices.shown, std::vector<std::string>{"Денег мало!"});
    EXPECT_EQ(f.state.houseLevel, 1);
    EXPECT_EQ(f.state.money, 100);
}

// With every category at grade 1, a tick gives comfort 100 in house 1. Two steps forward view
// house 3 at $900. Buying it sets both houseLevel and homeNorm to 3 and writes the journal entry,
// and the next tick gives comfort 33.
TEST_F(Housing, ABetterHouseRaisesTheStandardAndLowersComfort) {
    furnishAll(1);
    f.tickHours();
    EXPECT_EQ(f.state.comfort, 100);
    f.state.money = 900;
    houses.click("sbnext");
    houses.click("sbnext");
    houses.click("sbbuyhouse");
    EXPECT_EQ(f.notices.shown, std::vector<std::string>{"Купил!"});
    EXPECT_EQ(f.state.money, 0);
    EXPECT_EQ(f.state.houseLevel, 3);
    EXPECT_EQ(f.state.homeNorm, 3);
    EXPECT_EQ(testing::lastEvent(f.game.journal),
              "01.01.1999 1 | Куплен дом | дом 3-го разряда за $900");
    EXPECT_EQ(houses.control("curim")->position, 3);
    f.tickHours();
    EXPECT_EQ(f.state.comfort, 33);
}

// Living in house 2, going back views house 1. The buy charges its full $300 (1000 to 700) and
// lowers homeNorm to 1. With 300 experience, the next tick raises the norm back to 2 and shows the
// better-house notice.
TEST_F(Housing, ASmallerHouseCostsItsFullPriceAndTheClockRaisesTheStandardAgain) {
    f.state.houseLevel = 2;
    f.state.homeNorm = 2;
    f.state.experience = 300;
    f.state.money = 1000;
    houses.close();
    houses.show();
    houses.click("sbprev");
    houses.click("sbbuyhouse");
    EXPECT_EQ(f.state.money, 700);
    EXPECT_EQ(f.state.houseLevel, 1);
    EXPECT_EQ(f.state.homeNorm, 1);
    f.tickHours();
    EXPECT_EQ(f.state.homeNorm, 2);
    EXPECT_TRUE(f.sawNotice("Домик бы покруче!"));
}

}  // namespace
}  // namespace kremnedol
