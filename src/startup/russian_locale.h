#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player_folder.h"

namespace kremnedol {

// One change to the process environment: a variable set to a value, or removed.
struct EnvironmentChange {
    std::string name;
    std::optional<std::string> value;

    bool operator==(const EnvironmentChange&) const = default;
};

// The game speaks Russian. Where the system names no locale for dates or for messages (nothing,
// C or POSIX, as on a fresh Debian), it asks for Russian there: the toolkit takes its short date
// format, its month names, its file sizes and the language of its own dialogs from these
// variables. A real locale of the system stays as it is, and so do the numbers.
std::vector<EnvironmentChange> russianWhereNoLocale(const EnvironmentLookup& environment);

// Applies the changes to this process. Before the toolkit starts: it reads the locale once. The
// C library keeps the system's own locale, as a Russian one may not be installed.
void applyLocaleChanges(const std::vector<EnvironmentChange>& changes);

}  // namespace kremnedol
