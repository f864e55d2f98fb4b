/*
 * Sorts a copy of the values and interpolates between the two nearest ranks.
 */
#include "sim/autoplay/percentile.h"

#include <algorithm>
#include <cmath>

namespace kremnedol::sim {

std::optional<double> percentile(std::vector<double> values, double percent) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    // Values 10, 20, 30, 40 at 50: rank 1.5, between 20 and 30, giving 25.
    const double rank = percent / 100 * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}

}  // namespace kremnedol::sim
