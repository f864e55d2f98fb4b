#pragma once

#include <filesystem>
#include <string>

#include "game_state.h"
#include "ports/game_paths.h"

namespace kremnedol {

// "Finished.txt" in the player's folder: one line per completed game, oldest first.
std::filesystem::path finishedListPath(const GamePaths& paths);

// Name, playing time in minutes (one game hour a second) and final money, e.g.
// "? прошёл игру за 1 мин. Конечное кол-во денег составляет $1234".
std::string finishedLine(const GameState& state);

}  // namespace kremnedol
