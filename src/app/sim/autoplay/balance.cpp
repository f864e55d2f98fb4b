/*
 * Runs the balance check: for each chosen policy every seed in the range is autoplayed with its
 * output discarded, one summary line per game is printed, and the records go to the report writer,
 * whose file paths are printed.
 */
#include "sim/autoplay/balance.h"

#include <filesystem>

#include "sim/autoplay/balance_figures.h"
#include "sim/autoplay/balance_report.h"
#include "sim/null_stream.h"
#include "sim/scratch_folder.h"
#include "sim/simulation.h"

namespace kremnedol::sim {

namespace {

// Plays every seed in a program folder of its own that goes when the games are over; false
// when the policy played a line it could not.
bool playSeeds(const SimOptions& options, const PolicySettings& policy,
               std::vector<GameRecord>& games, std::ostream& out, std::ostream& err) {
    const ScratchFolder folder("balance-" + policy.name);
    bool played = true;
    // A 64-bit counter can pass 4294967295, so a range ending there still stops; a first seed
    // above the last plays nothing.
    for (std::uint64_t seed = options.seed; seed <= options.lastSeed; ++seed) {
        SimOptions game = options;
        game.mode = SimOptions::Mode::Autoplay;
        game.seed = static_cast<std::uint32_t>(seed);
        game.dir = folder.path();
        NullStream unread;
        const AutoplayResult result = autoplay(game, policy, unread, err);
        // One failed game marks the run failed, yet the remaining seeds are still played and
        // recorded.
        played = played && result.status == 0;
        const GameRecord& r = result.record;
        out << policy.name << " seed " << seed << ": " << outcomeName(r.outcome) << ", day "
            << r.days << (r.reason.empty() ? "" : " (" + r.reason + ")") << '\n';
        games.push_back(r);
    }
    return played;
}

}  // namespace

int runBalance(const SimOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<const PolicySettings*> chosen;
    for (const PolicySettings& p : policies()) {
        // An empty policy name picks every policy; an unknown one picks none, and the run returns
        // 0.
        if (options.policy.empty() || p.name == options.policy) chosen.push_back(&p);
    }
    bool played = true;
    for (const PolicySettings* policy : chosen) {
        std::vector<GameRecord> games;
        // playSeeds comes before && so later policies are still played after one fails.
        played = playSeeds(options, *policy, games, out, err) && played;
        for (const auto& file : writeBalanceReport(games, policy->name, options.out)) {
            out << "report: " << file.string() << '\n';
        }
    }
    return played ? 0 : 3;
}

}  // namespace kremnedol::sim
