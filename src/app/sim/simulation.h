#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace kremnedol::sim {

// The headless runner: a new game on virtual time, answered from the command line.
// Returns the process exit status (2 for bad arguments).
int runSimulation(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kremnedol::sim
