#pragma once

namespace kremnedol {

// The values a loaded game may hold: what the rules and the clock's arithmetic can compute
// with. A save holding anything else is refused, and the writer keeps within them too, so that
// every save it makes can be loaded. Every value that can lie past the end of a short save has
// 0 in its range, as such values read as 0.
template <typename Number>
struct ValueRange {
    Number low;
    Number high;

    bool contains(Number value) const { return value >= low && value <= high; }
};

using IntRange = ValueRange<int>;
using RealRange = ValueRange<double>;

// Hours between clock ticks run from -1 to 22; hour marks copied from them alike.
inline constexpr IntRange kHourRange{-1, 23};
inline constexpr IntRange kWeekdayRange{1, 7};
// Day numbers from 1 January 0001 to 31 December 9999.
inline constexpr RealRange kDateRange{-693593, 2958465};
inline constexpr RealRange kDailyGainRange{-1e9, 1e9};

// Weekly pay and a week of fees still fit an int beside this much money.
inline constexpr IntRange kMoneyRange{-1'000'000'000, 1'000'000'000};
inline constexpr IntRange kAmountRange{-100'000'000, 100'000'000};  // salary, prices, fees
// The wholesale offer multiplies experience / 50 by the pirate CDs.
inline constexpr IntRange kExperienceRange{-10'000'000, 10'000'000};
inline constexpr IntRange kPirateCdRange{-10'000, 10'000};
// Counts, sizes in MB and protection, which the gauges multiply by their length.
inline constexpr IntRange kCountRange{-1'000'000, 1'000'000};
// Marks the rules only compare or show.
inline constexpr IntRange kMarkRange{-1'000'000'000, 1'000'000'000};

inline constexpr IntRange kNeedRange{0, 100};
inline constexpr IntRange kCpuLevelRange{0, 8};
// Software, furnishing, house and home-standard levels.
inline constexpr IntRange kLevelRange{0, 6};
inline constexpr IntRange kVirusRange{0, 5};
inline constexpr IntRange kFlagRange{0, 1};

}  // namespace kremnedol
