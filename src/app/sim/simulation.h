#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "sim/autoplay/game_record.h"
#include "sim/autoplay/policy_settings.h"
#include "sim/sim_options.h"

namespace kremnedol::sim {

// The headless runner: a new game on virtual time, answered from the command line.
// Returns the process exit status (2 for bad arguments).
int runSimulation(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

struct AutoplayResult {
    int status = 0;  // as the runner's exit status; 3 when the policy played a line it could not
    GameRecord record;
};

// One game played by the policy, printing what the game says to `out`.
AutoplayResult autoplay(const SimOptions& options, const PolicySettings& policy, std::ostream& out,
                        std::ostream& err);

}  // namespace kremnedol::sim
