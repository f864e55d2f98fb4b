/*
 * Redraws the software prices once the due day is reached, each as base plus an experience-scaled
 * draw, always in the order OS, antivirus, language, protection.
 */
#include "software_prices.h"

#include "rounding.h"

namespace kremnedol {

namespace {
template <std::size_t N>
void drift(std::array<int, N>& prices, const std::array<int, N>& base, int range,
           RandomSource& random) {
    for (std::size_t i = 0; i < N; ++i) prices[i] = base[i] + random.Random(range);
}
}  // namespace

void repriceSoftware(GameState& state, RandomSource& random) {
    if (state.repriceDay > state.daysPlayed()) return;
    state.repriceDay += kRepricePeriodDays;
    // Experience 12 gives Round(2.4) = 2, so each price rises by 0 or 1; experience 0 gives range
    // 0, leaving every price at its base.
    const int range = Round(state.experience / 5.0);
    drift(state.osPrices, kBaseOsPrices, range, random);
    drift(state.antivirusPrices, kBaseAntivirusPrices, range, random);
    drift(state.languagePrices, kBaseLanguagePrices, range, random);
    state.protectionPrice = kBaseProtectionPrice + random.Random(Round(state.experience / 15.0));
}

}  // namespace kremnedol
