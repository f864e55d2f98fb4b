/*
 * Tests the provider window. Opening it rolls four monthly fees, each 30 plus a Random(10) draw,
 * and ticks the provider in use. Picking a provider with its button and then pressing sbcon
 * connects, charging the fee; sbotkl disconnects. open scripts the fee draws and shows TForm17
 * modally through the navigator, so the window's opening logic runs as it would in the game. tick
 * reports whether a provider's tick image is visible.
 */
#include <gtest/gtest.h>

#include "providers_model.h"
#include "window_fixture.h"

namespace kremnedol {
namespace {

using testing::StartupFixture;

struct Providers : StartupFixture {
    Providers() { navigator.add(providers); }

    // Opens the window with the four fees 30 + the given draws.
    void open(std::initializer_list<int> feeDraws) {
        // The draws are taken in the order Glas-Net, Lucky-Net, Adamant, Relcom, as the label
        // checks in the tests below show.
        random.on(10, feeDraws);
        navigator.show("TForm17", Modality::Modal);
    }
    bool tick(const char* image) const { return providers.control(image)->visible; }

    ProvidersModel providers{game};
    GameState& s = game.state;
};

TEST_F(Providers, OpeningRollsFeesAndMarksTheProviderInUse) {
    s.providerName = "Lucky-Net";
    s.providerFee = 33;
    // The draws give 30, 39, 35 and 32. Lucky-Net is in use, though, so its label shows the 33
    // currently paid and Image2 is ticked.
    open({0, 9, 5, 2});
    EXPECT_EQ(providers.caption(), "Выбор провайдера");
    EXPECT_EQ(providers.control("glas")->text, "30 $/месяц");
    EXPECT_EQ(providers.control("lucky")->text, "33 $/месяц") << "what he pays, not the new roll";
    EXPECT_EQ(providers.control("adam")->text, "35 $/месяц");
    EXPECT_EQ(providers.control("relcom")->text, "32 $/месяц");
    EXPECT_FALSE(tick("Image1"));
    EXPECT_TRUE(tick("Image2"));
    EXPECT_TRUE(providers.control("sbotkl")->visible);
    EXPECT_FALSE(providers.control("sbcon")->enabled);
    EXPECT_EQ(providers.control("lbto")->text, "");
    EXPECT_EQ(providers.control("Label3")->text, "");
}

// A provider name that matches none of the four ticks no image. Choosing Relcom then charges its
// full rolled fee: 34 out of the starting 200.
TEST_F(Providers, ABorrowedLoginShowsNoTickAndIsReplacedAtTheFullFee) {
    s.providerName = "чужой логин";
    open({4, 4, 4, 4});
    for (const char* image : {"Image1", "Image2", "Image3", "Image4"}) EXPECT_FALSE(tick(image));
    EXPECT_EQ(providers.control("relcom")->text, "34 $/месяц");
    providers.click("sbrelcom");
    // Picking a provider before connecting fills Label3 and lbto and hides the disconnect button
    // until sbcon is pressed.
    EXPECT_EQ(providers.control("Label3")->text, "к");
    EXPECT_EQ(providers.control("lbto")->text, "Relcom");
    EXPECT_FALSE(providers.control("sbotkl")->visible);
    providers.click("sbcon");
    EXPECT_EQ(s.providerName, "Relcom");
    EXPECT_EQ(s.providerFee, 34);
    EXPECT_EQ(s.money, 200 - 34);
}

// Money equal to the fee is enough, leaving 0. The next fee date is the current date plus 31, so
// 36200 becomes 36231.
TEST_F(Providers, ConnectingChargesTheFeeAndStartsA31DayPeriod) {
    s.money = 37;  // exactly the fee is enough
    s.currentDate = 36200;
    open({0, 0, 7, 0});
    providers.click("sbadam");
    providers.click("sbcon");
    EXPECT_EQ(s.money, 0);
    EXPECT_EQ(s.providerName, "Adamant");
    EXPECT_EQ(s.providerFee, 37);
    EXPECT_EQ(s.nextInternetFeeDate, 36231);
    EXPECT_TRUE(tick("Image3"));
    EXPECT_TRUE(providers.control("sbotkl")->visible);
    EXPECT_FALSE(providers.control("sbcon")->enabled);
    EXPECT_EQ(providers.control("lbto")->text, "");
    EXPECT_TRUE(notices.shown.empty());
}

// Reconnecting to the provider already in use charges nothing. It also keeps the old fee and fee
// date, even though Glas-Net rolled 38 this time.
TEST_F(Providers, ConnectingAgainToTheSameProviderCostsNothing) {
    s.providerName = "Glas-Net";
    s.providerFee = 31;
    s.nextInternetFeeDate = 36170;
    open({8, 0, 0, 0});
    providers.click("sbglasnet");
    providers.click("sbcon");
    EXPECT_EQ(s.money, 200);
    EXPECT_EQ(s.providerFee, 31);
    EXPECT_EQ(s.nextInternetFeeDate, 36170);
    EXPECT_FALSE(providers.control("sbcon")->enabled);
}

// Switching to Lucky-Net charges its new 35. Then, with 29 against Glas-Net's 30, the refusal
// shows a notice and drops the current provider too, leaving no name, no fee and the money
// untouched.
TEST_F(Providers, SwitchingChargesTheNewFeeAndARefusalLeavesNoProvider) {
    s.providerName = "Glas-Net";
    s.providerFee = 31;
    open({0, 5, 0, 0});
    providers.click("sblucky");
    providers.click("sbcon");
    EXPECT_EQ(s.providerName, "Lucky-Net");
    EXPECT_EQ(s.money, 200 - 35);
    EXPECT_TRUE(tick("Image2"));
    EXPECT_FALSE(tick("Image1"));

    s.money = 29;
    providers.click("sbglasnet");
    providers.click("sbcon");
    EXPECT_EQ(notices.shown, std::vector<std::string>{"Денег мало!"});
    EXPECT_EQ(s.providerName, "");
    EXPECT_EQ(s.providerFee, 0);
    EXPECT_EQ(s.money, 29);
}

// Disconnecting clears the name and fee, but the money and the next fee date stay as they were.
TEST_F(Providers, DisconnectingRefundsNothingAndHidesTheTick) {
    s.providerName = "Relcom";
    s.providerFee = 39;
    s.nextInternetFeeDate = 36180;
    open({});
    providers.click("sbotkl");
    EXPECT_EQ(s.providerName, "");
    EXPECT_EQ(s.providerFee, 0);
    EXPECT_EQ(s.money, 200);
    EXPECT_EQ(s.nextInternetFeeDate, 36180);
    EXPECT_FALSE(tick("Image4"));
    EXPECT_FALSE(providers.control("sbotkl")->visible);
}

}  // namespace
}  // namespace kremnedol
