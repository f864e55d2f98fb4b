/*
 * Runs the market window, where buyers walk up to the stall and the player sells them CDs. The
 * people timer polls every kPeopleMs and, only when no walk timer runs, may start one buyer's walk
 * or the policeman's. Each walk tick moves that person kStep to the left until the stall, where a
 * buyer opens a sale and the policeman makes an arrest. After a sale the clearing timer runs; it
 * sends everyone off and restarts the people timer, so at most one walk runs at a time. people_
 * holds pointers to buyerWalks_ and policemanWalk_, which pairs each Person slot with its timer by
 * index.
 */
#include "market_model.h"

#include <algorithm>

#include "rounding.h"

namespace kremnedol {

namespace {

// Index of the policeman in people_ and the value walk() receives from his timer; the buyers use 0
// to 2.
constexpr int kPoliceman = 3;
// The bubble stays up for three ticks of kClearingMs, about three seconds, before the stall is
// cleared.
constexpr int kClearingTicks = 3;

}  // namespace

MarketModel::MarketModel(Game& game)
    : WindowModel("TForm16"),
      game_(game),
      random_(game.random.streamFor(windowName())),
      s_(game.state),
      peopleTimer_(game.timers, "Timer", kPeopleMs, [this] { callPeople(); }),
      buyerWalks_{{Timer(game.timers, "Timer1", kWalkMs, [this] { walk(0); }),
                   Timer(game.timers, "Timer2", kWalkMs, [this] { walk(1); }),
                   Timer(game.timers, "Timer3", kWalkMs, [this] { walk(2); })}},
      policemanWalk_(game.timers, "Timer5", kWalkMs, [this] { walk(kPoliceman); }),
      clearingTimer_(game.timers, "Timer4", kClearingMs, [this] { clearStall(); }) {
    // Pairs slots 0 to 2 with the buyer timers and slot 3 with the policeman's, so anyoneWalking()
    // and sendEveryoneOff() can reach every timer through people_.
    for (int buyer = 0; buyer < 3; ++buyer) people_[buyer].walk = &buyerWalks_[buyer];
    people_[kPoliceman].walk = &policemanWalk_;
    bindControls();
    bindPeople();
}

void MarketModel::bindControls() {
    bindText("Label2", [] { return "Каму диски? Каму CD диски?"; });
    bind({.name = "edprice",
          .view = [this] { return ControlView{.text = edprice_}; },
          .edit = [this](const std::string& text) { typePrice(text); }});
    bind({.name = "Button1",
          .view = [this] { return ControlView{.text = "Продать", .enabled = sellEnabled_}; },
          .click = [this] { sell(); }});
    bind({.name = "SpeedButton1",
          .view = [this] { return ControlView{.text = "Выход тут!", .enabled = exitEnabled_}; },
          .click = [this] { game_.navigator.close(windowName()); }});
    bindText("lb4", [this] { return "Осталось " + std::to_string(s_.pirateCds) + " СD"; });
    // Shows one picture per CD held: with 5 CDs, cd1 to cd5 are visible. With 14 or more CDs, all
    // 14 pictures show.
    for (int disc = 1; disc <= kDiscPictures; ++disc) {
        bind({.name = "cd" + std::to_string(disc),
              .view = [this, disc] { return ControlView{.visible = disc <= s_.pirateCds}; }});
    }
    bind({.name = "bubble", .view = [this] { return ControlView{.visible = bubbleVisible_}; }});
    bind({.name = "Label1",
          .view = [this] { return ControlView{.text = bubbleText_, .visible = bubbleVisible_}; }});
}

void MarketModel::bindPeople() {
    for (int person = 0; person < kPeople; ++person) {
        // A person standing at kOffStage (560) is hidden. Walking 4 per tick from 560, they reach
        // kStall, 560 − 4·33 = 428, on the 33rd tick, about 1.8 s at 55 ms a tick.
        bind({.name = "im" + std::to_string(person + 1), .view = [this, person] {
                  const int x = people_[person].x;
                  return ControlView{.visible = x < kOffStage, .position = x};
              }});
    }
}

// The clock writes the fair price every hour, but a price the player typed stands until the
// window opens again: he names it once for the buyers of this visit.
void MarketModel::setPriceBox(int price) {
    if (priceTyped_) return;
    edprice_ = std::to_string(price);
    changed();
}

// Keeps only the ASCII digits, at most three of them, so "1a2b34" becomes "123". Once the player
// has typed here, setPriceBox stops overwriting the box for the rest of the visit.
void MarketModel::typePrice(const std::string& text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                 [](char c) { return c >= '0' && c <= '9'; });
    edprice_ = digits.substr(0, kPriceDigits);
    priceTyped_ = true;
}

void MarketModel::onShow() {
    // Clearing the flag on each visit lets the fair price be written afresh before the player
    // types.
    priceTyped_ = false;
    fairPrice_ = fairCdPrice(s_.experience, s_.mood);
    setPriceBox(fairPrice_);
    sellEnabled_ = false;
    exitEnabled_ = true;
    // Everyone starts hidden with their walk timers stopped before the people timer begins to call
    // them.
    sendEveryoneOff();
    clearingTicks_ = 0;
    peopleTimer_.start();
}

void MarketModel::callPeople() {
    if (s_.pirateCds == 0) {
        peopleTimer_.stop();
        game_.notices.message("Дисков не осталось :( Пора сваливать!");
        game_.navigator.close(windowName());
        return;
    }
    random_.reseed();
    // Someone comes 1 in 17: the draw 5.
    if (random_.Random(17) != 5 || anyoneWalking()) return;
    // k runs from 1 to 4. Values 1 to 3 send that buyer, and 4 sends the policeman only on a
    // further coin draw of 0, so half of the 4s bring nobody.
    const int k = random_.Random(4) + 1;
    if (k <= 3) {
        buyerWalks_[k - 1].start();
    } else if (random_.Random(2) == 0) {
        policemanWalk_.start();
    }
}

void MarketModel::walk(int person) {
    // The exitEnabled_ check makes this run only on the policeman's first tick. From then on the
    // exit stays locked until arrest() opens it again.
    if (person == kPoliceman && exitEnabled_) {
        // He is seen coming: no more buyers, and no way out.
        peopleTimer_.stop();
        exitEnabled_ = false;
    }
    people_[person].x -= kStep;
    // The clamp keeps the person at kStall even if a step overshoots. From 560 in steps of 4 they
    // land on 428 exactly.
    if (people_[person].x <= kStall) {
        people_[person].x = kStall;
        person == kPoliceman ? arrest() : buyerArrives(person);
    }
    changed();
}

void MarketModel::buyerArrives(int person) {
    bubbleText_ = "МНЕ!!!";
    bubbleVisible_ = true;
    sellEnabled_ = true;
    // Stopping the people timer keeps anyone else from coming while this sale is open.
    // clearStall() restarts it.
    peopleTimer_.stop();
    people_[person].walk->stop();
}

void MarketModel::sell() {
    // An empty box does nothing. The box holds at most three digits, so stoi gets at most 999.
    if (edprice_.empty()) return;
    lastPrice_ = std::stoi(edprice_);
    fairPrice_ = fairCdPrice(s_.experience, s_.mood);
    // A price at or below the fair one always sells. Above it, the buyer takes the disc with
    // chance 1 in Round(price/3): with a fair price of 50, asking 90 succeeds 1 time in 30.
    const bool takes = lastPrice_ <= fairPrice_ || random_.Random(Round(lastPrice_ / 3.0)) == 0;
    if (takes) {
        bubbleText_ = "Беру!";
        s_.energy -= 2;
        s_.pirateCds -= 1;
        s_.money += lastPrice_;
        // Experience grows by 1 to Round(price/2), for example 1 to 45 for a sale at 90.
        s_.experience += random_.Random(Round(lastPrice_ / 2.0)) + 1;
    } else {
        bubbleText_ = "Денег мало!";
    }
    // Turning the button off allows one answer per buyer. The clearing count restarts so the
    // bubble gets its full three ticks.
    sellEnabled_ = false;
    clearingTicks_ = 0;
    clearingTimer_.start();
}

void MarketModel::clearStall() {
    // Only the third tick clears the stall, so a sale at t=0 clears at about t=3 s.
    if (++clearingTicks_ < kClearingTicks) return;
    clearingTimer_.stop();
    clearingTicks_ = 0;
    sendEveryoneOff();
    peopleTimer_.start();
    changed();
}

void MarketModel::arrest() {
    bubbleText_ = "Попался!";
    bubbleVisible_ = true;
    // Exit and sell are switched on again and every timer stops before the notices show, so the
    // window stands still during the messages.
    exitEnabled_ = true;
    sellEnabled_ = true;
    stopActivity();
    changed();
    // Jail lasts 2 to 4 days. The fine is 1 to Round(money/5)+1, for example up to $21 with $100.
    // The experience loss is 1 to lastPrice_.
    const int jailDays = random_.Random(3) + 2;
    const int fine = random_.Random(Round(s_.money / 5.0)) + 1;
    game_.notices.message("Вас словили и отправили в тюрьму на " + std::to_string(jailDays) +
                          " дня(ей) и оштрафовали на $" + std::to_string(fine));
    const int lost = random_.Random(lastPrice_) + 1;
    game_.notices.message("Вы потеряли " + std::to_string(lost) + " е.о.");
    game_.journal.report(JournalEvent::PoliceCatch, "на рынке: тюрьма " + std::to_string(jailDays) +
                                                        " дн., штраф $" + std::to_string(fine) +
                                                        ", минус " + std::to_string(lost) +
                                                        " е.о., диски забрали");
    // The penalties are applied after the messages and the journal entry, which use the same drawn
    // values. All pirate CDs are taken.
    s_.experience -= lost;
    s_.currentDate += jailDays;
    s_.money -= fine;
    s_.pirateCds = 0;
    game_.navigator.close(windowName());
}

// Stops every walk, returns everyone to kOffStage and hides the bubble, so the next caller starts
// from the edge.
void MarketModel::sendEveryoneOff() {
    for (Person& person : people_) {
        person.walk->stop();
        person.x = kOffStage;
    }
    bubbleVisible_ = false;
    bubbleText_.clear();
}

bool MarketModel::anyoneWalking() const {
    return std::any_of(people_.begin(), people_.end(),
                       [](const Person& person) { return person.walk->isRunning(); });
}

// Stops every timer and leaves positions and the bubble as they are, unlike sendEveryoneOff().
void MarketModel::stopActivity() {
    peopleTimer_.stop();
    clearingTimer_.stop();
    for (Person& person : people_) person.walk->stop();
}

}  // namespace kremnedol
