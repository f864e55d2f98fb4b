#pragma once

#include <string>

#include "game_state.h"
#include "ports/random_source.h"

namespace kremnedol {

// What a finished antivirus scan does to a scheduled attack. Reusable wherever a scan runs.

// The scan runs to this many steps.
inline constexpr int kScanLength = 150;

// How far one 100 ms step of the scan advances: a faster machine and a better antivirus scan
// faster. A step of 0 never finishes.
int scanStep(const GameState& s);

struct ScanReport {
    int cured = 0;
    int remaining = 0;
    std::string found;          // lb5
    std::string curedText;      // lb1
    std::string remainingText;  // lb2
    std::string attackDay;      // lb3, when revealed
    std::string attackHour;     // lb4, when revealed
};

// Cures the viruses the antivirus can handle, moves the survivors to the front of the attack,
// and for a pending attack reports the counts, may reveal its day and hour, and calls it off when
// nothing is left.
ScanReport finishScan(GameState& s, RandomSource& random);

}  // namespace kremnedol
