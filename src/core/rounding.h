#pragma once

#include <cmath>

namespace kremnedol {

// Nearest whole number, halves to the even neighbour, whatever the floating-point rounding mode.
inline int Round(double x) {
    const double lower = std::floor(x);
    const double fraction = x - lower;
    if (fraction > 0.5) return static_cast<int>(lower) + 1;
    if (fraction < 0.5) return static_cast<int>(lower);
    const bool lowerIsEven = std::fmod(lower, 2.0) == 0.0;
    return static_cast<int>(lowerIsEven ? lower : lower + 1);
}

}  // namespace kremnedol
