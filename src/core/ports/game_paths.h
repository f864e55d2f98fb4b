#pragma once

#include <filesystem>

namespace kremnedol {

// Where the game's files live: the program folder (options, last save pointer, music, pictures)
// and the working directory (the stop file "exit.x"). Given to the game, never looked up globally.
struct GamePaths {
    std::filesystem::path programDir;
    std::filesystem::path workingDir;

    std::filesystem::path inProgramDir(const char* name) const { return programDir / name; }
};

}  // namespace kremnedol
