#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace kremnedol::sim {

// "decode IN.gcf OUT.gsf" and "encode IN.gsf OUT.gcf": look inside saved games.
// Returns the exit status: 0 done, 1 refused, 2 bad arguments.
int runSaveFileTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kremnedol::sim
