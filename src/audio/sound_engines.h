#pragma once

#include <filesystem>

#include "ports/sound.h"

// The two sound engines live in modules that the game loads only once a sound is played, so
// that neither SDL nor the synthesizer costs anything at start-up. Each module exports one
// factory, which opens the audio device and returns nothing when there is none.
extern "C" {
// Streams WAV music and mixes WAV effects on SDL's core audio.
[[gnu::visibility("default")]] kremnedol::Sound* kremnedol_open_light_sound();
// SDL2_mixer with its synthesizer: everything the light engine cannot play, MIDI above all.
[[gnu::visibility("default")]] kremnedol::Sound* kremnedol_open_mixer_sound();
}

namespace kremnedol {

using OpenSoundEngine = Sound* (*)();

struct SoundModule {
    const char* library;
    const char* factory;
};

// Finds the module beside `folder`'s files first, then through the program's run path. Says
// on stderr, once per call, why it could not be loaded; a loaded module stays for good.
OpenSoundEngine loadSoundEngine(const std::filesystem::path& folder, const SoundModule& module);

}  // namespace kremnedol
