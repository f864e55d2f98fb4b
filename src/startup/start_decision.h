#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "ports/game_paths.h"
#include "ports/notices.h"

namespace kremnedol {

// The two ways a run can begin once the splash has gone.
struct StartHooks {
    std::function<void()> askPlayerName;
    // Loads this saved game at once, without the file dialog; false when it could not be loaded.
    std::function<bool(const std::filesystem::path&)> loadWithoutDialog;
};

// Taken when the splash window closes: load the last save (autoload), load the save named on
// the command line, or ask the player's name for a new game. A save that fails to load leaves a
// new game to be started, so the name is asked then too.
class StartDecision {
public:
    StartDecision(GamePaths paths, Notices& notices, std::optional<std::string> firstArgument,
                  StartHooks hooks);

    void run();

private:
    void recreateOptionsFile();
    bool loadFromArgument();
    void autoload();
    std::filesystem::path inGameDir(const std::string& name) const;
    std::optional<std::string> readFirstLineOf(const std::filesystem::path& file);

    const GamePaths paths_;
    Notices& notices_;
    const std::optional<std::string> firstArgument_;
    StartHooks hooks_;
};

// Upper case for the Latin letters a to z; every other character stays as it is.
std::string upperLatin(std::string text);

}  // namespace kremnedol
