/*
 * Turns finished game records into the figures the balance report prints and plots: unwon games
 * counted by outcome and reason, per-day percentile bands of one sampled value, a binned histogram
 * of winning days, and the last day a game held money. Each function reads only the records it is
 * given and builds a fresh result, so they can be called in any order.
 */
#include "sim/autoplay/balance_figures.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "sim/autoplay/percentile.h"

namespace kremnedol::sim {

namespace {

using Outcome = GameRecord::Outcome;

// Widths of 1, 2 and 5 times a power of ten, the narrowest that needs at most ten bins.
int binWidth(int firstDay, int lastDay) {
    constexpr int kMaxBins = 10;
    const int span = lastDay - firstDay + 1;
    // Tries widths 1, 2, 5, 10, 20, 50 and so on, and takes the first whose ten bins cover the
    // span. For example, days 37 to 81 give a span of 45, which is past 10 and 20 but within 50,
    // so the width is 5.
    for (int scale = 1;; scale *= 10) {
        for (int step : {1, 2, 5}) {
            if (span <= step * scale * kMaxBins) return step * scale;
        }
    }
}

std::string binLabel(int first, int last) {
    return first == last ? std::to_string(first)
                         : std::to_string(first) + "–" + std::to_string(last);
}

}  // namespace

const char* outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won:
            return "победа / won";
        case Outcome::Died:
            return "смерть / died";
        case Outcome::Ended:
            return "конец / ended";
        case Outcome::OutOfTime:
            return "нет времени / out of time";
    }
    return "";
}

std::vector<LossCount> tallyLosses(const std::vector<GameRecord>& games) {
    // Keyed by outcome, then reason, so each pair is counted once and the map yields reasons in
    // string order. Won games never enter.
    std::map<std::pair<Outcome, std::string>, int> counts;
    for (const GameRecord& game : games) {
        if (game.outcome != Outcome::Won) ++counts[{game.outcome, game.reason}];
    }
    std::vector<LossCount> losses;
    for (const auto& [key, count] : counts) losses.push_back({key.first, key.second, count});
    std::stable_sort(losses.begin(), losses.end(), [](const LossCount& a, const LossCount& b) {
        // Orders by outcome in the enum's order, and within one outcome puts the larger count
        // first by swapping the games fields across the two tuples. The stable sort keeps the
        // map's reason order among equal counts.
        return std::tie(a.outcome, b.games) < std::tie(b.outcome, a.games);
    });
    return losses;
}

std::vector<BandPoint> spreadByDay(const std::vector<GameRecord>& games, int DaySample::*value) {
    std::map<int, std::vector<double>> byDay;
    for (const GameRecord& game : games) {
        for (const DaySample& sample : game.samples) byDay[sample.day].push_back(sample.*value);
    }
    std::vector<BandPoint> points;
    for (const auto& [day, values] : byDay) {
        points.push_back(
            {day, *percentile(values, 10), *percentile(values, 50), *percentile(values, 90)});
    }
    return points;
}

std::vector<Bar> daysToWinHistogram(const std::vector<GameRecord>& games) {
    std::vector<int> days;
    for (const GameRecord& game : games) {
        if (game.outcome == Outcome::Won) days.push_back(game.winDay);
    }
    if (days.empty()) return {};
    const auto [first, last] = std::minmax_element(days.begin(), days.end());
    const int width = binWidth(*first, *last);
    // Aligned down to a multiple of the width, so labels fall on round days: 37 with width 5
    // starts the first bin at 35.
    const int start = *first / width * width;
    std::vector<Bar> bars;
    for (int from = start; from <= *last; from += width) {
        const auto count = std::count_if(
            days.begin(), days.end(), [&](int day) { return day >= from && day < from + width; });
        bars.push_back({binLabel(from, from + width - 1), static_cast<int>(count)});
    }
    return bars;
}

std::optional<int> lastDayWithMoney(const GameRecord& game) {
    // Money samples of 50, 10, 0 and -5 on days 1 to 4 give 2. A last sample above zero, or no
    // samples at all, gives none.
    if (game.samples.empty() || game.samples.back().money > 0) return std::nullopt;
    const auto last = std::find_if(game.samples.rbegin(), game.samples.rend(),
                                   [](const DaySample& sample) { return sample.money > 0; });
    return last == game.samples.rend() ? 0 : last->day;
}

}  // namespace kremnedol::sim
