#include "options_file.h"

#include <system_error>

#include "text/file_messages.h"
#include "text/line_file.h"

namespace kremnedol {

namespace fs = std::filesystem;

namespace {

// Any second line but "Music=no" means music, even a missing one.
Options fromLines(const std::vector<std::string>& lines) {
    const bool music = lines.size() < 2 || lines[1] != kMusicOffLine;
    return {.autoloadOption = !lines.empty() && lines[0] == kAutoloadOnLine,
            .musicOption = music,
            .musicOn = music};
}

}  // namespace

fs::path optionsFile(const GamePaths& paths) {
    return paths.inProgramDir(kOptionsFileName);
}

Options readOptionsAtStart(const GamePaths& paths, Notices& notices) {
    const fs::path file = optionsFile(paths);
    if (!fileExists(file)) {
        writeOptionsFile(paths, optionLines(false, true), notices);
        // Without the file this run plays only "music.mid"; the next run trusts "Music=yes".
        return {.musicOption = true, .musicOn = fileExists(paths.inProgramDir("music.mid"))};
    }
    const auto lines = readLines(file);
    if (!lines) {
        notices.message(cannotReadMessage(file));
        return {};
    }
    return fromLines(*lines);
}

std::vector<std::string> optionLines(bool autoload, bool music) {
    return {autoload ? kAutoloadOnLine : kAutoloadOffLine, music ? kMusicOnLine : kMusicOffLine,
            kIntroLine};
}

bool writeOptionsFile(const GamePaths& paths, const std::vector<std::string>& lines,
                      Notices& notices) {
    const fs::path file = optionsFile(paths);
    if (writeLinesAtomically(file, lines)) return true;
    notices.message(cannotWriteMessage(file));
    return false;
}

}  // namespace kremnedol
