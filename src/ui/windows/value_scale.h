#pragma once

#include <algorithm>
#include <cmath>

namespace kremnedol {

// A value axis on round numbers: ticks a step of 1, 2 or 5 times a power of ten apart, never
// less than 1, so that the whole-number labels of money, experience and mood fall on them.
struct ValueScale {
    double low;
    double high;
    int ticks;
};

// The round scale that holds `low` to `high` with about `wantedTicks` ticks.
inline ValueScale roundValueScale(double low, double high, int wantedTicks) {
    const double rough = std::max(1.0, (high - low) / std::max(1, wantedTicks - 1));
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * power;
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    }
    const double first = std::floor(low / step) * step;
    const double last = std::ceil(high / step) * step;
    return {first, last, static_cast<int>(std::lround((last - first) / step)) + 1};
}

}  // namespace kremnedol
