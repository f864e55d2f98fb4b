/*
 * Checks the hardware shop. A click with too little money is refused before the installed part is
 * even considered. A bought part replaces the installed part of its group, is charged, is logged
 * in the journal and leaves its button disabled until a restock. The opening draw disables some
 * parts and spares others. The turn of the week to Sunday restocks bought parts and draws again,
 * while the clock rewrites the money line.
 */
#include <gtest/gtest.h>

#include "computer_fixture.h"
#include "journal_checks.h"

namespace kremnedol {
namespace {

using testing::ComputerFixture;

struct HardwareShop : ComputerFixture {
    HardwareShop() {
        game.hardwareStock.restockAll();  // the opening draw took p2 twenty-one times
        hardware.show();
        // told() drops the messages raised while showing, so each test sees only its own.
        told();
    }
};

TEST_F(HardwareShop, MoneyIsCheckedBeforeTheInstalledPart) {
    struct Case {
        int money;
        const char* installed;
        const char* message;
        int moneyAfter;
    };
    const Case cases[] = {
        {99, "386DX-44", "Денег нехватает!!!", 99},
        {100, "386DX-44", "Купил!!!", 0},
        {100, "Pentium 100", "Зачем тебе ещё??? (спекулянт?) :)))", 100},
        {99, "Pentium 100", "Денег нехватает!!!", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.money << " " << c.installed);
        // Restocking in each case re-enables p2 after an earlier case bought it.
        game.hardwareStock.restockAll();
        // p2 costs 100 here: at 100 the purchase leaves 0, and at 99 it is refused.
        state.money = c.money;
        state.cpuText = c.installed;
        ASSERT_TRUE(hardware.click("p2"));
        EXPECT_EQ(told(), std::vector<std::string>{c.message});
        EXPECT_EQ(state.money, c.moneyAfter);
        EXPECT_EQ(hardware.control("p2")->enabled, c.moneyAfter != 0) << "bought means sold out";
    }
}

TEST_F(HardwareShop, APartReplacesTheInstalledOneOfItsGroup) {
    state.money = 10000;
    state.spareFlag4 = true;
    // Each group is bought twice, so the second click must replace the first; mu3 sets the cooler
    // and mu1 sets the sound card.
    for (const char* button : {"p4", "p2", "cd3", "cd1", "mu3", "mu1", "hdd1", "m5"})
        ASSERT_TRUE(hardware.click(button)) << button;
    EXPECT_EQ(state.cpuText, "Pentium 100");
    EXPECT_EQ(state.cpuLevel, 2) << "a weaker processor may follow a stronger one";
    EXPECT_EQ(state.cdText, "Samsung 8x");
    EXPECT_EQ(state.cdSpeed, 8);
    EXPECT_FALSE(state.cdWriter);
    EXPECT_EQ(state.multimediaText, "Creative SB 16");
    EXPECT_TRUE(state.cpuCooler) << "a sound card does not take the cooler out";
    EXPECT_EQ(state.hddText, "100 Mb");
    EXPECT_EQ(state.hddSize, 100);
    EXPECT_FALSE(state.spareFlag4);
    EXPECT_EQ(state.modemText, "US Rob. 28800");
    EXPECT_EQ(state.modemSpeed, 28800);
    // The prices are those of the eight clicks in order, from p4 at 250 to m5 at 120.
    EXPECT_EQ(state.money, 10000 - 250 - 100 - 30 - 10 - 40 - 20 - 10 - 120);
    EXPECT_EQ(game.journal.record().events.size(), 8u);
    EXPECT_EQ(testing::lastEvent(game.journal),
              "01.01.1999 0 | Куплено железо | US Rob. 28800 за $120");
    // Only cd3 gives a message about CD writing, even though cd1 later clears cdWriter.
    const std::vector<std::string> expected = {
        "Купил!!!",
        "Купил!!!",
        "Ты купил устройство для записи на CD! Можешь теперь пиратством позаниматься!",
        "Купил!!!",
        "Купил!!!",
        "Купил!!!",
        "Купил!!!",
        "Купил!!!"};
    EXPECT_EQ(told(), expected);
    EXPECT_EQ(text(hardware, "stmon"), "Деньги: $" + std::to_string(state.money));
}

TEST_F(HardwareShop, TheCoolerWithoutMoneyChangesNothing) {
    state.money = 39;
    hardware.click("mu3");
    // mu3 costs 40, so 39 is one short.
    EXPECT_FALSE(state.cpuCooler);
    EXPECT_EQ(state.multimediaText, "N/A");
}

TEST_F(HardwareShop, OutOfStockPartsCannotBeClicked) {
    state.money = 1000;
    game.hardwareStock.setInStock("ram2", false);
    EXPECT_FALSE(hardware.click("ram2"));
    EXPECT_EQ(state.ramText, "4 Mb");
    EXPECT_TRUE(told().empty());
}

TEST(HardwareStockDraws, TheOpeningDrawSparesTheDearestParts) {
    testing::GameFixture f;
    // Six draws, one per category, each taking the last part it may; the rest take p2.
    f.random.on(6, {0, 5, 1, 5, 2, 3, 4, 5}).on(9, {8}).on(5, {4}).on(4, {3, 3});
    HardwareShopModel shop(f.game);
    EXPECT_EQ(f.random.reseeds, 1);
    for (const char* spared : {"p8", "m7", "hdd10", "hdd11", "hdd12", "ram6"})
        EXPECT_TRUE(shop.control(spared)->enabled) << spared;
    for (const char* drawn : {"p7", "m6", "hdd9", "ram5", "mu4", "cd4", "p2"})
        EXPECT_FALSE(shop.control(drawn)->enabled) << drawn;
    EXPECT_TRUE(shop.control("m5")->enabled);
    EXPECT_EQ(f.state.stockRollCategory, 1);
    EXPECT_EQ(f.state.stockRollItem, 1);
}

TEST_F(HardwareShop, SundayRestocksBoughtPartsAndTheClockRefreshesTheMoneyLine) {
    state.money = 500;
    hardware.click("ram1");
    state.money = 1234;
    // ram1 cost 20 (500 to 480); the line still shows 480 because changing money alone does not
    // refresh it, while the clock below does.
    EXPECT_EQ(text(hardware, "stmon"), "Деньги: $480");
    state.weekday = 6;
    state.hour = 22;
    random.on(6, {1}).on(7, {4});  // the first draw takes modem number 5, the others p2
    // Two hours from 22 on weekday 6 reach weekday 7, which restocks ram1 and draws the stock
    // again.
    tickHours(2);
    ASSERT_EQ(state.weekday, 7);
    EXPECT_TRUE(hardware.control("ram1")->enabled);
    EXPECT_FALSE(hardware.control("m5")->enabled);
    EXPECT_TRUE(hardware.control("m4")->enabled);
    EXPECT_FALSE(hardware.control("p2")->enabled);
    EXPECT_EQ(text(hardware, "stmon"), "Деньги: $1234");
}

}  // namespace
}  // namespace kremnedol
