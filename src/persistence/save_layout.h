#pragma once

#include <string>
#include <variant>
#include <vector>

#include "game_state.h"
#include "value_ranges.h"

namespace kremnedol {

// What one line (or run of lines) of the plain save holds. The writer and the reader both walk
// saveLayout(), so the two can never disagree about the order.
struct TextSlot {
    std::string GameState::*field;
};
struct BoolSlot {
    bool GameState::*field;
};
struct RealSlot {
    double GameState::*field;
    RealRange range;
};
// Plain ints, needs and array elements alike; a few are stored with an amount added.
struct IntSlot {
    int (*get)(const GameState&);
    void (*set)(GameState&, int);
    IntRange range;
    int storedAmount;
};
// The hidden prompt's key buffer: a main-window value, written as one blank.
struct CheatBufferSlot {};
// bbsCreated, stored as the BBS create button's caption.
struct BbsButtonSlot {};
// The count of ownedOsTitles, then the titles one per line.
struct OsTitlesSlot {};
// pendingViruses 1..pendingVirusCount, the count having been stored earlier.
struct PendingVirusesSlot {};

using SaveSlot = std::variant<TextSlot, BoolSlot, RealSlot, IntSlot, CheatBufferSlot, BbsButtonSlot,
                              OsTitlesSlot, PendingVirusesSlot>;

// Every stored value in file order.
const std::vector<SaveSlot>& saveLayout();

inline constexpr const char* kBbsButtonKill = "Грохнуть";
inline constexpr const char* kBbsButtonCreate = "Создать";

}  // namespace kremnedol
