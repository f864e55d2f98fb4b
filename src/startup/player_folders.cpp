/*
 * Prepares the player's folder, then the saves folder: each is created when missing and tested for
 * writing. The first that fails is told to the player together with what will not be kept.
 */
#include "player_folders.h"

#include <unistd.h>

#include <optional>
#include <string>
#include <system_error>

namespace kremnedol {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWhatIsLost =
    "\nНастройки, последняя запись и список прошедших игру не сохранятся. Игру можно записать в "
    "другую папку.";

// What is wrong with the folder, in the player's words; nothing when it can be written.
std::optional<std::string> folderProblem(const fs::path& folder) {
    std::error_code error;
    // The error_code overload does not throw, and an already existing folder is no error.
    fs::create_directories(folder, error);
    if (error) return "Не удалось создать папку " + folder.string() + ".";
    // POSIX access checks whether this process may write into the folder.
    if (access(folder.c_str(), W_OK) != 0)
        return "Нельзя записывать в папку " + folder.string() + ".";
    return std::nullopt;
}

}  // namespace

bool preparePlayerFolders(const GamePaths& paths, Notices& notices) {
    // Stops at the first failure, so the player sees one message and a failed player folder leaves
    // the saves folder unchecked.
    for (const fs::path& folder : {paths.playerDir, paths.savesDir}) {
        if (const auto problem = folderProblem(folder)) {
            notices.message(*problem + kWhatIsLost);
            return false;
        }
    }
    return true;
}

}  // namespace kremnedol
