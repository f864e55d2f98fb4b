/*
 * Piracy activities: copying discs in the lab and selling them at the market. Both open their
 * window, then act once per decide, stop after copiesPerVisit copies or offers, and leave early
 * when satiety or energy come within 5 of the eat or rest thresholds.
 */
#include "sim/autoplay/activities.h"

namespace kremnedol::sim {

namespace {

class CopyDiscs : public Activity {
public:
    explicit CopyDiscs(const PolicySettings& policy) : policy_(policy) {}

private:
    void decide(const Seat& seat) override {
        const Screen& s = seat.screen;
        if (!inWindow(s, "TForm15", [&] { click("TForm1", "mlab"); })) return;
        // While a copy runs, waits 2000 per decide; waited_ is never reset, so the 30 waits cover
        // the whole visit, after which running copies no longer hold it.
        const bool copying = s.usable("TForm15", "sbstop");
        if (copying && waited_++ < 30) {
            wait(2000);
            return;
        }
        const bool tired = urgent(seat, policy_.eatBelow + 5, policy_.restBelow + 5);
        // Stops starting copies once the disk-space notice was seen.
        if (copies_ < policy_.copiesPerVisit && !tired && !s.saw("Винт маловат!") &&
            s.usable("TForm15", "sbstart")) {
            ++copies_;
            click("TForm15", "sbstart");
            return;
        }
        click("TForm15", "SpeedButton1");
    }

    const PolicySettings& policy_;
    int copies_ = 0;
    int waited_ = 0;
};

// Sells at the fair price the box offers, to a few buyers a visit: every seventh visitor is a
// policeman.
class SellAtMarket : public Activity {
public:
    explicit SellAtMarket(const PolicySettings& policy) : policy_(policy) {}

private:
    void decide(const Seat& seat) override {
        const Screen& s = seat.screen;
        if (!inWindow(s, "TForm16", [&] { click("TForm1", "mmarket"); })) return;
        // Each usable Button1 press counts as one offer toward copiesPerVisit.
        if (s.usable("TForm16", "Button1")) {
            ++offers_;
            click("TForm16", "Button1");
            return;
        }
        const bool tired = urgent(seat, policy_.eatBelow + 5, policy_.restBelow + 5);
        // Leaving also needs SpeedButton1 usable; otherwise waits 2000 and counts the wait.
        const bool enough = offers_ >= policy_.copiesPerVisit || tired || waited_ > 30;
        if (enough && s.usable("TForm16", "SpeedButton1")) {
            click("TForm16", "SpeedButton1");
            return;
        }
        ++waited_;
        wait(2000);
    }

    const PolicySettings& policy_;
    int offers_ = 0;
    int waited_ = 0;
};

}  // namespace

ActivityPtr copyDiscs(const PolicySettings& policy) {
    return std::make_unique<CopyDiscs>(policy);
}

ActivityPtr sellAtMarket(const PolicySettings& policy) {
    return std::make_unique<SellAtMarket>(policy);
}

}  // namespace kremnedol::sim
