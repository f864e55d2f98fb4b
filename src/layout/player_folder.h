#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kremnedol {

// Reads one environment variable; nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

std::optional<std::string> processEnvironment(const char* name);

// The game's folder in the player's data folder: "$XDG_DATA_HOME/kremnedol", by default
// "~/.local/share/kremnedol".
std::filesystem::path playerDataFolder(const EnvironmentLookup& environment);

}  // namespace kremnedol
