#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ports/game_paths.h"
#include "ports/notices.h"
#include "ports/sound.h"

namespace kremnedol {

// A volume is a percent of full loudness.
inline constexpr int kFullVolume = 100;

// How loud the game plays, in percent, and whether it plays at all.
struct SoundLevels {
    int musicVolume = kFullVolume;
    int soundVolume = kFullVolume;
    bool muted = false;
    bool operator==(const SoundLevels&) const = default;
};

// The options kept between runs in "load.opt". All false until the file has been read.
struct Options {
    bool autoloadOption = false;  // load the last save at start
    bool musicOption = false;     // music as the options and splash windows show it
    bool musicOn = false;         // the music starts when the main window is shown
    SoundLevels levels;           // lines after the first three; full volume without them
};

inline constexpr const char* kOptionsFileName = "load.opt";
inline constexpr const char* kAutoloadOnLine = "Autoload = yes";
inline constexpr const char* kAutoloadOffLine = "Autoload = no";
inline constexpr const char* kMusicOnLine = "Music=yes";
inline constexpr const char* kMusicOffLine = "Music=no";
inline constexpr const char* kIntroLine = "Intro = no";
inline constexpr const char* kMusicVolumeKey = "MusicVolume = ";
inline constexpr const char* kSoundVolumeKey = "SoundVolume = ";
inline constexpr const char* kMuteOnLine = "Mute = yes";
inline constexpr const char* kMuteOffLine = "Mute = no";

std::filesystem::path optionsFile(const GamePaths& paths);

// Read when the main window is created. A missing file gives the defaults and is created with
// them; a file that cannot be read or created is reported and the game goes on.
Options readOptionsAtStart(const GamePaths& paths, Notices& notices);

// The lines the options window writes: the three every version reads, then the sound levels.
std::vector<std::string> optionLines(bool autoload, bool music, const SoundLevels& levels);

// The levels the sound plays at from now on; muted, nothing is heard.
void applySoundLevels(Sound& sound, const SoundLevels& levels);

// Replaces "load.opt" in one step; false, and the player told, when it cannot be written.
bool writeOptionsFile(const GamePaths& paths, const std::vector<std::string>& lines,
                      Notices& notices);

}  // namespace kremnedol
