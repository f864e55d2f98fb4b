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

// Which engine can play `file` as music: the light one streams plain WAV, the mixer plays MIDI
// and WAV of other encodings; anything else, or music that may not loop, is played by neither.
enum class MusicEngine { None, Light, Mixer };
MusicEngine musicEngineFor(const std::filesystem::path& file);

}  // namespace kremnedol
