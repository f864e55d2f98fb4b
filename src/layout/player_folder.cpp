/*
 * Finds the game's folder inside the player's data folder. It uses XDG_DATA_HOME when that is
 * absolute, and otherwise HOME/.local/share. The home folder falls back to the password database
 * and then to "/". The environment is read through a passed-in lookup, so processEnvironment or
 * any other source can supply the values.
 */
#include "player_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace kremnedol {

namespace fs = std::filesystem;

namespace {

// A relative or empty value does not count, as the XDG base directory rules say.
std::optional<fs::path> absoluteFolder(const EnvironmentLookup& environment, const char* name) {
    const auto value = environment(name);
    if (!value || value->empty() || fs::path(*value).is_relative()) return std::nullopt;
    return fs::path(*value);
}

fs::path homeFolder(const EnvironmentLookup& environment) {
    if (const auto home = absoluteFolder(environment, "HOME")) return *home;
    const passwd* user = getpwuid(getuid());
    // A missing passwd entry or home field gives the root folder.
    return user && user->pw_dir ? fs::path(user->pw_dir) : fs::path("/");
}

}  // namespace

std::optional<std::string> processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

fs::path playerDataFolder(const EnvironmentLookup& environment) {
    const auto dataHome = absoluteFolder(environment, "XDG_DATA_HOME");
    // For example, with XDG_DATA_HOME unset and HOME=/home/a, the result is
    // /home/a/.local/share/kremnedol.
    return (dataHome ? *dataHome : homeFolder(environment) / ".local" / "share") / "kremnedol";
}

}  // namespace kremnedol
