#pragma once

#include <optional>
#include <vector>

namespace kremnedol::sim {

// The value below which `percent` of the values lie, interpolated between the two nearest ranks
// (the median is the 50th); none for no values.
std::optional<double> percentile(std::vector<double> values, double percent);

}  // namespace kremnedol::sim
