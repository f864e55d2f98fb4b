/*
 * Eating and relaxing: each opens its window, then on every decide buys the dearest offer that
 * keeps half the policy reserve, until the need reaches fillUpTo, money runs short or nothing is
 * affordable. spent_ sums this visit's purchases and is taken off the status money, which lags
 * behind them. Relax also stops after four outings and waits after each.
 */
#include <array>

#include "sim/autoplay/activities.h"

namespace kremnedol::sim {

namespace {

struct Offer {
    const char* button;
    int price;
};

// The dearest offer the money allows, so that fewer visits keep the bar up.
const Offer* bestAffordable(const std::array<Offer, 4>& offers, int money, int reserve) {
    // Scans from dearest to cheapest, so the arrays must stay in ascending price: money 75,
    // reserve 30 skips 50 (25 left) and takes 30 (45 left).
    for (auto it = offers.rbegin(); it != offers.rend(); ++it) {
        if (money - it->price >= reserve) return &*it;
    }
    // When no offer keeps the reserve, the cheapest is still taken if the money covers its price
    // alone; otherwise null.
    return money >= offers.front().price ? &offers.front() : nullptr;
}

class Eat : public Activity {
public:
    explicit Eat(const PolicySettings& policy) : policy_(policy) {}

private:
    void decide(const Seat& seat) override {
        const Screen& s = seat.screen;
        const auto open = [&] {
            click("TForm1", "sbbuy");
            click("TForm1", "peda");
        };
        if (!inWindow(s, "Tedaform", open)) return;
        static const std::array<Offer, 4> kFood = {
            {{"bstol", 10}, {"bzab", 20}, {"bkafe", 30}, {"brest", 50}}};
        const Offer* meal = bestAffordable(kFood, seat.status.money - spent_, policy_.reserve / 2);
        if (s.saw("Денег мало!") || seat.status.satiety >= policy_.fillUpTo || !meal) {
            click("Tedaform", "bexit");
            return;
        }
        spent_ += meal->price;
        click("Tedaform", meal->button);
    }

    const PolicySettings& policy_;
    int spent_ = 0;  // the panel's money rolls behind the purchases
};

class Relax : public Activity {
public:
    explicit Relax(const PolicySettings& policy) : policy_(policy) {}

private:
    void decide(const Seat& seat) override {
        const Screen& s = seat.screen;
        if (!inWindow(s, "Tfunform", [&] { click("TForm1", "brazvl"); })) return;
        // Waits 1000 per decide until the exit button is usable.
        if (!s.usable("Tfunform", "sbexit")) {
            wait(1000);
            return;
        }
        static const std::array<Offer, 4> kFun = {
            {{"sbbar", 10}, {"sbkino", 20}, {"sbclub", 30}, {"sbdisco", 50}}};
        const Offer* outing = bestAffordable(kFun, seat.status.money - spent_, policy_.reserve / 2);
        if (s.saw("Денег мало!") || seat.status.energy >= policy_.fillUpTo || !outing ||
            outings_ >= 4) {
            click("Tfunform", "sbexit");
            return;
        }
        spent_ += outing->price;
        ++outings_;
        click("Tfunform", outing->button);
        // Each outing is followed by a wait of 5500.
        wait(5500);
    }

    const PolicySettings& policy_;
    int spent_ = 0;
    int outings_ = 0;
};

}  // namespace

ActivityPtr eat(const PolicySettings& policy) {
    return std::make_unique<Eat>(policy);
}

ActivityPtr relax(const PolicySettings& policy) {
    return std::make_unique<Relax>(policy);
}

}  // namespace kremnedol::sim
