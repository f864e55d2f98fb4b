/*
 * Reads and writes load.opt, whose lines are autoload, music, an intro line, music volume, sound
 * volume and mute. Reading takes each line by its position and falls back to a default for each
 * one that is absent or malformed, so shorter files still load. A missing file is created with the
 * defaults, and an unreadable one is reported.
 */
#include "options_file.h"

#include <charconv>
#include <string_view>
#include <system_error>

#include "text/file_messages.h"
#include "text/line_file.h"

namespace kremnedol {

namespace fs = std::filesystem;

namespace {

// An index past the end gives an empty string, which matches no key or flag line.
std::string lineAt(const std::vector<std::string>& lines, std::size_t index) {
    return index < lines.size() ? lines[index] : std::string();
}

// A volume line holds its key and a whole percent; anything else, or no line at all as in the
// files of older versions, plays at full volume.
int volumeFrom(const std::string& line, std::string_view key) {
    // Example: "MusicVolume = 40" gives 40, while "MusicVolume = 40%", "MusicVolume = 150" and
    // "MusicVolume = -5" each give 100.
    if (!line.starts_with(key)) return kFullVolume;
    const std::string_view digits = std::string_view(line).substr(key.size());
    int percent = -1;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), percent);
    const bool whole = error == std::errc() && end == digits.data() + digits.size();
    return whole && percent >= 0 && percent <= kFullVolume ? percent : kFullVolume;
}

// Any second line but "Music=no" means music, even a missing one.
Options fromLines(const std::vector<std::string>& lines) {
    // The third line, the intro, is written but never read.
    const bool music = lines.size() < 2 || lines[1] != kMusicOffLine;
    // Autoload is on only for the exact line "Autoload = yes"; an empty file leaves it off.
    return {.autoloadOption = !lines.empty() && lines[0] == kAutoloadOnLine,
            .musicOption = music,
            .musicOn = music,
            .levels = {.musicVolume = volumeFrom(lineAt(lines, 3), kMusicVolumeKey),
                       .soundVolume = volumeFrom(lineAt(lines, 4), kSoundVolumeKey),
                       .muted = lineAt(lines, 5) == kMuteOnLine}};
}

}  // namespace

fs::path optionsFile(const GamePaths& paths) {
    return paths.inPlayerDir(kOptionsFileName);
}

Options readOptionsAtStart(const GamePaths& paths, Notices& notices) {
    const fs::path file = optionsFile(paths);
    if (!fileExists(file)) {
        // Written with autoload off, music on and full volume, unmuted; a failed write is told by
        // writeOptionsFile, and the run goes on.
        writeOptionsFile(paths, optionLines(false, true, {}), notices);
        // Without the file this run plays only "music.mid"; the next run trusts "Music=yes".
        return {.musicOption = true, .musicOn = fileExists(paths.inProgramDir("music.mid"))};
    }
    const auto lines = readLines(file);
    if (!lines) {
        notices.message(cannotReadMessage(file));
        // An unreadable file gives the all-false options, so music is neither shown nor played, at
        // full volume.
        return {};
    }
    return fromLines(*lines);
}

std::vector<std::string> optionLines(bool autoload, bool music, const SoundLevels& levels) {
    // The order must match the positions fromLines reads: 0, 1, 3, 4 and 5.
    return {autoload ? kAutoloadOnLine : kAutoloadOffLine,
            music ? kMusicOnLine : kMusicOffLine,
            kIntroLine,
            kMusicVolumeKey + std::to_string(levels.musicVolume),
            kSoundVolumeKey + std::to_string(levels.soundVolume),
            levels.muted ? kMuteOnLine : kMuteOffLine};
}

void applySoundLevels(Sound& sound, const SoundLevels& levels) {
    // Muting sets both volumes to 0 but leaves the stored levels alone, so unmuting restores them.
    if (levels.muted) {
        sound.setVolumes(0, 0);
        return;
    }
    sound.setVolumes(levels.musicVolume, levels.soundVolume);
}

bool writeOptionsFile(const GamePaths& paths, const std::vector<std::string>& lines,
                      Notices& notices) {
    const fs::path file = optionsFile(paths);
    if (writeLinesAtomically(file, lines)) return true;
    notices.message(cannotWriteMessage(file));
    return false;
}

}  // namespace kremnedol
