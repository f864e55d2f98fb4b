#include "sim/autoplay/balance.h"

#include <filesystem>
#include <sstream>

#include "sim/simulation.h"

namespace kremnedol::sim {

namespace {

const char* outcomeName(GameRecord::Outcome outcome) {
    switch (outcome) {
        case GameRecord::Outcome::Won:
            return "won";
        case GameRecord::Outcome::Died:
            return "died";
        case GameRecord::Outcome::Ended:
            return "ended";
        case GameRecord::Outcome::OutOfTime:
            return "out of time";
    }
    return "?";
}

std::vector<GameRecord> playSeeds(const SimOptions& options, const PolicySettings& policy,
                                  std::ostream& out, std::ostream& err) {
    std::vector<GameRecord> games;
    for (std::uint64_t seed = options.seed; seed <= options.lastSeed; ++seed) {
        SimOptions game = options;
        game.mode = SimOptions::Mode::Autoplay;
        game.seed = static_cast<std::uint32_t>(seed);
        game.dir = options.out / ("dir-" + policy.name);
        std::ostringstream said;
        const AutoplayResult result = autoplay(game, policy, said, err);
        const GameRecord& r = result.record;
        out << policy.name << " seed " << seed << ": " << outcomeName(r.outcome) << " on day "
            << r.days << (r.reason.empty() ? "" : " (" + r.reason + ")") << '\n';
        games.push_back(result.record);
    }
    return games;
}

}  // namespace

int runBalance(const SimOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<const PolicySettings*> chosen;
    for (const PolicySettings& p : policies()) {
        if (options.policy.empty() || p.name == options.policy) chosen.push_back(&p);
    }
    for (const PolicySettings* policy : chosen) {
        std::filesystem::create_directories(options.out / ("dir-" + policy->name));
        playSeeds(options, *policy, out, err);
    }
    return 0;
}

}  // namespace kremnedol::sim
