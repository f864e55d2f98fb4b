#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/autoplay/balance_plots.h"
#include "sim/autoplay/game_record.h"

namespace kremnedol::sim {

// How many games ended one way for one reason.
struct LossCount {
    GameRecord::Outcome outcome = GameRecord::Outcome::Died;
    std::string reason;
    int games = 0;
};

// The games that were not won, by how and why they ended: deaths first, then other ends, then
// the games that ran out of days; the commoner reasons first within each.
std::vector<LossCount> tallyLosses(const std::vector<GameRecord>& games);

// A short name of how a game ended, in Russian and English.
const char* outcomeName(GameRecord::Outcome outcome);

// The 10th percentile, median and 90th percentile of a value on each game day, over the games
// still played that day.
std::vector<BandPoint> spreadByDay(const std::vector<GameRecord>& games, int DaySample::*value);

// The won games counted by the day they were won, in up to ten bins of a round width.
std::vector<Bar> daysToWinHistogram(const std::vector<GameRecord>& games);

// The day the money was last above zero, when it ended at zero or below; 0 when it never was.
std::optional<int> lastDayWithMoney(const GameRecord& game);

}  // namespace kremnedol::sim
