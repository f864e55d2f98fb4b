#include "sim/autoplay/policy.h"

#include <functional>

#include "sim/autoplay/activities.h"

namespace kremnedol::sim {

namespace {

// Refusals that come again at once would make a player click for ever; after this many lines
// without time going on he lets an hour pass.
constexpr int kMostLinesWithoutTime = 400;

bool letsTimePass(const std::string& line) {
    return line.starts_with("wait ") || line.starts_with("hours ");
}

// Windows a player closes once he is done with them.
constexpr const char* kLeftOpen[] = {"TForm3", "TForm4", "Thouses", "TForm8"};

}  // namespace

std::string Policy::next(const Screen& screen, const Status& status) {
    std::string line = decide(screen, status);
    if (letsTimePass(line)) {
        linesWithoutTime_ = 0;
        timePassedInCurrent_ = true;
    } else if (++linesWithoutTime_ > kMostLinesWithoutTime && screen.top().empty()) {
        linesWithoutTime_ = 0;
        current_.reset();
        return "hours 1";
    }
    return line;
}

std::string Policy::decide(const Screen& screen, const Status& status) {
    const Seat seat{screen, status, memory_};
    // A window the game opened takes the input; one that came over it (an attack over the
    // automatic scan) is answered first.
    if (!answering_ || screen.top() != answeringWindow_) {
        if (ActivityPtr fresh = answerTheGame(screen)) {
            answering_ = std::move(fresh);
            answeringWindow_ = screen.top();
        }
    }
    if (answering_) {
        if (auto line = answering_->next(seat)) return *line;
        answering_.reset();
        if ((answering_ = answerTheGame(screen))) {
            answeringWindow_ = screen.top();
            return decide(screen, status);
        }
    }
    for (int tries = 0; tries < 4; ++tries) {
        if (!current_) {
            current_ = choose(seat);
            timePassedInCurrent_ = false;
        }
        if (!current_) break;
        if (auto line = current_->next(seat)) return *line;
        // What ended at once would only do the same again within this hour.
        if (!timePassedInCurrent_) doneThisHour_[typeid(*current_)] = status.hourStamp();
        current_.reset();
    }
    // A window left open or on top by an activity that lost its way: close it.
    if (const std::string top = screen.top(); !top.empty()) return "close " + top;
    for (const char* window : kLeftOpen) {
        if (screen.showing(window)) return std::string("close ") + window;
    }
    // Nothing to do: the needs fall by a point in six hours or so, so a few hours can go by.
    return "hours 3";
}

ActivityPtr Policy::choose(const Seat& seat) const {
    const Status& s = seat.status;
    const Screen& screen = seat.screen;
    const PolicySettings& p = settings_;
    const bool fresh = s.energy > p.restBelow + 10;
    const bool marketWorth = p.market && s.money < p.marketMoneyBelow;
    // In order of need: staying alive and keeping a system on the disk, then the career and the
    // computer, the hacker's world, and piracy.
    const std::function<ActivityPtr()> wishes[] = {
        [&] { return s.os == "N/A" && betterSystemOwned(seat) ? installBestSystem() : nullptr; },
        [&] { return s.satiety < p.eatBelow && s.money >= 10 ? eat(p) : nullptr; },
        [&] { return s.energy < p.restBelow && s.money >= 10 ? relax(p) : nullptr; },
        [&] { return betterJobMayBeOpen(seat) ? takeBestJob() : nullptr; },
        [&] { return hardwareWanted(seat, p) ? buyHardware(p) : nullptr; },
        [&] { return softwareWanted(seat, p) ? buySoftware(p) : nullptr; },
        [&] { return betterSystemOwned(seat) ? installBestSystem() : nullptr; },
        [&] { return homeWanted(seat, p) ? improveHome(p) : nullptr; },
        [&] {
            const bool off = screen.usable("TForm1", "N8") && !screen.view("TForm1", "N8").checked;
            return off ? press("TForm1", "N8") : nullptr;
        },
        [&] {
            const bool offline = screen.usable("TForm1", "mprovider") && !s.connected;
            return offline && s.money >= p.reserve + 40 ? connect(p) : nullptr;
        },
        [&] { return screen.usable("TForm1", "dzad") ? press("TForm1", "dzad") : nullptr; },
        [&] { return bbsWorthCalling(seat, p) ? callBbs() : nullptr; },
        [&] {
            const bool open = s.connected && s.protection < s.protectionCap;
            return screen.usable("TForm1", "mdefence") && open && fresh ? write(true) : nullptr;
        },
        [&] {
            const bool useful = !s.ownProgram && s.modem != "N/A";
            return screen.usable("TForm1", "mwrite") && useful && fresh ? write(false) : nullptr;
        },
        [&] { return missionWorthTrying(seat, p) ? takeMission(p) : nullptr; },
        [&] { return s.pirateCds > 0 && marketWorth && fresh ? sellAtMarket(p) : nullptr; },
        [&] {
            const bool sell = !marketWorth && screen.usable("TForm1", "mwholesale");
            return sell ? press("TForm1", "mwholesale") : nullptr;
        },
        [&] {
            const bool lab = screen.usable("TForm1", "mlab") && s.hddMb >= 1000;
            return lab && s.pirateCds < 20 && s.energy > p.restBelow + 15 ? copyDiscs(p) : nullptr;
        },
    };
    for (const auto& wish : wishes) {
        ActivityPtr activity = wish();
        if (!activity) continue;
        const auto done = doneThisHour_.find(typeid(*activity));
        if (done == doneThisHour_.end() || done->second != s.hourStamp()) return activity;
    }
    return nullptr;
}

}  // namespace kremnedol::sim
