#pragma once

#include <filesystem>

namespace kremnedol {

// What a sound file holds is told by its content, never by its name.

// Whether `file` holds RIFF WAVE sound.
bool holdsWave(const std::filesystem::path& file);

// Whether `file` holds MIDI music, which the mixer hands to the synthesizer.
bool holdsMidi(const std::filesystem::path& file);

// Whether `file` may be played in a loop. The synthesizer loops MIDI music that it cannot read,
// or that is over within a moment, without end and with the mixer locked, so such music may not;
// every other file may (the mixer itself turns away what it cannot play).
bool loopsSafely(const std::filesystem::path& file);

}  // namespace kremnedol
