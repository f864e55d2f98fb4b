#pragma once

#include "game_state.h"
#include "ports/random_source.h"

namespace kremnedol {

inline constexpr std::array<int, 5> kBaseOsPrices{30, 50, 70, 90, 120};
inline constexpr std::array<int, 4> kBaseAntivirusPrices{5, 15, 30, 45};
inline constexpr std::array<int, 6> kBaseLanguagePrices{-5, 15, 35, 60, 70, 80};
inline constexpr int kBaseProtectionPrice = 20;
inline constexpr int kRepricePeriodDays = 15;

// Every 15 days played the software shop's prices drift up from their base by the player's
// experience: each title gets its own draw.
void repriceSoftware(GameState& state, RandomSource& random);

}  // namespace kremnedol
