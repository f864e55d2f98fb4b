#pragma once

#include <array>
#include <string>

#include "cd_price.h"
#include "game.h"
#include "model/window_model.h"
#include "ports/timer.h"

namespace kremnedol {

// TForm16, the market: buyers walk up one at a time, the player names a price for each, and now
// and then a policeman comes instead.
class MarketModel : public WindowModel {
public:
    static constexpr int kDiscPictures = 14;
    static constexpr int kPeople = 4;  // three buyers, then the policeman
    static constexpr int kPriceDigits = 3;
    static constexpr int kStep = 4;
    static constexpr int kWalkTicks = 33;
    static constexpr int kOffStage = 560;
    static constexpr int kStall = kOffStage - kStep * kWalkTicks;
    static constexpr int kPeopleMs = 350;
    static constexpr int kWalkMs = 55;
    static constexpr int kClearingMs = 1000;

    explicit MarketModel(Game& game);

    std::string caption() const override { return "Базар"; }

    // The clock writes the fair price into the price box every hour, over what was typed.
    void setPriceBox(int price);
    void typePrice(const std::string& text);
    void sell();

    int lastPrice() const { return lastPrice_; }
    int personX(int person) const { return people_.at(person).x; }
    bool isWalking(int person) const { return people_.at(person).walk->isRunning(); }
    const Timer& peopleTimer() const { return peopleTimer_; }

private:
    struct Person {
        int x = kOffStage;
        Timer* walk = nullptr;
    };

    void onShow() override;
    void stopActivity() override;
    void bindControls();
    void bindPeople();
    void callPeople();
    void walk(int person);
    void buyerArrives(int person);
    void arrest();
    void clearStall();
    void sendEveryoneOff();
    bool anyoneWalking() const;

    Game& game_;
    RandomSource& random_;  // this window's chance
    GameState& s_;
    std::string edprice_;
    bool priceTyped_ = false;
    int lastPrice_ = 0;
    int fairPrice_ = 0;
    bool sellEnabled_ = false;
    bool exitEnabled_ = true;
    bool bubbleVisible_ = false;
    std::string bubbleText_;
    int clearingTicks_ = 0;
    Timer peopleTimer_;
    std::array<Timer, 3> buyerWalks_;
    Timer policemanWalk_;
    Timer clearingTimer_;
    std::array<Person, kPeople> people_;
};

}  // namespace kremnedol
