#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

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

// The encoded save the player keeps (".gcf") and its plain twin (".gsf"), which lives only
// while a save or a load runs.
std::filesystem::path encodedSavePath(const std::filesystem::path& chosen);
std::filesystem::path plainSavePath(const std::filesystem::path& chosen);

// Writes the plain twin of `chosen` under a name no other save uses, encodes it into its ".gcf"
// with `key` (1..9) and removes the twin. The encoder replaces the ".gcf" atomically: on any
// failure the previous save there stays whole.
std::optional<SaveFileProblem> writeSaveFile(const GameState& state,
                                             const std::filesystem::path& chosen, int key);

// Decodes `encoded` into its plain twin, reads the twin completely and removes it. Anything but
// a regular file is refused before it is opened. Nothing is taken over unless the whole file is
// valid.
std::variant<LoadedGame, SaveFileProblem> readSaveFile(const std::filesystem::path& encoded,
                                                       const GameState& current);

}  // namespace kremnedol
