#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game_state.h"
#include "plain_save.h"

namespace kremnedol {

// Why a saved game could not be written or read, and the file concerned.
struct SaveFileProblem {
    enum class Kind { CannotWrite, CannotRead, NotASave, NotAFile };
    Kind kind;
    std::filesystem::path file;
};

// What the player is told.
std::string describe(const SaveFileProblem& problem);

// The encoded save the player keeps (".gcf") and its plain twin (".gsf"), which a save writes
// beside it under a scratch name and removes again.
std::filesystem::path encodedSavePath(const std::filesystem::path& chosen);
std::filesystem::path plainSavePath(const std::filesystem::path& chosen);

// Writes the plain twin of `chosen` under a name no other save uses, encodes it into its ".gcf"
// with `key` (1..9) and removes the twin. The encoder replaces the ".gcf" atomically: on any
// failure the previous save there stays whole. Scratch files a killed run of this program left
// in that folder are removed first. `laterLines` follow the game's own lines in the file.
std::optional<SaveFileProblem> writeSaveFile(const GameState& state,
                                             const std::filesystem::path& chosen, int key,
                                             const std::vector<std::string>& laterLines = {});

// Decodes `encoded` into a plain copy in memory and reads it: a load writes no file and needs
// no write access anywhere, so any number of loads of one save can run at once. Anything but a
// regular file is refused before it is opened. Nothing is taken over unless the whole file is
// valid.
std::variant<LoadedGame, SaveFileProblem> readSaveFile(const std::filesystem::path& encoded,
                                                       const GameState& current);

}  // namespace kremnedol
