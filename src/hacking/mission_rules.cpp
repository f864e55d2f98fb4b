#include "mission_rules.h"

#include "rounding.h"

namespace kremnedol {

namespace {

// Unblocked: below 450 experience only the paid missions (or nothing); above it, one draw in
// three offers a free mission.
int drawUnblocked(const GameState& s, RandomSource& random) {
    // 1 in 3 (the draw 0) for the experienced.
    if (s.experience < 450 || random.Random(3) != 0) return random.Random(6) + 1;
    return random.Random(2) + 13;
}

}  // namespace

int drawOffer(const GameState& s, RandomSource& random) {
    if (s.missionsBlocked) return random.Random(12) + 1;
    int offer = 0;
    do {
        offer = drawUnblocked(s, random);
    } while (offer == s.lastMission);
    return offer;
}

int riskNumber(Risk risk, const GameState& s) {
    switch (risk) {
        case Risk::Masked:
            return s.maskingProgram + Round(s.experience / 150.0) + 2;
        case Risk::Unmasked:
            return Round(s.experience / 150.0) + 2;
        case Risk::Deep120:
            return Round(s.experience / 120.0);
        case Risk::Deep130:
            return Round(s.experience / 130.0);
    }
    return 0;
}

int softwareCost(const MissionScript& script, RandomSource& random) {
    return script.paidSoftware ? random.Random(5) + 10 : 0;
}

}  // namespace kremnedol
