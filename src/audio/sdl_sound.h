#pragma once

#include <filesystem>
#include <memory>

#include "ports/sound.h"

namespace kremnedol {

// Music and effects through SDL2_mixer: MIDI (through the system's General MIDI soundfont) and
// WAV. Without an audio device it stays silent, every call does nothing and no music is taken.
// The program has one: SDL's mixer, which it opens and closes, is one per process.
class SdlSound : public Sound {
public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // A file that cannot be loaded leaves the current music in place.
    bool setMusic(const std::filesystem::path& file) override;
    // Loops the music; a call while it already plays leaves it running.
    void playMusic() override;
    void stopMusic() override;
    // Each effect is read once and kept; one that cannot be loaded is skipped.
    void playEffect(const std::filesystem::path& file) override;

private:
    class Mixer;
    std::unique_ptr<Mixer> mixer_;  // empty when no audio device could be opened
};

}  // namespace kremnedol
