#pragma once

#include "game_state.h"
#include "mission_scripts.h"
#include "ports/random_source.h"

namespace kremnedol {

// Offers 1 to 4, 13 and 14 are missions; 5 to 12 bring nothing to do.
int drawOffer(const GameState& s, RandomSource& random);

// A police check catches the player with chance 1 in this number.
int riskNumber(Risk risk, const GameState& s);

// Offers 1 to 4 cost $10 to $14 of software; the free missions cost nothing.
int softwareCost(const MissionScript& script, RandomSource& random);

}  // namespace kremnedol
