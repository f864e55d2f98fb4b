#pragma once

#include <algorithm>
#include <climits>

namespace kremnedol {

// Sums and products of money, pay and counts are made in 64 bits and kept within an int: one
// that would pass the end stops there instead of wrapping round to the other sign.
inline int keptInInt(long long amount) {
    return static_cast<int>(std::clamp<long long>(amount, INT_MIN, INT_MAX));
}

inline void addMoney(int& money, long long amount) {
    money = keptInInt(money + amount);
}

}  // namespace kremnedol
