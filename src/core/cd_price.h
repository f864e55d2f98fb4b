#pragma once

#include "rounding.h"

namespace kremnedol {

// The fair price of a pirate CD: the clock writes it into the market's price box, and the
// market's buyers always take a disc at it. One formula for both, so that exact halves round
// the same way.
inline int fairCdPrice(int experience, int mood) {
    const int base = Round(experience / 50.0) + 3;
    return base + Round(base * mood / 200.0);
}

}  // namespace kremnedol
