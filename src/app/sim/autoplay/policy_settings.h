#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kremnedol::sim {

// How a kind of player weighs comfort against risk. Everything else he decides the same way.
struct PolicySettings {
    std::string name;
    int eatBelow;          // satiety at which he goes to eat
    int restBelow;         // energy at which he goes to relax
    int fillUpTo;          // both are topped up to this
    int reserve;           // dollars kept back for food and fun
    double upgradeShare;   // the share of his spare money one computer part may take
    int missionRisk;       // takes a mission only while being caught is at most 1 in this
    int hqMissionRisk;     // the same for the laboratory and the Pentagon
    int fastestModem;      // the fastest modem (1..7) he dials with; faster ones burn at once
    bool market;           // sells discs at the market, not only wholesale
    int marketMoneyBelow;  // ...and only while a fine (a fifth of his money) stays small
    int copiesPerVisit;    // discs copied per visit to the laboratory
};

const std::vector<PolicySettings>& policies();
// Null when there is no policy of that name.
const PolicySettings* findPolicy(std::string_view name);

}  // namespace kremnedol::sim
