#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "game_state.h"

namespace kremnedol {

// A save read completely: the whole game that replaces the one in progress, and the main
// window's key buffer of the hidden prompt.
struct LoadedGame {
    GameState state;
    std::string cheatBuffer;
    // The lines after those the layout defines: what a newer program keeps with its saves.
    std::vector<std::string> laterLines;
};

struct PlainSaveRefusal {
    enum class Reason { TooShort, UnreadableValue, ValueOutOfRange, CountOutOfRange };
    Reason reason;
    std::size_t line;  // 1-based line where reading stopped; the line count for TooShort
};

using PlainSaveOutcome = std::variant<LoadedGame, PlainSaveRefusal>;

inline constexpr std::size_t kShortestPlainSave = 130;

// 148 lines, plus one per owned OS title and one per pending virus. Texts lose their control
// characters and numbers are kept within their ranges, so that the reader takes every line back.
std::vector<std::string> writePlainSave(const GameState& state);

// Reads into a copy of `current`, so that values a save does not hold keep theirs, and moves
// schedule dates that lie before the loaded day. Lines after the layout's are handed back as
// they are. A value outside what the rules can compute
// with refuses the file as an unreadable one does. Values after the last line of a short (but
// not too short) file read as 0, empty or false.
PlainSaveOutcome readPlainSave(const std::vector<std::string>& lines, const GameState& current);

}  // namespace kremnedol
