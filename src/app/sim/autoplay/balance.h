#pragma once

#include <ostream>

#include "sim/sim_options.h"

namespace kremnedol::sim {

// Autoplays every seed of the range with each policy asked for and writes the balance report.
int runBalance(const SimOptions& options, std::ostream& out, std::ostream& err);

}  // namespace kremnedol::sim
