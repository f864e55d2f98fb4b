/*
 * Tests the market, where pirate CDs are sold to passers-by. The people timer sends a buyer or the
 * policeman on a lucky Random(17) draw. The walk timer moves that person to the stall, and while
 * someone walks or stands there the people timer is stopped. A sale at the fair price always
 * succeeds, and a dearer one depends on a chance draw. Clearing timers empty the stall and restart
 * the people timer. An arrest fines the player, jails them, takes the discs and closes the window.
 */
#include <gtest/gtest.h>

#include "journal_checks.h"
#include "market_model.h"
#include "window_fixture.h"

namespace kremnedol {
namespace {

// A fresh fixture inside a test, for a table of cases that each need a game of their own.
template <typename Fixture>
struct Fresh : Fixture {
    void TestBody() override {}
};

// This is the duration of a whole walk, from entering to arriving at the stall.
constexpr int kWalkMs = MarketModel::kWalkTicks * MarketModel::kWalkMs;

TEST(FairCdPrice, GrowsWithExperienceAndMood) {
    struct Case {
        int experience, mood, price;
    } cases[] = {
        {0, 100, 5},   // 3 + nearest(1.5)
        {0, 0, 3},     //
        {100, 50, 6},  // 5 + nearest(1.25)
        {75, 100, 7},  // both halves go to the even neighbour: 5 + nearest(2.5)
    };
    // Halves round to the even neighbour, so 1.5 becomes 2 and 2.5 also becomes 2.
    for (const Case& c : cases) {
        EXPECT_EQ(fairCdPrice(c.experience, c.mood), c.price)
            << c.experience << " experience, mood " << c.mood;
    }
}

struct Market : testing::StartupFixture {
    // Starts with three discs and $100.
    Market() {
        game.state.pirateCds = 3;
        game.state.money = 100;
        navigator.add(market);
    }
    // The next call of the people timer sends person k (1..3 buyers, 4 the policeman).
    void send(int k) {
        // A Random(17) draw of 5 lets someone come, and Random(4) then picks person k - 1 as the
        // index.
        random.on(17, {5}).on(4, {k - 1});
        timers.advance(MarketModel::kPeopleMs);
    }
    void buyerArrives(int k = 1) {
        send(k);
        timers.advance(kWalkMs);
    }
    void policemanArrives() {
        send(4);
        timers.advance(kWalkMs);
    }
    std::string text(const char* name) { return market.control(name)->text; }

    MarketModel market{game};
};

TEST_F(Market, OpensWithTheFairPriceAndTheStallEmpty) {
    game.state.experience = 0;
    game.state.mood = 100;
    game.state.pirateCds = 20;
    market.show();
    EXPECT_EQ(text("edprice"), "5");
    EXPECT_EQ(text("lb4"), "Осталось 20 СD");
    EXPECT_TRUE(market.control("cd14")->visible);
    EXPECT_FALSE(market.control("Button1")->enabled);
    EXPECT_FALSE(market.control("bubble")->visible);
    for (const char* person : {"im1", "im2", "im3", "im4"})
        EXPECT_FALSE(market.control(person)->visible) << person;
    EXPECT_TRUE(market.peopleTimer().isRunning());

    // Changing pirateCds without showing the window again updates the stall, so disc visibility
    // follows the live stock.
    game.state.pirateCds = 3;
    EXPECT_TRUE(market.control("cd3")->visible);
    EXPECT_FALSE(market.control("cd4")->visible);
}

TEST_F(Market, ABuyerWalksThirtyThreeStepsAndAsks) {
    market.show();
    send(2);
    EXPECT_TRUE(market.isWalking(1));
    // One tick before arrival the buyer is still a step away from the stall and cannot be sold to
    // yet.
    timers.advance(kWalkMs - MarketModel::kWalkMs);
    EXPECT_EQ(market.personX(1), MarketModel::kStall + MarketModel::kStep);
    EXPECT_FALSE(market.control("Button1")->enabled);
    timers.advance(MarketModel::kWalkMs);
    EXPECT_EQ(market.personX(1), MarketModel::kStall);
    EXPECT_TRUE(market.control("im2")->visible);
    EXPECT_EQ(text("Label1"), "МНЕ!!!");
    EXPECT_TRUE(market.control("Button1")->enabled);
    EXPECT_FALSE(market.peopleTimer().isRunning());
    EXPECT_FALSE(market.isWalking(1));
}

TEST_F(Market, NobodyComesWithoutTheLuckyDraw) {
    market.show();
    random.on(17, {4});
    timers.advance(MarketModel::kPeopleMs * 10);
    for (int person = 0; person < MarketModel::kPeople; ++person)
        EXPECT_FALSE(market.isWalking(person));
}

TEST_F(Market, AskingTheFairPriceAlwaysSells) {
    game.state.experience = 100;
    game.state.mood = 50;
    market.show();
    buyerArrives();
    market.edit("edprice", "6");
    market.click("Button1");
    EXPECT_EQ(text("Label1"), "Беру!");
    EXPECT_EQ(game.state.pirateCds, 2);
    // A sale at 6 adds $6, and Random(3) draws 0, which gives one experience point.
    EXPECT_EQ(game.state.money, 106);
    EXPECT_EQ(game.state.experience, 101);  // Random(3) + 1
    EXPECT_EQ(game.state.energy, 98);
    EXPECT_EQ(text("lb4"), "Осталось 2 СD");
    EXPECT_FALSE(market.control("cd3")->visible);
    EXPECT_FALSE(market.control("Button1")->enabled);
    EXPECT_EQ(std::count(random.ranges.begin(), random.ranges.end(), 2), 0)
        << "no chance is drawn for a fair price";
}

TEST_F(Market, ThirtyAboveAFairFiveSellsOneTimeInTwelve) {
    game.state.experience = 0;
    game.state.mood = 100;
    market.show();
    buyerArrives();
    // At seven times the fair price a Random(12) draw of 1 refuses the sale, and only a draw of 0
    // sells.
    random.on(12, {1});
    market.edit("edprice", "35");
    market.click("Button1");
    EXPECT_EQ(random.ranges.back(), 12);
    EXPECT_EQ(text("Label1"), "Денег мало!");
    EXPECT_EQ(game.state.pirateCds, 3);
    EXPECT_EQ(market.lastPrice(), 35);

    // Three clearing ticks empty the bubble and the stall, then the people timer runs again.
    timers.advance(3 * MarketModel::kClearingMs);
    EXPECT_FALSE(market.control("bubble")->visible);
    EXPECT_FALSE(market.control("im1")->visible);
    EXPECT_TRUE(market.peopleTimer().isRunning());

    buyerArrives(3);
    // No price is typed this time, so the last price of 35 is offered again. It sells, and
    // Random(18) draw 4 gives 5 experience.
    random.on(12, {0}).on(18, {4});
    market.click("Button1");
    EXPECT_EQ(text("Label1"), "Беру!");
    EXPECT_EQ(game.state.money, 135);
    EXPECT_EQ(game.state.experience, 5);
}

TEST_F(Market, ThePriceBoxTakesUpToThreeDigitsAndIgnoresAnEmptyOne) {
    market.show();
    buyerArrives();
    // Non-digits are dropped and the rest is cut to three digits, so "1a2345" becomes "123".
    market.edit("edprice", "1a2345");
    EXPECT_EQ(text("edprice"), "123");
    market.edit("edprice", "");
    // An empty box gives no price, so the click sells nothing and the buyer stays.
    market.click("Button1");
    EXPECT_TRUE(market.control("Button1")->enabled) << "nothing to sell for";
    EXPECT_EQ(game.state.pirateCds, 3);
}

TEST_F(Market, TheClockWritesTheFairPriceUntilThePlayerTypesOneForThisVisit) {
    market.show();
    market.setPriceBox(7);
    EXPECT_EQ(text("edprice"), "7");
    market.edit("edprice", "99");
    market.setPriceBox(8);
    EXPECT_EQ(text("edprice"), "99") << "the hourly price leaves the typed one alone";
    market.close();
    market.show();
    market.setPriceBox(8);
    EXPECT_EQ(text("edprice"), "8") << "a new visit starts from the fair price";
}

TEST_F(Market, PolicemanBeforeAnySaleCostsOneExperiencePointAndEverything) {
    game.state.experience = 50;
    game.state.money = 2;
    game.state.currentDate = kFirstGameDay + 10;
    random.on(3, {2});
    market.show();
    send(4);
    // The exit button is disabled from the policeman's first step until he arrives.
    timers.advance(MarketModel::kWalkMs);
    EXPECT_FALSE(market.control("SpeedButton1")->enabled) << "no way out while he comes";
    EXPECT_FALSE(market.peopleTimer().isRunning());
    // The arrest here fines $1, takes one experience point and every disc, jails for 4 days
    // (currentDate moves from +10 to +14), and closes the window.
    timers.advance(kWalkMs);
    EXPECT_EQ(notices.shown,
              (std::vector<std::string>{
                  "Вас словили и отправили в тюрьму на 4 дня(ей) и оштрафовали на $1",
                  "Вы потеряли 1 е.о."}));
    EXPECT_EQ(game.state.experience, 49);
    EXPECT_EQ(game.state.money, 1);
    EXPECT_EQ(game.state.pirateCds, 0);
    EXPECT_EQ(game.state.currentDate, kFirstGameDay + 14);
    EXPECT_FALSE(market.isShowing());
    EXPECT_EQ(testing::lastEvent(game.journal),
              "11.01.1999 0 | Попался милиции | на рынке: тюрьма 4 дн., штраф $1, минус 1 е.о., "
              "диски забрали");
}

TEST_F(Market, ArrestFinesAtLeastOneDollar) {
    // The fine is always at least $1, even with no money or money below zero, so −7 drops to −8.
    for (int money : {0, 1, 2, -7}) {
        Fresh<testing::StartupFixture> f;
        MarketModel m{f.game};
        f.navigator.add(m);
        f.game.state.pirateCds = 1;
        f.game.state.money = money;
        m.show();
        // Random(4) draw 3 sends the policeman, who arrives after one people tick and a full walk.
        f.random.on(17, {5}).on(4, {3});
        f.timers.advance(MarketModel::kPeopleMs + MarketModel::kWalkMs * MarketModel::kWalkTicks);
        EXPECT_EQ(f.game.state.money, money - 1) << money;
    }
}

TEST_F(Market, ArrestAfterASaleTakesExperienceByThePriceAsked) {
    game.state.money = 500;
    market.show();
    buyerArrives();
    market.edit("edprice", "5");
    market.click("Button1");
    ASSERT_EQ(game.state.money, 505);
    timers.advance(3 * MarketModel::kClearingMs);
    // After a sale, Random(101) draw 37 makes the fine $38. Random(5), whose range is the price
    // asked of 5, draws 4 and costs 5 experience points.
    random.on(101, {37}).on(5, {4});
    policemanArrives();
    EXPECT_EQ(notices.shown,
              (std::vector<std::string>{
                  "Вас словили и отправили в тюрьму на 2 дня(ей) и оштрафовали на $38",
                  "Вы потеряли 5 е.о."}));
    EXPECT_EQ(game.state.money, 505 - 38);
}

TEST_F(Market, HalfTheCallsForThePolicemanSendNobody) {
    market.show();
    // The policeman's Random(2) draw of 1 cancels his walk.
    random.on(17, {5}).on(4, {3}).on(2, {1});
    timers.advance(MarketModel::kPeopleMs);
    EXPECT_FALSE(market.isWalking(3));
}

TEST_F(Market, LastDiscSoldClosesTheMarket) {
    game.state.pirateCds = 1;
    market.show();
    buyerArrives();
    market.click("Button1");
    // After the last disc sells, the next people tick shows the notice and closes the market,
    // instead of sending someone.
    timers.advance(3 * MarketModel::kClearingMs + MarketModel::kPeopleMs);
    EXPECT_EQ(notices.shown, std::vector<std::string>{"Дисков не осталось :( Пора сваливать!"});
    EXPECT_FALSE(market.isShowing());
    EXPECT_FALSE(market.peopleTimer().isRunning());
}

}  // namespace
}  // namespace kremnedol
