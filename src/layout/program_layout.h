#pragma once

#include <filesystem>

#include "player_folder.h"
#include "ports/game_paths.h"

namespace kremnedol {

// Where the program's own parts are. A build folder, or any copy of it, holds everything beside
// the binary; an installed game has its data and modules where the install put them.
struct ProgramLayout {
    bool installed = false;
    std::filesystem::path programFolder;
    std::filesystem::path dataDir;
    std::filesystem::path moduleDir;
};

// The game counts as installed when its data folder is where an install puts it, seen from the
// binary's folder.
ProgramLayout locateProgram(const std::filesystem::path& programFolder);

// The folder of the running binary.
std::filesystem::path runningProgramFolder();

// The folders the game is given: installed, the player's files go to the player's data folder
// and the saves to a folder there; otherwise everything stays beside the binary.
GamePaths gamePathsFor(const ProgramLayout& layout, const std::filesystem::path& workingDir,
                       const EnvironmentLookup& environment);

}  // namespace kremnedol
