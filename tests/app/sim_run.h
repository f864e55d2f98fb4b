#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "sim/simulation.h"

namespace kremnedol::sim {

// One run of the headless runner, as a process would see it.
struct SimRun {
    int status;
    std::string out;
    std::string err;
};

inline SimRun simulate(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = runSimulation(args, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace kremnedol::sim
