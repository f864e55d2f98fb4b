#pragma once

#include <string_view>

namespace kremnedol {

// What the installed system's name means to the rest of the game.
struct OsFacts {
    const char* title;
    int level;  // 0: the level is rolled daily instead
    int size;   // megabytes on the disk once installed
};

// The system called `title`, or none for any other text ("Installing...", "N/A").
const OsFacts* osFacts(std::string_view title);
// The disk space of the system called `title`; 0 for a text that names none.
int osDiskSize(std::string_view title);

}  // namespace kremnedol
