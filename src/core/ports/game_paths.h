#pragma once

#include <filesystem>

namespace kremnedol {

// Where the game's files live, given to the game and never looked up globally:
// - the program folder: the game's own files (pictures, music, sounds, readme);
// - the working directory: the stop file "exit.x";
// - the player's folder: options, the last save pointer and the completion list;
// - the saves folder: where the save dialogs open and a save named at start is looked for.
// Run from its own folder, the game keeps all of them there.
struct GamePaths {
    GamePaths(std::filesystem::path program, std::filesystem::path working)
        : GamePaths(program, std::move(working), program, program) {}
    GamePaths(std::filesystem::path program, std::filesystem::path working,
              std::filesystem::path player, std::filesystem::path saves)
        : programDir(std::move(program)),
          workingDir(std::move(working)),
          playerDir(std::move(player)),
          savesDir(std::move(saves)) {}

    std::filesystem::path programDir;
    std::filesystem::path workingDir;
    std::filesystem::path playerDir;
    std::filesystem::path savesDir;

    std::filesystem::path inProgramDir(const char* name) const { return programDir / name; }
    std::filesystem::path inPlayerDir(const char* name) const { return playerDir / name; }
};

}  // namespace kremnedol
