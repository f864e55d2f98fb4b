#pragma once

#include "ports/game_paths.h"
#include "ports/notices.h"

namespace kremnedol {

// Makes the player's folder and the saves folder when they are missing. A folder that cannot be
// made or written is told to the player once, at start; the game goes on, and every later write
// that fails still says which file it was. Returns whether both folders can be written.
bool preparePlayerFolders(const GamePaths& paths, Notices& notices);

}  // namespace kremnedol
