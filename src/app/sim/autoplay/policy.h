#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "sim/autoplay/activity.h"
#include "sim/autoplay/policy_settings.h"

namespace kremnedol::sim {

// Decides the player's next line from the screen: first the windows the game opened, then the
// activity under way, then the most pressing new one; with nothing to do an hour goes by.
class Policy {
public:
    explicit Policy(const PolicySettings& settings) : settings_(settings) {}

    std::string next(const Screen& screen, const Status& status);

private:
    std::string decide(const Screen& screen, const Status& status);
    ActivityPtr choose(const Seat& seat) const;

    const PolicySettings& settings_;
    Memory memory_;
    ActivityPtr answering_;
    std::string answeringWindow_;
    ActivityPtr current_;
    bool timePassedInCurrent_ = false;
    // Activities that ended without time going on, by kind, with the hour they did.
    std::map<std::type_index, double> doneThisHour_;
    int linesWithoutTime_ = 0;  // lines played since time last went on
};

}  // namespace kremnedol::sim
