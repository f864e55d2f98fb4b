/*
 * Reads and writes the options file in the program folder. Its first line sets autoload, its
 * second music, and a third, fixed line follows. If the file is missing, a default with autoload
 * off and music on is written, and this run's music depends on whether "music.mid" is present.
 */
#include "options_file.h"

#include <system_error>

#include "text/line_file.h"

namespace kremnedol {

namespace fs = std::filesystem;

namespace {

bool fileExists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

// Any second line but "Music=no" means music, even a missing one.
Options fromLines(const std::vector<std::string>& lines) {
    // {"X"} leaves music on because there is no second line. Only an exact "Music=no" line turns
    // it off.
    const bool music = lines.size() < 2 || lines[1] != kMusicOffLine;
    return {.autoloadOption = !lines.empty() && lines[0] == kAutoloadOnLine,
            .musicOption = music,
            .musicOn = music};
}

}  // namespace

fs::path optionsFile(const GamePaths& paths) {
    return paths.inProgramDir(kOptionsFileName);
}

std::string cannotWriteFileMessage(const fs::path& file) {
    return "Не удалось записать файл " + file.string();
}

std::string cannotReadFileMessage(const fs::path& file) {
    return "Не удалось прочитать файл " + file.string();
}

Options readOptionsAtStart(const GamePaths& paths, Notices& notices) {
    const fs::path file = optionsFile(paths);
    // A missing file is created at once. A failure to write it is reported by writeOptionsFile and
    // does not stop start-up.
    if (!fileExists(file)) {
        writeOptionsFile(paths, optionLines(false, true), notices);
        // Without the file this run plays only "music.mid"; the next run trusts "Music=yes".
        return {.musicOption = true, .musicOn = fileExists(paths.inProgramDir("music.mid"))};
    }
    const auto lines = readLines(file);
    if (!lines) {
        notices.message(cannotReadFileMessage(file));
        // An unreadable file gives a message and the defaults of a value-initialised Options.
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
    // The atomic write means an existing options file is never left half-written.
    if (writeLinesAtomically(file, lines)) return true;
    notices.message(cannotWriteFileMessage(file));
    return false;
}

}  // namespace kremnedol
