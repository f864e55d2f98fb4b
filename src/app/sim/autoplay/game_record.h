#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kremnedol::sim {

// What the player could read off the main window at the end of one game day.
struct DaySample {
    int day = 0;  // game days played so far
    int experience = 0;
    int money = 0;
};

// How one autoplayed game went, as far as the screen told it.
struct GameRecord {
    enum class Outcome { Won, Died, Ended, OutOfTime };

    std::uint32_t seed = 0;
    std::string policy;
    Outcome outcome = Outcome::OutOfTime;
    // Why the game ended without a win: "голод", "усталость", "тоска", "нет софта", "нет ОС",
    // or, for a game that ran out of days, what held it back.
    std::string reason;
    int days = 0;                    // game days played when the game ended
    int winDay = -1;                 // the day the completion window came, -1 when it never did
    std::vector<DaySample> samples;  // one per game day, in order
    std::map<std::string, int> moneyAtRank;  // rank title -> money the day it was reached
    // Events counted from the notices the player saw.
    int arrests = 0;        // at the market
    int policeCatches = 0;  // in missions
    int virusAttacks = 0;
    int virusMegabytes = 0;  // software the viruses ate
    int hackerThefts = 0;    // money stolen by hostile hackers
    int hackerLogins = 0;    // logins stolen by hostile hackers
    int burntCpus = 0;
    int burntModems = 0;
    int brokenDrives = 0;
};

}  // namespace kremnedol::sim
