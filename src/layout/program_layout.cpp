/*
 * Decides where the data, modules and player files live, starting from the binary's folder. When
 * the data folder set at build time exists relative to that folder, the game counts as installed,
 * and player files and saves go to the player's data folder. Otherwise data, modules and
 * everything else are taken from the binary's folder itself.
 */
#include "program_layout.h"

#include <system_error>

namespace kremnedol {

namespace fs = std::filesystem;

ProgramLayout locateProgram(const fs::path& programFolder) {
    const fs::path data = (programFolder / KREMNEDOL_DATA_FROM_BINARY).lexically_normal();
    std::error_code unknown;
    // Any error while checking counts as no directory, so the game is treated as not installed.
    if (!fs::is_directory(data, unknown)) {
        return {
            .programFolder = programFolder, .dataDir = programFolder, .moduleDir = programFolder};
    }
    return {.installed = true,
            .programFolder = programFolder,
            .dataDir = data,
            .moduleDir = (programFolder / KREMNEDOL_MODULES_FROM_BINARY).lexically_normal()};
}

fs::path runningProgramFolder() {
    std::error_code unknown;
    // On failure read_symlink yields an empty path, and its parent is empty too.
    return fs::read_symlink("/proc/self/exe", unknown).parent_path();
}

GamePaths gamePathsFor(const ProgramLayout& layout, const fs::path& workingDir,
                       const EnvironmentLookup& environment) {
    // Not installed, only the program folder and working folder are passed, so the player and save
    // folders keep GamePaths' own defaults.
    if (!layout.installed) return GamePaths{layout.programFolder, workingDir};
    const fs::path player = playerDataFolder(environment);
    return GamePaths{layout.dataDir, workingDir, player, player / "saves"};
}

}  // namespace kremnedol
